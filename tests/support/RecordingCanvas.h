// A canvas that draws nothing and remembers every drawing operation with
// the tools in force, so that layout tests can check exact positions, texts
// and colours without fonts or pixels.  Text metrics are fixed: a character
// is Font.Size pixels wide and a line of text 2 x Font.Size pixels high.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

struct DrawOp {
    enum Kind { Text, Move, Line, Fill };
    Kind kind = Text;
    int x = 0;   // Text: top-left; Move/Line: target point
    int y = 0;
    int fromX = 0;   // Line: the point the line starts at
    int fromY = 0;
    TRect rect;         // Fill
    std::string text;   // Text
    CanvasFont font;
    CanvasPen pen;
    CanvasBrush brush;
};

class RecordingCanvas : public Canvas {
public:
    // A device of `pixPerMm` pixels per millimetre over an A5 sheet unless
    // other capabilities are set.
    explicit RecordingCanvas(int pixPerMm = 10);
    void SetDeviceCaps(int horzSizeMm, int vertSizeMm, int horzRes, int vertRes);

    void TextOut(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) override;
    int TextHeight(std::string_view utf8) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRect(const TRect& rect) override;
    TRect ClipRect() const override;
    int GetDeviceCaps(DeviceCap cap) const override;

    std::vector<DrawOp> ops;

    // The text operations only, and the first one with this text (nullptr
    // when there is none).
    std::vector<DrawOp> Texts() const;
    const DrawOp* FindText(std::string_view text) const;
    // Every text operation with this text, in drawing order.
    std::vector<const DrawOp*> FindTexts(std::string_view text) const;
    // Every line drawn between the two points (pixels), in either direction.
    std::vector<const DrawOp*> FindLines(int x1, int y1, int x2, int y2) const;

    // Pixels per millimetre of the device, and pixels as millimetres.
    double PixPerMmX() const { return static_cast<double>(horzRes_) / horzSizeMm_; }
    double PixPerMmY() const { return static_cast<double>(vertRes_) / vertSizeMm_; }
    double MmX(int px) const { return px / PixPerMmX(); }
    double MmY(int px) const { return px / PixPerMmY(); }

    // One operation as a line of text with its position in pixels and in
    // millimetres and the tools it was drawn with; the whole drawing, one
    // operation a line: what a failing layout test prints.
    std::string Describe(const DrawOp& op) const;
    std::string Dump() const;

private:
    DrawOp Snapshot(DrawOp::Kind kind) const;

    int horzSizeMm_;
    int vertSizeMm_;
    int horzRes_;
    int vertRes_;
    int penX_ = 0;
    int penY_ = 0;
};

// Number of characters (code points) of a UTF-8 text.
int CodePoints(std::string_view utf8);
