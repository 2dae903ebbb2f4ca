// The drawing surface every page routine draws on.  One routine paints the
// preview image, a printer, a PDF file or a recording canvas in tests
// through these few operations; positions and sizes are device pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Colours are 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clPurple = 0x00800080;

enum class PenStyle { Solid, Dot };

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct CanvasFont {
    std::string Name;     // typeface; empty takes the device's default
    int Size = 8;         // points
    unsigned Style = 0;   // FontStyle bits
    TColor Color = clBlack;
};

struct CanvasPen {
    int Width = 1;   // device pixels
    PenStyle Style = PenStyle::Solid;
    TColor Color = clBlack;
};

struct CanvasBrush {
    TColor Color = clWhite;
};

// Device capabilities a canvas reports: the drawable area in whole
// millimetres and in device pixels.
enum DeviceCap { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10 };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Current tools; every drawing operation uses them as they are then.
    CanvasFont Font;
    CanvasPen Pen;
    CanvasBrush Brush;

    // Text with its top-left corner at (x, y), in Font.
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
    virtual int TextWidth(std::string_view utf8) = 0;
    // Ascent plus descent of Font.
    virtual int TextHeight(std::string_view utf8) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A line from the current position to (x, y) in Pen; (x, y) becomes current.
    virtual void LineTo(int x, int y) = 0;
    // Fills the rectangle (right and bottom excluded) with Brush.Color.
    virtual void FillRect(const TRect& rect) = 0;
    virtual TRect ClipRect() const = 0;
    virtual int GetDeviceCaps(DeviceCap cap) const = 0;

    // Fresh font, pen and brush with the defaults above.
    virtual void ResetTools() {
        Font = CanvasFont{};
        Pen = CanvasPen{};
        Brush = CanvasBrush{};
    }
};
