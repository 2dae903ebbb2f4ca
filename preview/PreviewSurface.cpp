#include "PreviewSurface.h"

#include "UnitPreview.h"

PreviewSurface::PreviewSurface() : image_(PreviewWidth, PreviewHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    canvas_ =
        std::make_unique<QtCanvas>(painter_, ScreenDpi, DeviceCaps{A5X, A5Y, PreviewWidth, PreviewHeight});
}

PreviewSurface::~PreviewSurface() {
    canvas_.reset();
    painter_.end();
}
