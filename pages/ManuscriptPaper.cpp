#include "ManuscriptPaper.h"

#include <string_view>

#include "UnitPrint.h"

namespace {

constexpr int MarginY = 5;

constexpr bool Near(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }

// The gyobi marks of the fold, a pair for each side of the binder.
constexpr std::string_view Gyobi1L = "】";
constexpr std::string_view Gyobi2L = "《";
constexpr std::string_view Gyobi1R = "【";
constexpr std::string_view Gyobi2R = "》";
constexpr int GyobiSize = 11;

// Millimetres from the page origin.  A left page sets each mark to end at
// its x, a right page begins it there; the two sides mirror each other
// about the middle of the grid.
struct GyobiMark {
    std::string_view leftPage;
    double leftPageRight;
    std::string_view rightPage;
    double rightPageLeft;
};
constexpr GyobiMark GyobiMarks[] = {
    {Gyobi1L, 110, Gyobi1R, 16},
    {Gyobi2L, 38, Gyobi2R, 88},
};
constexpr double GyobiCentreY = 97;   // the middle of the fold between the blocks

// 400 characters, millimetres from the page origin.
constexpr double Grid400Bottom = 194;
constexpr double BandHeight = 2;   // the band above each row of cells
constexpr double CellHeight = 7.2;
constexpr double RowPitch = 9.2;   // band and row
constexpr double CellWidth = 6.3;
constexpr int RowsPerBlock = 10;
constexpr int CellsPerRow = 20;
static_assert(Near(BandHeight + CellHeight, RowPitch));
static_assert(Near(CellWidth * CellsPerRow, FrameWidth));

// Each block of ten rows.  The lower block's rules continue the upper
// block's row count (i = 10 .. 20) moved down by the fold; its cell
// dividers are measured from the block's own top.
struct Block400 {
    int firstRule;      // i of the first band's upper rule at RowPitch × i
    double ruleShift;   // added to every rule of the block
    double top;         // the block's top, where its dividers are measured from
};
constexpr Block400 UpperBlock{0, 0, 0};
constexpr Block400 LowerBlock{10, 8, 100};
static_assert(Near(RowPitch * LowerBlock.firstRule + LowerBlock.ruleShift, LowerBlock.top));
static_assert(Near(RowPitch * (LowerBlock.firstRule + RowsPerBlock) + BandHeight + LowerBlock.ruleShift,
                   Grid400Bottom));

// 200 characters, millimetres from the page origin.
constexpr double Grid200Height = 194;
constexpr double BandWidth = 2;        // the band left of each column of cells
constexpr double ColumnPitch = 12.4;   // band and column
constexpr double ColumnCellWidth = 10.4;
constexpr double ColumnCellHeight = 9.7;
constexpr int Columns = 10;
constexpr int CellsPerColumn = 20;
static_assert(Near(BandWidth + ColumnCellWidth, ColumnPitch));
static_assert(Near(ColumnPitch * Columns + BandWidth, FrameWidth));
static_assert(Near(ColumnCellHeight * CellsPerColumn, Grid200Height));

void SetGridPen(const PageContext& page) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Color = HoganColor;
}

void DrawGyobiMarks(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    const bool leftPage = page.side == "L";
    canvas.Font.Color = HoganColor;
    canvas.Font.Size = GyobiSize;
    canvas.Font.Style = fsBold;
    for (const GyobiMark& mark : GyobiMarks) {
        const std::string_view text = leftPage ? mark.leftPage : mark.rightPage;
        const int top = origin.Y(GyobiCentreY) - canvas.TextHeight(text) / 2;
        if (leftPage)
            TextRight(canvas, origin.X(mark.leftPageRight), top, text);
        else
            TextAt(canvas, origin.X(mark.rightPageLeft), top, text);
    }
    canvas.Font.Style = 0;
}

// The upper and lower rule of every band of the block, the foot's band included.
void DrawBlockRules(const PageContext& page, PageOrigin origin, const Block400& block) {
    Canvas& canvas = page.canvas;
    const int left = origin.X(0);
    const int right = origin.X(FrameWidth);
    for (int i = block.firstRule; i <= block.firstRule + RowsPerBlock; ++i) {
        const int bandTop = origin.Y(RowPitch * i, block.ruleShift);
        const int bandBottom = origin.Y(RowPitch * i, BandHeight, block.ruleShift);
        Line(canvas, left, bandTop, right, bandTop);
        Line(canvas, left, bandBottom, right, bandBottom);
    }
}

// The dividers between the cells run through the rows only, not the bands.
void DrawBlockDividers(const PageContext& page, PageOrigin origin, const Block400& block) {
    Canvas& canvas = page.canvas;
    for (int i = 1; i < CellsPerRow; ++i) {
        const int x = origin.X(CellWidth * i);
        for (int j = 0; j < RowsPerBlock; ++j)
            Line(canvas, x, origin.Y(block.top, BandHeight, RowPitch * j), x,
                 origin.Y(block.top, BandHeight, RowPitch * j, CellHeight));
    }
}

void DrawBorder(const PageContext& page, PageOrigin origin, int x) {
    Canvas& canvas = page.canvas;
    Line(canvas, x, origin.Y(0), x, origin.Y(Grid400Bottom));
}

}   // namespace

void Canvas019(const PageContext& page) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    DrawGyobiMarks(page, origin);
    SetGridPen(page);
    DrawBlockRules(page, origin, UpperBlock);
    DrawBlockRules(page, origin, LowerBlock);
    DrawBorder(page, origin, origin.X(0));
    DrawBlockDividers(page, origin, UpperBlock);
    DrawBorder(page, origin, origin.X(CellWidth * CellsPerRow));
    DrawBlockDividers(page, origin, LowerBlock);
    canvas.Pen.Color = clBlack;
}

void Canvas020(const PageContext& page) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    SetGridPen(page);
    const int top = origin.Y(0);
    const int bottom = origin.Y(Grid200Height);
    Line(canvas, origin.X(0), top, origin.X(FrameWidth), top);
    for (int i = 1; i < CellsPerColumn; ++i) {
        const int y = origin.Y(ColumnCellHeight * i);
        for (int j = 0; j < Columns; ++j)
            Line(canvas, origin.X(BandWidth, ColumnPitch * j), y,
                 origin.X(BandWidth, ColumnPitch * j, ColumnCellWidth), y);
    }
    Line(canvas, origin.X(0), bottom, origin.X(FrameWidth), bottom);
    for (int i = 0; i <= Columns; ++i) {
        const int band = origin.X(ColumnPitch * i);
        const int column = origin.X(ColumnPitch * i, BandWidth);
        Line(canvas, band, top, band, bottom);
        Line(canvas, column, top, column, bottom);
    }
    canvas.Pen.Color = clBlack;
}
