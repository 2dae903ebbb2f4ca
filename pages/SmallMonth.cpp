#include "SmallMonth.h"

#include <algorithm>
#include <string>

#include "DayEvents.h"
#include "UnitPrint.h"

namespace {

constexpr double ColumnX = 5;     // width of a day cell
constexpr double ColumnY = 5;     // height of a day cell
constexpr double COffsetX = 2.5;  // centre of the first cell from the grid's left edge
constexpr double COffsetY = 2.5;  // centre of the first cell from the grid's top
constexpr int CellSize = 7;       // points

void DrawLabels(Canvas& canvas, PageOrigin grid, int month, const SmallMonthLabels& labels) {
    canvas.Font.Color = clBlack;
    canvas.Font.Size = labels.numberSize;
    const std::string number = std::to_string(calendar.MonthOf(month));
    const int numberWidth = canvas.TextWidth(number);
    TextAbove(canvas, grid.X(labels.numberInset), grid.baseYpix, labels.numberGap, number);
    canvas.Font.Size = labels.nameSize;
    TextAbove(canvas, grid.X(labels.nameSpace) + numberWidth, grid.baseYpix, labels.nameGap,
              MonthName(TraditionalMonths, calendar.MonthOf(month) - 1));
}

void DrawWeekdayHeadings(Canvas& canvas, PageOrigin grid, bool colourSaturday) {
    canvas.Font.Size = CellSize;
    for (int j = 0; j < GridColumns; ++j) {
        canvas.Font.Color = WeekdayHeadingColor(j, settings.startMonday, colourSaturday);
        TextCentred(canvas, grid.X(COffsetX, ColumnX * j), grid.Y(COffsetY),
                    WeekdayName(WeekdayInitials, j, settings.startMonday));
    }
}

// A dot centred under the number centred on (cx, cy).
void DrawDot(Canvas& canvas, int cx, int cy, const std::string& number, const EventDots& dots) {
    const int half = PixX(dots.size) / 2;
    const int top = cy + canvas.TextHeight(number) / 2 + PixY(dots.gap);
    FilledBar(canvas, TRect{cx - half, top, cx - half + std::max(1, PixX(dots.size)), top + std::max(1, PixY(dots.size))},
              settings.eventColor);
}

void DrawDays(Canvas& canvas, PageOrigin grid, int month, bool colourSaturday, const EventDots* dots) {
    canvas.Font.Size = CellSize;
    const MonthGrids& months = calendar.ARMONTHS(settings.startMonday);
    for (int w = 0; w < GridRows; ++w) {
        for (int k = 0; k < GridColumns; ++k) {
            const RECDAY& cell = months[month][w][k];
            if (cell.Index == -1) continue;
            canvas.Font.Color = DayColor(cell, colourSaturday);
            const int cx = grid.X(COffsetX, ColumnX * k);
            const int cy = grid.Y(COffsetY, ColumnY * (w + 1));
            const std::string number = std::to_string(DayOfMonth(cell));
            TextCentred(canvas, cx, cy, number);
            if (dots && HasEvents(cell)) DrawDot(canvas, cx, cy, number, *dots);
        }
    }
}

}  // namespace

void DrawSmallMonth(Canvas& canvas, PageOrigin grid, int month, const SmallMonthLabels& labels,
                    bool colourSaturday, const EventDots* dots) {
    DrawLabels(canvas, grid, month, labels);
    DrawWeekdayHeadings(canvas, grid, colourSaturday);
    DrawDays(canvas, grid, month, colourSaturday, dots);
}
