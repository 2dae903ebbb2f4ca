/*
 * Draws one month in three passes over the same grid origin: the labels above it, the weekday
 * initials in its top row, then the day numbers with their optional event dots. Each pass sets the
 * font size and colour it needs, so none relies on what the one before left in the canvas.
 * Headings and days share the column arithmetic and the startMonday setting, which keeps each
 * number under its weekday.
 */
#include "SmallMonth.h"

#include <algorithm>
#include <string>

#include "DayEvents.h"
#include "UnitPrint.h"

namespace {

constexpr double ColumnX = 5;      // width of a day cell
constexpr double ColumnY = 5;      // height of a day cell
constexpr double COffsetX = 2.5;   // centre of the first cell from the grid's left edge
constexpr double COffsetY = 2.5;   // centre of the first cell from the grid's top
constexpr int CellSize = 7;        // points

void DrawLabels(const PageContext& page, PageOrigin grid, int month, const SmallMonthLabels& labels) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = clBlack;
    canvas.Font.Size = labels.numberSize;
    const std::string number = std::to_string(page.calendar.MonthOf(month));
    // Measured while the number's size is still selected; the name below starts after this width
    // plus nameSpace.
    const int numberWidth = canvas.TextWidth(number);
    TextAbove(canvas, grid.X(labels.numberInset), grid.baseYpix, grid.PixY(labels.numberGap), number);
    canvas.Font.Size = labels.nameSize;
    TextAbove(canvas, grid.X(labels.nameSpace) + numberWidth, grid.baseYpix, grid.PixY(labels.nameGap),
              MonthName(page.settings, TraditionalMonths, page.calendar.MonthOf(month) - 1));
}

void DrawWeekdayHeadings(const PageContext& page, PageOrigin grid, bool colourSaturday) {
    Canvas& canvas = page.canvas;
    const bool startMonday = page.settings.startMonday;
    canvas.Font.Size = CellSize;
    for (int j = 0; j < GridColumns; ++j) {
        canvas.Font.Color = WeekdayHeadingColor(j, startMonday, colourSaturday);
        TextCentred(canvas, grid.X(COffsetX, ColumnX * j), grid.Y(COffsetY),
                    WeekdayName(page.settings, WeekdayInitials, j, startMonday));
    }
}

// A dot centred under the number centred on (cx, cy).
void DrawDot(const PageContext& page, int cx, int cy, const std::string& number, const EventDots& dots) {
    Canvas& canvas = page.canvas;
    const PageGeometry& g = page.geometry;
    // With a dot 5 pixels wide half is 2, so it runs from cx - 2 to cx + 3.
    const int half = g.PixX(dots.size) / 2;
    // Half the text height below the centre is the number's bottom edge. The height depends on the
    // current font, so the number's size must still be selected here.
    const int top = cy + canvas.TextHeight(number) / 2 + g.PixY(dots.gap);
    // Each side is at least one pixel, so a small dot does not vanish at a coarse resolution.
    FilledBar(canvas,
              TRect{cx - half, top, cx - half + std::max(1, g.PixX(dots.size)),
                    top + std::max(1, g.PixY(dots.size))},
              page.settings.eventColor);
}

void DrawDays(const PageContext& page, PageOrigin grid, int month, bool colourSaturday,
              const EventDots* dots) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = CellSize;
    // The grids must be those of the same first weekday as the headings, or the numbers would
    // stand in the wrong columns.
    const MonthGrids& months = page.calendar.ARMONTHS(page.settings.startMonday);
    for (int w = 0; w < GridRows; ++w) {
        for (int k = 0; k < GridColumns; ++k) {
            const RECDAY& cell = months[month][w][k];
            // Blank cells occur both before the first day and after the last, so the loop goes on
            // to the next cell.
            if (cell.Index == -1) continue;
            canvas.Font.Color = DayColor(cell, colourSaturday);
            const int cx = grid.X(COffsetX, ColumnX * k);
            // Row 0 holds the headings, hence w + 1: the first week is centred 7.5 mm below the
            // grid's top.
            const int cy = grid.Y(COffsetY, ColumnY * (w + 1));
            const std::string number = std::to_string(DayOfMonth(cell));
            TextCentred(canvas, cx, cy, number);
            if (dots && HasEvents(page.events, cell)) DrawDot(page, cx, cy, number, *dots);
        }
    }
}

}   // namespace

void DrawSmallMonth(const PageContext& page, PageOrigin grid, int month, const SmallMonthLabels& labels,
                    bool colourSaturday, const EventDots* dots) {
    DrawLabels(page, grid, month, labels);
    DrawWeekdayHeadings(page, grid, colourSaturday);
    DrawDays(page, grid, month, colourSaturday, dots);
}
