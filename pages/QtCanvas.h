// A canvas over a QPainter: the preview image, a printer or a PDF file.
// Font sizes in points become pixel heights at the resolution the canvas is
// given, so one drawing routine gives the same page on every device.
#pragma once

#include <QColor>

#include "Canvas.h"
#include "CanvasText.h"

class QPainter;

// Colour of a 0x00BBGGRR value.
QColor ToQColor(TColor color);

// The four device capabilities a canvas reports.
struct DeviceCaps {
    int horzSizeMm = 0;
    int vertSizeMm = 0;
    int horzRes = 0;
    int vertRes = 0;
};

class QtCanvas : public Canvas {
public:
    // The painter must be active for as long as the canvas draws; `dpi` is
    // the resolution at which points become pixels on its device.
    QtCanvas(QPainter& painter, int dpi, DeviceCaps caps);
    ~QtCanvas() override;

    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) override;
    int TextHeight(std::string_view utf8) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRect(const TRect& rect) override;
    TRect ClipRect() const override;
    int GetDeviceCaps(DeviceCap cap) const override;

    // Pixel height of a font of `points` at this canvas's resolution.
    int PixelSize(int points) const { return text_.PixelSize(points); }

    // Device pixels a pen width of one draws: one on a device of at most
    // LineDpi dots per inch (the preview, a 300-dpi printer), more on a
    // denser one, so that a rule keeps its weight on paper.
    int LineUnit() const { return lineUnit_; }
    static constexpr int LineDpi = 300;

private:
    QPainter& painter_;
    DeviceCaps caps_;
    int lineUnit_ = 1;
    int penX_ = 0;
    int penY_ = 0;
    CanvasText text_;   // the painter's font, shaped texts and widths
};

// Device pixels a pen width of one draws on a device of `caps`: one on a
// device of at most QtCanvas::LineDpi dots per inch, more on a denser one.
int LineUnitOf(const DeviceCaps& caps);

// The capability `cap` of a device of `caps`.
int DeviceCapOf(const DeviceCaps& caps, DeviceCap cap);
