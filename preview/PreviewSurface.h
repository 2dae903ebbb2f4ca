// The preview picture: a 524 x 744 image with a canvas on it.  The preview
// routines draw on canvas(); image() is the picture, kept until the next
// preview draws over it.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

#include "QtCanvas.h"

class PreviewSurface {
public:
    // Text sizes follow the screen's logical resolution (96 dots per inch)
    // while the page itself is fixed at 90.
    static constexpr int ScreenDpi = 96;

    PreviewSurface();
    ~PreviewSurface();
    PreviewSurface(const PreviewSurface&) = delete;
    PreviewSurface& operator=(const PreviewSurface&) = delete;

    Canvas& canvas() { return *canvas_; }
    // The surface itself: later drawing changes it, so copy it to keep it.
    const QImage& image() const { return image_; }

private:
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
};
