#include "Papers.h"

#include <string_view>

#include "UnitPrint.h"

namespace {

// Ruled sheets: millimetres from the page origin.
constexpr int RuledMarginY = 0;
constexpr double RuleLeft = 0;
constexpr double DateBlanksX = 6;
constexpr double DateBlanksY = 1;
constexpr int DateBlanksSize = 11;

struct RuledSheet {
    bool dateBlanks;    // the date blanks above the top line
    double topLine;     // y of the heavy top line
    double pitch;       // converted to whole pixels once, then accumulated
    int writingLines;   // between the top and the bottom line
    int solidEvery;     // every n-th writing line solid; 0: all dotted
};

constexpr RuledSheet Ruled6mm{true, 7, 6, 31, 0};
constexpr RuledSheet Ruled8mm{true, 7, 8, 23, 0};
constexpr RuledSheet Ruled5_4mm{false, 10, 5.4, 34, 5};

// The bottom line closes the sheet one pitch below the last writing line,
// nominally at 199 mm on every ruled sheet.
constexpr double NominalBottom(const RuledSheet& sheet) {
    return sheet.topLine + (sheet.writingLines + 1) * sheet.pitch;
}
static_assert(NominalBottom(Ruled6mm) == 199 && NominalBottom(Ruled8mm) == 199);
static_assert(NominalBottom(Ruled5_4mm) > 198.99 && NominalBottom(Ruled5_4mm) < 199.01);

// Graph paper: millimetres from the page origin.
constexpr int GridMarginX = 5;
constexpr int GridMarginY = 5;
constexpr double GridWidth = 120;
constexpr double GridHeight = 190;

struct GraphSheet {
    double pitch;          // side of a square
    int horizontalLines;   // at y = pitch × i, i = 0 .. horizontalLines − 1
    int verticalLines;     // at x = pitch × i, i = 0 .. verticalLines − 1
};

constexpr GraphSheet Grid5mm{5, 39, 25};
constexpr GraphSheet Grid10mm{10, 20, 13};

// The last line of each direction closes the grid's 120 × 190 mm.
constexpr bool SpansTheGrid(const GraphSheet& sheet) {
    return (sheet.horizontalLines - 1) * sheet.pitch == GridHeight &&
           (sheet.verticalLines - 1) * sheet.pitch == GridWidth;
}
static_assert(SpansTheGrid(Grid5mm) && SpansTheGrid(Grid10mm));

void DrawRuledSheet(const PageContext& page, const RuledSheet& sheet) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, RuledMarginY);
    canvas.Pen.Color = page.settings.userColor1;
    canvas.Font.Color = page.settings.userColor1;
    if (sheet.dateBlanks) {
        canvas.Font.Size = DateBlanksSize;
        TextAt(canvas, origin.X(DateBlanksX), origin.Y(DateBlanksY), DateBlanks);
    }
    const int left = origin.X(RuleLeft);
    const int right = origin.X(FrameWidth);
    const int top = origin.Y(sheet.topLine);
    HeavyLine(canvas, left, top, right, top);
    for (int i = 1; i <= sheet.writingLines; ++i) {
        const int y = top + page.geometry.StepY(sheet.pitch, i);
        if (sheet.solidEvery != 0 && i % sheet.solidEvery == 0)
            Line(canvas, left, y, right, y);
        else
            DottedLine(canvas, left, y, right, y);
    }
    const int bottom = top + page.geometry.StepY(sheet.pitch, sheet.writingLines + 1);
    HeavyLine(canvas, left, bottom, right, bottom);
    canvas.Pen.Color = clBlack;
}

// Every grid position is converted on its own, so the squares may differ by
// a pixel but the grid does not drift.
void DrawGraphSheet(const PageContext& page, const GraphSheet& sheet) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(GridMarginX, GridMarginY);
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = HoganColor;
    for (int i = 0; i < sheet.horizontalLines; ++i) {
        const int y = origin.Y(sheet.pitch * i);
        Line(canvas, origin.X(0), y, origin.X(GridWidth), y);
    }
    for (int i = 0; i < sheet.verticalLines; ++i) {
        const int x = origin.X(sheet.pitch * i);
        Line(canvas, x, origin.Y(0), x, origin.Y(GridHeight));
    }
    canvas.Pen.Color = clBlack;
}

}   // namespace

void Canvas005(const PageContext& page) { DrawRuledSheet(page, Ruled6mm); }

void Canvas006(const PageContext& page) { DrawRuledSheet(page, Ruled8mm); }

void Canvas011(const PageContext& page) { DrawRuledSheet(page, Ruled5_4mm); }

void Canvas007(const PageContext& page) { DrawGraphSheet(page, Grid5mm); }

void Canvas008(const PageContext& page) { DrawGraphSheet(page, Grid10mm); }
