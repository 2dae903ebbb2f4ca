#include "WeeklySchedules.h"

#include <string>
#include <vector>

#include "DayEvents.h"
#include "UnitKyureki.h"
#include "UnitPrint.h"
#include "WeekPageParts.h"

namespace {

constexpr int MarginY = 0;

// Millimetres from the page origin.
constexpr double FrameTop = 10;   // top of the first day row
constexpr double RowHeight = 27;
constexpr int DayRows = 7;

constexpr double DayNumberCentre = 3;
constexpr int DayNumberSize = 12;
constexpr int HolidaySize = 8;
constexpr double RokuyoLeft = 0.2;
constexpr double RokuyoDown = 22;   // from the row's top
constexpr int RokuyoSize = 8;

// Writing lines: four dotted lines 5.4 mm apart in every row.
constexpr double WritingLeft = 8;
constexpr double WritingRight = 124;
constexpr double WritingPitch = 5.4;
constexpr int WritingLineCount = 4;

// Hour scale: labels 8 .. 12, 1 .. 8 over dotted lines 8 mm apart.
constexpr int FirstHour = 8;
constexpr int LastHour = 20;
constexpr double HourLeft = 20;   // the line and label of the first hour
constexpr double HourPitch = 8;
constexpr double HourLabelDown = 0.5;
constexpr double HourLineDown = 4.5;   // the lines run from here to the row's bottom
constexpr int HourLabelSize = 7;

enum class Rulings { Plain, WritingLines, HourScale };

// What the three pages draw differently.
struct WeekLayout {
    Rulings rulings;
    double dayNumberDown;
    RowText weekday;
    RowText holiday;
    EventArea events;   // from the row's top-left corner
};

constexpr WeekLayout PlainWeek{Rulings::Plain,
                               1.5,
                               {11, Align::Left, 10, 1.8},
                               {HolidaySize, Align::Right, FrameWidth, 1},
                               {.left = 20,
                                .top = 1,
                                .right = FrameWidth,
                                .bottom = 26.5,
                                .gap = 1.5,
                                .lines = {.size = 7, .pitch = 3.5}}};
// The weekday name under the day number, in the column left of the writing
// lines.
constexpr double NameGap = 0.5;   // between a name and the rule that ends its cell
constexpr WeekLayout LinedWeek{Rulings::WritingLines,
                               0.8,
                               {12, Align::Centred, DayNumberCentre, 6.2, 0, WritingLeft - NameGap},
                               {HolidaySize, Align::Right, WritingRight, 0.8},
                               // In the five spaces the writing lines leave, 0.8 mm down in each.
                               {.left = 9,
                                .top = 0.8,
                                .right = WritingRight,
                                .bottom = 0.8 + 5 * WritingPitch,
                                .gap = 1.5,
                                .lines = {.size = 8, .pitch = WritingPitch}}};
// The holiday name left of the first hour's line.
constexpr WeekLayout HourlyWeek{Rulings::HourScale,
                                1.5,
                                {11, Align::Left, 10, 1.8},
                                {HolidaySize, Align::Left, RokuyoLeft, 8, 0, HourLeft - NameGap},
                                // Under the hour labels, right of the day column.
                                {.left = HourLeft + 1,
                                 .top = HourLineDown + 0.5,
                                 .right = FrameWidth,
                                 .bottom = RowHeight - 0.5,
                                 .gap = 1.5,
                                 .lines = {.size = 6, .pitch = 3}}};

int RowLineY(PageOrigin origin, int i) { return origin.Y(FrameTop, RowHeight * i); }

void RowLine(const PageContext& page, PageOrigin origin, int i) {
    Canvas& canvas = page.canvas;
    Line(canvas, origin.baseXpix, RowLineY(origin, i), origin.X(FrameWidth), RowLineY(origin, i));
}

void FrameLine(const PageContext& page, PageOrigin origin, int i) {
    Canvas& canvas = page.canvas;
    HeavyLine(canvas, origin.baseXpix, RowLineY(origin, i), origin.X(FrameWidth), RowLineY(origin, i));
}

void WritingLinesOfRow(const PageContext& page, PageOrigin origin, int row) {
    Canvas& canvas = page.canvas;
    for (int j = 1; j <= WritingLineCount; ++j) {
        const int y = origin.Y(FrameTop, RowHeight * row, WritingPitch * j);
        DottedLine(canvas, origin.X(WritingLeft), y, origin.X(WritingRight), y);
    }
}

void HourScaleOfRow(const PageContext& page, PageOrigin origin, int row) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = HoganColor;
    canvas.Font.Size = HourLabelSize;
    const int labelTop = origin.Y(FrameTop, RowHeight * row + HourLabelDown);
    for (int hour = FirstHour; hour <= LastHour; ++hour) {
        const std::string label = std::to_string(hour <= 12 ? hour : hour - 12);
        TextAt(canvas,
               origin.CentredLeftX(HourLeft + HourPitch * (hour - FirstHour), canvas.TextWidth(label)),
               labelTop, label);
    }
    canvas.Pen.Color = HoganColor;
    const int top = origin.Y(FrameTop, RowHeight * row, HourLineDown);
    const int bottom = origin.Y(FrameTop, RowHeight * row, RowHeight);
    for (int j = 0; j <= LastHour - FirstHour; ++j) {
        const int x = origin.X(HourLeft, HourPitch * j);
        DottedLine(canvas, x, top, x, bottom);
    }
    canvas.Pen.Color = clBlack;
}

