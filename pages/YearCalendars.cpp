#include "YearCalendars.h"

#include <string>

#include "UnitPrint.h"

namespace {

// Millimetres from the page origin.
constexpr double RectX = 35;         // width of a month's box
constexpr double RectY = 35;         // height of a month's box
constexpr double RectOffsetX = 4.0;  // left edge of the first column of boxes
constexpr double RectOffsetY = 30;   // top of the first row of boxes
constexpr double RectSpanX = 8;      // gap between two columns of boxes
constexpr double RectSpanY = 8;      // gap between two rows of boxes
constexpr double ColumnX = 5;        // width of a day cell
constexpr double ColumnY = 5;        // height of a day cell
constexpr double COffsetX = 2.5;     // centre of the first cell from the box's left edge
constexpr double COffsetY = 2.5;     // centre of the first cell from the box's top
constexpr double TitleX = 120;       // width of the heading area

constexpr TColor BarColor = 0x00B0B0B0;

struct Style {
    bool boxes;            // a ruled box around every month
    bool colourSaturday;   // Saturdays in SaturdayColor
};

void DrawHeading(Canvas& canvas, PageOrigin origin) {
    const int cx = origin.baseXpix + PixX(RectOffsetX) + PixX(TitleX / 2);
    canvas.Font.Size = 18;
    TextCentredX(canvas, cx, origin.baseYpix + PixY(5.5), std::to_string(ThisYear) + " DIARY");
    canvas.Font.Size = 14;
    TextCentredX(canvas, cx, origin.baseYpix + PixY(13.5), GetGengo(ThisYear));
}

void DrawGrayBar(Canvas& canvas, PageOrigin origin, double topMm) {
    const int top = origin.baseYpix + PixY(topMm);
    FilledBar(canvas,
              TRect{origin.baseXpix + PixX(RectOffsetX), top, origin.baseXpix + PixX(122),
                    top + PixY(2)},
              BarColor);
}

void DrawLabels(Canvas& canvas, int left, int top, int month) {
    canvas.Font.Color = clBlack;
    canvas.Font.Size = 12;
    const std::string number = std::to_string(month + 1);
    const int numberWidth = canvas.TextWidth(number);
    TextAbove(canvas, left + PixX(0.5), top, 0.2, number);
    canvas.Font.Size = 8;
    TextAbove(canvas, left + numberWidth + PixX(1), top, 0.5,
              PickName(monJE, MonthNameJ2, MonthNameE2, month));
}

void DrawWeekdayHeadings(Canvas& canvas, int left, int top, Style style) {
    canvas.Font.Size = 7;
    for (int j = 0; j < 7; ++j) {
        canvas.Font.Color = WeekdayHeadingColor(j, startMonday, style.colourSaturday);
        const std::string_view name = startMonday
                                          ? PickName(dayJE, DayOfWeekJ1M, DayOfWeekE3M, j)
                                          : PickName(dayJE, DayOfWeekJ1, DayOfWeekE3, j);
        TextCentred(canvas, left + PixX(COffsetX) + PixX(ColumnX * j), top + PixY(COffsetY), name);
    }
}

void DrawDays(Canvas& canvas, int left, int top, int month, Style style) {
    canvas.Font.Size = 7;
    for (int w = 0; w < GridRows; ++w) {
        for (int k = 0; k < GridColumns; ++k) {
            const RECDAY& cell = ARMONTHS[month][w][k];
            if (cell.Index == -1) continue;
            canvas.Font.Color = DayColor(cell, style.colourSaturday);
            const int dayOfMonth = daycount::DecodeDate(daycount::WholeDay(cell.Day)).day;
            TextCentred(canvas, left + PixX(COffsetX) + PixX(ColumnX * k),
                        top + PixY(COffsetY) + PixY(ColumnY * (w + 1)), std::to_string(dayOfMonth));
        }
    }
}

void DrawMonth(Canvas& canvas, PageOrigin origin, int month, Style style) {
    const int left = origin.baseXpix + PixX(RectOffsetX) + PixX((RectX + RectSpanX) * (month % 3));
    const int top = origin.baseYpix + PixY(RectOffsetY) + PixY((RectY + RectSpanY) * (month / 3));
    if (style.boxes) Box(canvas, left, top, left + PixX(RectX), top + PixY(RectY));
    DrawLabels(canvas, left, top, month);
    DrawWeekdayHeadings(canvas, left, top, style);
    DrawDays(canvas, left, top, month, style);
}

void SelectMonthGrids() {
    if (startMonday)
        CopyARMONTHS3();
    else
        CopyARMONTHS1();
}

}  // namespace

void Canvas001(Canvas& canvas) {
    const PageOrigin origin = GetPageOrigin(pageLR, 0, 0);
    DrawHeading(canvas, origin);
    SelectMonthGrids();
    for (int month = 0; month < 12; ++month) DrawMonth(canvas, origin, month, Style{true, false});
}

void Canvas002(Canvas& canvas) {
    const PageOrigin origin = GetPageOrigin(pageLR, 0, 0);
    DrawHeading(canvas, origin);
    DrawGrayBar(canvas, origin, 20);
    SelectMonthGrids();
    for (int month = 0; month < 12; ++month) DrawMonth(canvas, origin, month, Style{false, true});
    DrawGrayBar(canvas, origin, 196);
}
