#include "PreviewImage.h"

#include <QPainter>

#include <cmath>

#include "QtCanvas.h"
#include "UnitPreview.h"
#include "PreviewSurface.h"

PreviewImage::PreviewImage(const PreviewSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewImage::SetFitted(bool fitted) {
    fitted_ = fitted;
    stale_ = true;
    update();
}

void PreviewImage::SetRedraw(Redraw redraw) {
    redraw_ = std::move(redraw);
    stale_ = true;
    update();
}

// The sheet at `pixels`: drawn again with text at the preview's size
// relative to the page, or the picture smoothly scaled.
QImage PreviewImage::Render(QSize pixels) const {
    if (!redraw_) return surface_.image().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double scale = static_cast<double>(pixels.width()) / PreviewWidth;
    QtCanvas canvas(painter, static_cast<int>(std::lround(PreviewSurface::ScreenDpi * scale)),
                    DeviceCaps{A5X, A5Y, pixels.width(), pixels.height()});
    redraw_(canvas);
    return image;
}

void PreviewImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!fitted_) {
        // A page nothing was drawn on yet is white; its picture is made
        // with the first drawing.
        if (surface_.Started())
            painter.drawImage(0, 0, surface_.image());
        else
            painter.fillRect(QRect(0, 0, PreviewWidth, PreviewHeight), Qt::white);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(height() * ratio))));
    if (stale_ || drawn_.size() != pixels) {
        drawn_ = Render(pixels);
        drawn_.setDevicePixelRatio(ratio);
        stale_ = false;
    }
    painter.drawImage(QPointF(0, 0), drawn_);
}
