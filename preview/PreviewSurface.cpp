/*
 * Builds the picture in two stages: image() alone makes just the white page, while a drawing call
 * also starts the painter and canvas on it.
 */
#include "PreviewSurface.h"

#include "UnitPreview.h"

PreviewSurface::PreviewSurface() = default;

const QImage& PreviewSurface::image() const {
    if (image_.isNull()) {
        image_ = QImage(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    return image_;
}

PreviewSurface::~PreviewSurface() {
    // The painter must end before the image it paints on is destroyed.
    real_.reset();
    if (painter_.isActive()) painter_.end();
}

QtCanvas& PreviewSurface::Real() {
    if (!real_) {
        // Called for its effect: a painter cannot begin on a null image.
        image();
        painter_.begin(&image_);
        real_ = std::make_unique<QtCanvas>(painter_, ScreenDpi,
                                           DeviceCaps{A5X, A5Y, PreviewWidth, PreviewHeight});
    }
    return *real_;
}

QtCanvas& PreviewSurface::Deferred::Real() {
    QtCanvas& real = surface_.Real();
    // Callers set tools on the deferred canvas only, so each drawing call copies them.
    real.Font = Font;
    real.Pen = Pen;
    real.Brush = Brush;
    return real;
}
