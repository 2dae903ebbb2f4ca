#include "YearCalendars.h"

#include <string>

#include "SmallMonth.h"
#include "UnitPrint.h"

namespace {

// Millimetres from the page origin.
constexpr double RectX = 35;          // width of a month's box
constexpr double RectY = 35;          // height of a month's box
constexpr double RectOffsetX = 4.0;   // left edge of the first column of boxes
constexpr double RectOffsetY = 30;    // top of the first row of boxes
constexpr double RectSpanX = 8;       // gap between two columns of boxes
constexpr double RectSpanY = 8;       // gap between two rows of boxes
constexpr double TitleX = 120;        // width of the heading area

constexpr double YearTop = 5.5;   // top of the year heading
constexpr double EraTop = 13.5;   // top of the era heading
// The month number at size 12, 0.5 mm inside and 0.2 mm above the box; the
// name at size 8, 1 mm after the number and 0.5 mm above.
constexpr SmallMonthLabels MonthLabels{12, 0.5, 0.2, 8, 1, 0.5};
constexpr double BarRight = 122;   // right end of the gray bars
constexpr double BarHeight = 2;
constexpr double UpperBarTop = 20;    // under the headings
constexpr double LowerBarTop = 196;   // under the last row of months

constexpr TColor BarColor = 0x00B0B0B0;
// A day with personal events: a dot of 0.6 mm, 0.2 mm under its number.
constexpr EventDots DayDots{0.6, 0.2};

struct Style {
    bool boxes;            // a ruled box around every month
    bool colourSaturday;   // Saturdays in SaturdayColor
};

// The year, or for a year that starts after January its first and last
// months with their years ("2027.4 – 2028.3"), and the era years of both.
void DrawHeading(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    const YearCalendar& calendar = page.calendar;
    const int cx = origin.X(RectOffsetX, TitleX / 2);
    const int first = 0, last = MonthsInYear - 1;
    const bool oneYear = calendar.YearOf(first) == calendar.YearOf(last);
    const auto yearMonth = [&calendar](int position) {
        return std::to_string(calendar.YearOf(position)) + "." + std::to_string(calendar.MonthOf(position));
    };
    canvas.Font.Size = 18;
    TextCentredX(
        canvas, cx, origin.Y(YearTop),
        (oneYear ? std::to_string(calendar.YearOf(first)) : yearMonth(first) + " – " + yearMonth(last)) +
            " DIARY");
    canvas.Font.Size = 14;
    TextCentredX(canvas, cx, origin.Y(EraTop),
                 oneYear ? GetGengo(calendar.YearOf(first), calendar.rules)
                         : GetGengo(calendar.YearOf(first), calendar.rules) + " – " +
                               GetGengo(calendar.YearOf(last), calendar.rules));
}

void DrawGrayBar(const PageContext& page, PageOrigin origin, double topMm) {
    Canvas& canvas = page.canvas;
    const int top = origin.Y(topMm);
    FilledBar(canvas,
              TRect{origin.X(RectOffsetX), top, origin.X(BarRight), top + page.geometry.PixY(BarHeight)},
              BarColor);
}

void DrawMonth(const PageContext& page, PageOrigin origin, int month, Style style) {
    Canvas& canvas = page.canvas;
    const PageOrigin box = origin.At(origin.X(RectOffsetX, (RectX + RectSpanX) * (month % 3)),
                                     origin.Y(RectOffsetY, (RectY + RectSpanY) * (month / 3)));
    if (style.boxes) Box(canvas, box.baseXpix, box.baseYpix, box.X(RectX), box.Y(RectY));
    DrawSmallMonth(page, box, month, MonthLabels, style.colourSaturday, &DayDots);
}

}   // namespace

void Canvas001(const PageContext& page) {
    const PageOrigin origin = page.Origin(0, 0);
    DrawHeading(page, origin);
    for (int month = 0; month < MonthsInYear; ++month) DrawMonth(page, origin, month, Style{true, false});
}

void Canvas002(const PageContext& page) {
    const PageOrigin origin = page.Origin(0, 0);
    DrawHeading(page, origin);
    DrawGrayBar(page, origin, UpperBarTop);
    for (int month = 0; month < MonthsInYear; ++month) DrawMonth(page, origin, month, Style{false, true});
    DrawGrayBar(page, origin, LowerBarTop);
}
