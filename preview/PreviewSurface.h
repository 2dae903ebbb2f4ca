// The preview picture: a 524 x 744 image with a canvas on it.  The preview
// routines draw on canvas(); image() is the picture, kept until the next
// preview draws over it.
//
// The picture, the painter and the canvas over it are made at the first
// drawing operation (the picture also when first asked for): a canvas's
// first start prepares the stand-ins for missing typefaces, and a blank
// picture is a white page, both of which a window can show before its first
// frame without them.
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

    // One canvas for the life of the surface (its address may be handed
    // out before anything is drawn).
    Canvas& canvas() { return canvas_; }
    // The surface itself: later drawing changes it, so copy it to keep it.
    const QImage& image() const;
    // Whether anything has been drawn yet: before, the picture is a white
    // page of PreviewWidth x PreviewHeight.
    bool Started() const { return real_ != nullptr; }

private:
    // The canvas the routines see: its tools are handed to the painter's
    // canvas before every operation, which starts that canvas at the first.
    class Deferred : public Canvas {
    public:
        explicit Deferred(PreviewSurface& surface) : surface_(surface) {}
        void TextOut(int x, int y, std::string_view utf8) override { Real().TextOut(x, y, utf8); }
        int TextWidth(std::string_view utf8) override { return Real().TextWidth(utf8); }
        int TextHeight(std::string_view utf8) override { return Real().TextHeight(utf8); }
        void MoveTo(int x, int y) override { Real().MoveTo(x, y); }
        void LineTo(int x, int y) override { Real().LineTo(x, y); }
        void FillRect(const TRect& rect) override { Real().FillRect(rect); }
        TRect ClipRect() const override { return surface_.Real().ClipRect(); }
        int GetDeviceCaps(DeviceCap cap) const override { return surface_.Real().GetDeviceCaps(cap); }

    private:
        QtCanvas& Real();
        PreviewSurface& surface_;
    };

    // The painter's canvas, begun at the first call.
    QtCanvas& Real();

    mutable QImage image_;   // null until made
    QPainter painter_;
    std::unique_ptr<QtCanvas> real_;
    Deferred canvas_{*this};
};
