#include "MonthlySchedules.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "DayEvents.h"
#include "UnitKyureki.h"
#include "UnitPrint.h"

namespace {

constexpr int MarginY = 0;

// Millimetres from the page origin.
constexpr double RulesTop = 10;      // the top rule, under the heading
constexpr double NumberCentre = 8;   // month number of the heading
constexpr double NumberTop = 3;
constexpr double NameLeft = 14;   // month name after it
constexpr double NameTop = 3.5;
constexpr double HeadingRight = 124;   // year (and name on a second sheet) end here
constexpr double DayCentre = 3;        // day of the month in its row
constexpr double WeekdayLeft = 10;

// Cells of calendar.ARMONTHS2 per month.
constexpr int DaysInMonthTable = static_cast<int>(std::size(YearCalendar{}.ARMONTHS2[0]));

// A sheet of day rows: its rules and where a day's texts sit in a row
// (tops from the row's top; sizes in points).
struct DayRows {
    int rows;
    double pitch;
    double dottedX;   // dotted column line after the day number
    double solidX;    // solid column line after the weekday
    int numberSize;
    double numberTop;
    int weekdaySize;
    double weekdayTop;
    int holidaySize;
    double holidayTop;
    int rokuyoSize;
    double rokuyoTop;
    int finalSize;      // the font size the sheet leaves behind
    EventArea events;   // personal events after the weekday column, from the row's left
};

// Half a month: 16 rows of 12 mm, y 10 to 202.
constexpr DayRows HalfMonthRows{.rows = 16,
                                .pitch = 12,
                                .dottedX = 8,
                                .solidX = 16,
                                .numberSize = 12,
                                .numberTop = 2.4,
                                .weekdaySize = 11,
                                .weekdayTop = 2.7,
                                .holidaySize = 8,
                                .holidayTop = 1,
                                .rokuyoSize = 8,
                                .rokuyoTop = 7,
                                .finalSize = 12,
                                .events = {.left = 17,
                                           .top = 1,
                                           .right = FrameWidth,
                                           .bottom = 11.5,
                                           .gap = 1.5,
                                           .lines = {.size = 7, .pitch = 3.5}}};
// A whole month: 31 rows of 6 mm, y 10 to 196.
constexpr DayRows MonthRows{.rows = 31,
                            .pitch = 6,
                            .dottedX = 7,
                            .solidX = 15,
                            .numberSize = 8,
                            .numberTop = 1,
                            .weekdaySize = 7,
                            .weekdayTop = 1.5,
                            .holidaySize = 6,
                            .holidayTop = 0.4,
                            .rokuyoSize = 5,
                            .rokuyoTop = 3,
                            .finalSize = 8,
                            .events = {.left = 16,
                                       .top = 0.6,
                                       .right = FrameWidth,
                                       .bottom = 5.8,
                                       .gap = 1,
                                       .lines = {.size = 5, .pitch = 2.6}}};

// First sheet's heading, and the whole month's: the month number and name
// at the left.
void DrawMonthAtLeft(const PageContext& page, PageOrigin origin, int mnt) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = 12;
    const std::string number = std::to_string(page.calendar.MonthOf(mnt));
    TextAt(canvas, origin.CentredLeftX(NumberCentre, canvas.TextWidth(number)), origin.Y(NumberTop), number);
    TextAt(canvas, origin.X(NameLeft), origin.Y(NameTop),
           MonthName(page.settings, TraditionalMonths, page.calendar.MonthOf(mnt) - 1));
}

// The calendar year of the month.
void DrawYearRight(const PageContext& page, PageOrigin origin, double top, int mnt) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = 10;
    TextRight(canvas, origin.X(HeadingRight), origin.Y(top), std::to_string(page.calendar.YearOf(mnt)));
}

// The rules: heavy at the top and bottom, thin between, and the two column
// lines down the whole height.
void DrawRules(const PageContext& page, PageOrigin origin, const DayRows& rows) {
    Canvas& canvas = page.canvas;
    const int left = origin.X(0);
    const int right = origin.X(FrameWidth);
    HeavyLine(canvas, left, origin.Y(RulesTop), right, origin.Y(RulesTop));
    for (int k = 1; k < rows.rows; ++k) {
        const int y = origin.Y(RulesTop, rows.pitch * k);
        Line(canvas, left, y, right, y);
    }
    const int bottom = origin.Y(RulesTop, rows.pitch * rows.rows);
    HeavyLine(canvas, left, bottom, right, bottom);
    DottedLine(canvas, origin.X(rows.dottedX), origin.Y(RulesTop), origin.X(rows.dottedX), bottom);
    Line(canvas, origin.X(rows.solidX), origin.Y(RulesTop), origin.X(rows.solidX), bottom);
}

