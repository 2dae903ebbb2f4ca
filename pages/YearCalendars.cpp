#include "YearCalendars.h"

#include <string>

#include "PageNames.h"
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

constexpr double YearTop = 5.5;          // top of the year heading
constexpr double EraTop = 13.5;          // top of the era heading
constexpr double NumberInset = 0.5;      // month number from the box's left edge
constexpr double NumberGap = 0.2;        // month number above the box top
constexpr double NameSpace = 1;          // month name after the month number
constexpr double NameGap = 0.5;          // month name above the box top
constexpr double BarRight = 122;         // right end of the gray bars
constexpr double BarHeight = 2;
constexpr double UpperBarTop = 20;       // under the headings
constexpr double LowerBarTop = 196;      // under the last row of months

constexpr TColor BarColor = 0x00B0B0B0;

struct Style {
    bool boxes;            // a ruled box around every month
    bool colourSaturday;   // Saturdays in SaturdayColor
};

void DrawHeading(Canvas& canvas, PageOrigin origin) {
    const int cx = origin.X(RectOffsetX, TitleX / 2);
    canvas.Font.Size = 18;
    TextCentredX(canvas, cx, origin.Y(YearTop), std::to_string(ThisYear) + " DIARY");
    canvas.Font.Size = 14;
    TextCentredX(canvas, cx, origin.Y(EraTop), GetGengo(ThisYear));
}

void DrawGrayBar(Canvas& canvas, PageOrigin origin, double topMm) {
    const int top = origin.Y(topMm);
    FilledBar(canvas, TRect{origin.X(RectOffsetX), top, origin.X(BarRight), top + PixY(BarHeight)},
              BarColor);
}

// `box` is the top-left corner of the month's box.
void DrawLabels(Canvas& canvas, PageOrigin box, int month) {
    canvas.Font.Color = clBlack;
    canvas.Font.Size = 12;
    const std::string number = std::to_string(month + 1);
    const int numberWidth = canvas.TextWidth(number);
    TextAbove(canvas, box.X(NumberInset), box.baseYpix, NumberGap, number);
    canvas.Font.Size = 8;
    TextAbove(canvas, box.X(NameSpace) + numberWidth, box.baseYpix, NameGap,
              MonthName(TraditionalMonths, month));
}

void DrawWeekdayHeadings(Canvas& canvas, PageOrigin box, Style style) {
    canvas.Font.Size = 7;
    for (int j = 0; j < GridColumns; ++j) {
        canvas.Font.Color = WeekdayHeadingColor(j, startMonday, style.colourSaturday);
        TextCentred(canvas, box.X(COffsetX, ColumnX * j), box.Y(COffsetY),
                    WeekdayName(WeekdayInitials, j, startMonday));
    }
}

void DrawDays(Canvas& canvas, PageOrigin box, int month, Style style) {
    canvas.Font.Size = 7;
    for (int w = 0; w < GridRows; ++w) {
        for (int k = 0; k < GridColumns; ++k) {
            const RECDAY& cell = ARMONTHS[month][w][k];
            if (cell.Index == -1) continue;
            canvas.Font.Color = DayColor(cell, style.colourSaturday);
            TextCentred(canvas, box.X(COffsetX, ColumnX * k), box.Y(COffsetY, ColumnY * (w + 1)),
                        std::to_string(DayOfMonth(cell)));
        }
    }
}

void DrawMonth(Canvas& canvas, PageOrigin origin, int month, Style style) {
    const PageOrigin box{origin.X(RectOffsetX, (RectX + RectSpanX) * (month % 3)),
                         origin.Y(RectOffsetY, (RectY + RectSpanY) * (month / 3))};
    if (style.boxes) Box(canvas, box.baseXpix, box.baseYpix, box.X(RectX), box.Y(RectY));
    DrawLabels(canvas, box, month);
    DrawWeekdayHeadings(canvas, box, style);
    DrawDays(canvas, box, month, style);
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
    DrawGrayBar(canvas, origin, UpperBarTop);
    SelectMonthGrids();
    for (int month = 0; month < 12; ++month) DrawMonth(canvas, origin, month, Style{false, true});
    DrawGrayBar(canvas, origin, LowerBarTop);
}