// The frame's top and bottom lines, the lines between the rows and the
// rulings inside the rows.
void PrintLines(const PageContext& page, PageOrigin origin, Rulings rulings) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
    FrameLine(page, origin, 0);
    for (int row = 0; row < DayRows; ++row) {
        if (row > 0) RowLine(page, origin, row);
        if (rulings == Rulings::WritingLines) WritingLinesOfRow(page, origin, row);
        // The scale of a row follows the line under it.
        if (rulings == Rulings::HourScale && row > 0) HourScaleOfRow(page, origin, row - 1);
    }
    if (rulings == Rulings::HourScale) HourScaleOfRow(page, origin, DayRows - 1);
    FrameLine(page, origin, DayRows);
}

// Row of a day on the page: Sunday first, or Monday first with settings.startMonday.
int RowOf(const PageContext& page, const RECDAY& d) {
    return page.settings.startMonday ? (d.DoW + 6) % 7 : d.DoW;
}

void DrawDay(const PageContext& page, PageOrigin origin, const WeekLayout& layout, const RECDAY& d, int row) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = DayColor(d, true);
    DrawRowText(canvas, origin, FrameTop, RowHeight, row,
                {DayNumberSize, Align::Centred, DayNumberCentre, layout.dayNumberDown},
                std::to_string(DayOfMonth(d)));
    RowText weekday = layout.weekday;
    weekday.size = WeekdayNameSize(page, origin, layout.weekday, WeekdayShortNames);
    DrawRowText(canvas, origin, FrameTop, RowHeight, row, weekday,
                WeekdayNameOf(page.settings, WeekdayShortNames, d.DoW));
    if (!d.Holiday.empty()) DrawRowText(canvas, origin, FrameTop, RowHeight, row, layout.holiday, d.Holiday);
    DrawRowRokuyo(page, origin, FrameTop, RowHeight, row, {RokuyoSize, Align::Left, RokuyoLeft, RokuyoDown},
                  d);
}

// The day's events in its row, clear of the texts printed in it.
void DrawEvents(const PageContext& page, PageOrigin origin, const WeekLayout& layout, const RECDAY& d,
                int row) {
    Canvas& canvas = page.canvas;
    const EventArea& e = layout.events;
    TRect area{origin.X(e.left), origin.Y(FrameTop, RowHeight * row, e.top), origin.X(e.right),
               origin.Y(FrameTop, RowHeight * row, e.bottom)};
    const int gap = page.geometry.PixX(e.gap);
    AvoidText(area,
              RowTextRect(canvas, origin, FrameTop, RowHeight, row,
                          {DayNumberSize, Align::Centred, DayNumberCentre, layout.dayNumberDown},
                          std::to_string(DayOfMonth(d))),
              gap);
    AvoidText(area,
              RowTextRect(canvas, origin, FrameTop, RowHeight, row, layout.weekday,
                          WeekdayNameOf(page.settings, WeekdayShortNames, d.DoW)),
              gap);
    if (!d.Holiday.empty()) {
        AvoidText(area, RowTextRect(canvas, origin, FrameTop, RowHeight, row, layout.holiday, d.Holiday),
                  gap);
    }
    if (page.settings.printRokuyo) {
        AvoidText(area,
                  RowTextRect(canvas, origin, FrameTop, RowHeight, row,
                              {RokuyoSize, Align::Left, RokuyoLeft, RokuyoDown}, GetRokuyo(d.Day)),
                  gap);
    }
    DrawDayEvents(page, area, e.lines, d);
}

// The week from calendar.ARDAYS[page.day] to the end of its week or of the
// day list; gives the day after the last one drawn.  A day outside the day
// list leaves the rulings alone on the page and is given back.
int DrawWeek(const PageContext& page, const WeekLayout& layout) {
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    PrintLines(page, origin, layout.rulings);
    const std::vector<RECDAY>& days = page.calendar.ARDAYS;
    const int count = static_cast<int>(days.size());
    int day = page.day;
    if (day < 0 || day >= count) return day;
    DrawWeekHeading(page, origin, days[static_cast<std::size_t>(day)]);
    int row = RowOf(page, days[static_cast<std::size_t>(day)]);
    for (;;) {
        const RECDAY& d = days[static_cast<std::size_t>(day)];
        DrawDay(page, origin, layout, d, row);
        if (HasEvents(page.events, d)) DrawEvents(page, origin, layout, d, row);
        ++day;
        if (day == count) return day;
        row = RowOf(page, days[static_cast<std::size_t>(day)]);
        if (row == 0) return day;
    }
}

// Whether calendar.ARDAYS[index] lies in calendar.ThisYear.
bool InTheYear(const YearCalendar& yearCalendar, int index) {
    if (index >= static_cast<int>(yearCalendar.ARDAYS.size())) return false;
    const TDateTime date = yearCalendar.ARDAYS[static_cast<std::size_t>(index)].Day;
    return daycount::DecodeDate(daycount::WholeDay(date)).year == yearCalendar.ThisYear;
}

}   // namespace

std::vector<int> WeeklySheetFirstDays(const YearCalendar& yearCalendar, bool startMonday) {
    std::vector<int> days;
    for (int k = 0; InTheYear(yearCalendar, k); ++k)
        if (k == 0 || yearCalendar.ARDAYS[static_cast<std::size_t>(k)].DoW == (startMonday ? 1 : 0))
            days.push_back(k);
    return days;
}

int Canvas009(const PageContext& page) { return DrawWeek(page, PlainWeek); }

int Canvas010(const PageContext& page) { return DrawWeek(page, LinedWeek); }

int Canvas023(const PageContext& page) { return DrawWeek(page, HourlyWeek); }