// The day's events between the weekday column and the holiday name or
// rokuyo at the row's right end, whichever reaches further left.
void DrawEvents(const PageContext& page, PageOrigin origin, const DayRows& rows, double rowTop,
                const RECDAY& d) {
    Canvas& canvas = page.canvas;
    const int savedSize = canvas.Font.Size;
    int rightTexts = 0;
    if (!d.Holiday.empty()) {
        canvas.Font.Size = rows.holidaySize;
        rightTexts = canvas.TextWidth(d.Holiday);
    }
    if (page.settings.printRokuyo) {
        canvas.Font.Size = rows.rokuyoSize;
        rightTexts = std::max(rightTexts, canvas.TextWidth(GetRokuyo(d.Day)));
    }
    canvas.Font.Size = savedSize;
    const EventArea& area = rows.events;
    int right = origin.X(area.right);
    if (rightTexts > 0)
        right = std::min(right, origin.X(FrameWidth) - rightTexts - page.geometry.PixX(area.gap));
    const TRect box{origin.X(area.left), origin.Y(RulesTop, rowTop, area.top), right,
                    origin.Y(RulesTop, rowTop, area.bottom)};
    DrawDayEvents(page, box, area.lines, d);
}

// One day in row `row`; Saturdays are not coloured on these sheets.
void DrawDay(const PageContext& page, PageOrigin origin, const DayRows& rows, int row, const RECDAY& d) {
    Canvas& canvas = page.canvas;
    const double rowTop = rows.pitch * row;
    canvas.Font.Color = DayColor(d, false);
    canvas.Font.Size = rows.numberSize;
    TextCentredX(canvas, origin.X(DayCentre), origin.Y(RulesTop, rowTop, rows.numberTop),
                 std::to_string(DayOfMonth(d)));
    canvas.Font.Size = rows.weekdaySize;
    TextAt(canvas, origin.X(WeekdayLeft), origin.Y(RulesTop, rowTop, rows.weekdayTop),
           WeekdayNameOf(page.settings, WeekdayInitials, d.DoW));
    if (!d.Holiday.empty()) {
        canvas.Font.Size = rows.holidaySize;
        TextRight(canvas, origin.X(FrameWidth), origin.Y(RulesTop, rowTop, rows.holidayTop), d.Holiday);
        canvas.Font.Size = rows.numberSize;
    }
    if (page.settings.printRokuyo) {
        const std::string rokuyo = GetRokuyo(d.Day);
        canvas.Font.Size = rows.rokuyoSize;
        canvas.Font.Color = RokuyoColor(rokuyo);
        TextRight(canvas, origin.X(FrameWidth), origin.Y(RulesTop, rowTop, rows.rokuyoTop), rokuyo);
    }
    if (HasEvents(page.events, d)) DrawEvents(page, origin, rows, rowTop, d);
}

// Rows 0.. from day index `first` (0 = the 1st) while the month table has
// cells; days the month lacks leave their rows empty.
void DrawDays(const PageContext& page, PageOrigin origin, const DayRows& rows, int mnt, int first) {
    Canvas& canvas = page.canvas;
    for (int row = 0; row < rows.rows && first + row < DaysInMonthTable; ++row) {
        if (first + row < 0) continue;
        const RECDAY& d = page.calendar.ARMONTHS2[mnt][first + row];
        if (d.Index == -1) continue;
        DrawDay(page, origin, rows, row, d);
    }
    canvas.Font.Size = rows.finalSize;
    canvas.Font.Color = clBlack;
}

}   // namespace

void Canvas003(const PageContext& page, int mnt, int dayfm) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    canvas.Font.Color = clBlack;
    if (dayfm == 0) {
        DrawMonthAtLeft(page, origin, mnt);
    } else {
        // The second sheet names the year and month at the right end.
        constexpr double YearTop = 0.2;
        constexpr double NameRightTop = 4;
        DrawYearRight(page, origin, YearTop, mnt);
        TextRight(canvas, origin.X(HeadingRight), origin.Y(NameRightTop),
                  MonthName(page.settings, TraditionalMonths, page.calendar.MonthOf(mnt) - 1));
    }
    DrawRules(page, origin, HalfMonthRows);
    DrawDays(page, origin, HalfMonthRows, mnt, dayfm);
}

void Canvas004(const PageContext& page, int mnt) {
    Canvas& canvas = page.canvas;
    constexpr double YearTop = 4.2;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    canvas.Font.Color = clBlack;
    DrawMonthAtLeft(page, origin, mnt);
    canvas.Font.Color = clBlack;
    DrawYearRight(page, origin, YearTop, mnt);
    DrawRules(page, origin, MonthRows);
    DrawDays(page, origin, MonthRows, mnt, 0);
}
