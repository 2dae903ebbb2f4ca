#include "PreviewImage.h"

#include <QPainter>

#include <cmath>

#include "QtCanvas.h"
#include "UnitPreview.h"
#include "PreviewSurface.h"

PreviewImage::PreviewImage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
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
    if (!redraw_) return picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
        painter.drawImage(0, 0, picture_);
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
