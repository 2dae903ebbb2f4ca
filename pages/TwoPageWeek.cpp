#include "TwoPageWeek.h"

#include <array>
#include <string>

#include "SmallMonth.h"
#include "DayEvents.h"
#include "UnitKyureki.h"
#include "UnitPrint.h"
#include "WeekPageParts.h"

namespace {

constexpr int MarginY = 0;

// Millimetres from the page origin.
constexpr double FrameTop = 10;    // top of the first day row
constexpr double RowHeight = 36;   // a day row: six lines of 6 mm
constexpr double LinePitch = 6;
constexpr int LinesPerRow = 6;
constexpr double DayColumnRight = 8;   // the vertical line right of the dates

constexpr int WeekdayRows = 5;    // Monday .. Friday
constexpr int WeekendRows = 2;    // Saturday, Sunday
constexpr int SaturdayCell = 5;   // columns of calendar.ARWEEKS
constexpr int SundayCell = 6;

// The three fields of a line: two hour fields and the to-do field.
struct Field {
    double left;
    double right;
};
constexpr std::array<Field, 3> Fields{{{8, 36}, {38, 66}, {68, 124}}};

// The check box that opens the to-do field, from the line's top.
constexpr double BoxLeft = 69;
constexpr double BoxRight = 72;
constexpr double BoxTop = FrameTop + 1.5;   // the row top and the inset form one term
constexpr double BoxBottom = FrameTop + 4.5;

// Hour labels of the two hour fields: 8 .. 13 and 14 .. 19.
struct HourLabels {
    double centre;
    int firstHour;
};
constexpr std::array<HourLabels, 2> HourFields{{{12, 8}, {40, 14}}};
constexpr double HourLabelDown = 1;   // from the line's top
constexpr int HourLabelSize = 8;

// The texts of a day, from its row's top.
constexpr RowText DayNumber{12, Align::Centred, 3, 0.8};
constexpr double NameGap = 0.5;   // between a name and the rule that ends its cell
constexpr RowText WeekdayText{12, Align::Centred, 3, 6.8, 0, DayColumnRight - NameGap};
constexpr RowText HolidayText{8, Align::Right, 124, 0.8};
constexpr RowText RokuyoText{8, Align::Left, 0.2, 30.8};
// Personal events in the to-do field after its check boxes, one a line of
// the row, 1.2 mm down in each.
constexpr EventArea DayEventArea{.left = BoxRight + 1,
                                 .top = 1.2,
                                 .right = 124,
                                 .bottom = RowHeight,
                                 .gap = 1.5,
                                 .lines = {.size = 7, .pitch = LinePitch}};

// The weekend page: memo lines under the day rows, short ones beside the
// calendars, the month name in the heading.
constexpr double MemoTop = FrameTop + RowHeight * WeekendRows;   // 82
constexpr double MemoPitch = 6;
constexpr int ShortMemoLines = 13;
constexpr int MemoLines = 18;
constexpr double ShortMemoRight = 90;
constexpr double WeekendMonthLeft = 110;
constexpr double WeekendMonthTop = 4.2;
constexpr int WeekendMonthSize = 10;

// The small month calendars, this month's and the next: the number at size
// 10, 1.5 mm inside and 0.2 mm above the grid; the name at size 8, 3.5 mm
// after the number and 0.5 mm above.
constexpr double CalendarLeft = 92;
constexpr std::array<double, 2> CalendarTops{88, 128};
constexpr SmallMonthLabels CalendarLabels{10, 1.5, 0.2, 8, 3.5, 0.5};

const RECDAY* DayOf(const PageContext& page, int wek, int cell) {
    if (wek < 0 || wek >= WeekRows) return nullptr;
    const RECDAY& d = page.calendar.ARWEEKS[wek][cell];
    return d.Index >= 0 ? &d : nullptr;
}

// The first day of the week row; null for a row without days.
const RECDAY* FirstDayOf(const PageContext& page, int wek) {
    for (int cell = 0; cell < GridColumns; ++cell)
        if (const RECDAY* d = DayOf(page, wek, cell)) return d;
    return nullptr;
}

int MonthOf(const RECDAY& d) { return daycount::DecodeDate(daycount::WholeDay(d.Day)).month; }

void HeavyFrameLine(const PageContext& page, PageOrigin origin, int y, double rightMm = FrameWidth) {
    Canvas& canvas = page.canvas;
    HeavyLine(canvas, origin.baseXpix, y, origin.X(rightMm), y);
}

// Six lines of three fields with a check box each, then the heavy line under
// the row.
void DayBlock(const PageContext& page, PageOrigin origin, int row) {
    Canvas& canvas = page.canvas;
    for (int j = 0; j < LinesPerRow; ++j) {
        if (j >= 1) {
            const int y = origin.Y(FrameTop, RowHeight * row, LinePitch * j);
            for (const Field& field : Fields)
                DottedLine(canvas, origin.X(field.left), y, origin.X(field.right), y);
        }
        canvas.Pen.Color = clGray;
        Box(canvas, origin.X(BoxLeft), origin.Y(BoxTop, RowHeight * row, LinePitch * j), origin.X(BoxRight),
            origin.Y(BoxBottom, RowHeight * row, LinePitch * j));
        canvas.Pen.Color = clBlack;
    }
    HeavyFrameLine(page, origin, origin.Y(FrameTop, RowHeight * row, RowHeight));
}

// The frame's top line, the day blocks and the line right of the dates.
void DayRowLines(const PageContext& page, PageOrigin origin, int rows) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
    HeavyFrameLine(page, origin, origin.Y(FrameTop));
    for (int row = 0; row < rows; ++row) DayBlock(page, origin, row);
    Line(canvas, origin.X(DayColumnRight), origin.Y(FrameTop), origin.X(DayColumnRight),
         origin.Y(FrameTop, RowHeight * rows));
}

// Labels of both hour fields on every line of the row, whether the row has
// its day or not.
void HourLabelsOfRow(const PageContext& page, PageOrigin origin, int row) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = clGray;
    canvas.Font.Size = HourLabelSize;
    for (int k = 0; k < LinesPerRow; ++k) {
        const int y = origin.Y(FrameTop, RowHeight * row, LinePitch * k, HourLabelDown);
        for (const HourLabels& field : HourFields)
            TextCentredX(canvas, origin.X(field.centre), y, std::to_string(field.firstHour + k));
    }
}

void DayTexts(const PageContext& page, PageOrigin origin, int row, const RECDAY* d) {
    Canvas& canvas = page.canvas;
    if (d == nullptr) return;
    canvas.Font.Color = DayColor(*d, true);
    DrawRowText(canvas, origin, FrameTop, RowHeight, row, DayNumber, std::to_string(DayOfMonth(*d)));
    RowText weekday = WeekdayText;
    weekday.size = WeekdayNameSize(page, origin, WeekdayText, WeekdayShortNames);
    DrawRowText(canvas, origin, FrameTop, RowHeight, row, weekday,
                WeekdayNameOf(page.settings, WeekdayShortNames, d->DoW));
    if (!d->Holiday.empty()) DrawRowText(canvas, origin, FrameTop, RowHeight, row, HolidayText, d->Holiday);
    DrawRowRokuyo(page, origin, FrameTop, RowHeight, row, RokuyoText, *d);
    if (!HasEvents(page.events, *d)) return;
    const EventArea& e = DayEventArea;
    TRect area{origin.X(e.left), origin.Y(FrameTop, RowHeight * row, e.top), origin.X(e.right),
               origin.Y(FrameTop, RowHeight * row, e.bottom)};
    if (!d->Holiday.empty()) {
        AvoidText(area, RowTextRect(canvas, origin, FrameTop, RowHeight, row, HolidayText, d->Holiday),
                  page.geometry.PixX(e.gap));
    }
    DrawDayEvents(page, area, e.lines, *d);
}

namespace weekday_page {

void PrintLines(const PageContext& page, PageOrigin origin) { DayRowLines(page, origin, WeekdayRows); }

}   // namespace weekday_page

namespace weekend_page {

void PrintLines(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    DayRowLines(page, origin, WeekendRows);
    for (int j = 1; j <= MemoLines; ++j) {
        const int y = origin.Y(MemoTop, MemoPitch * j);
        DottedLine(canvas, origin.baseXpix, y, origin.X(j <= ShortMemoLines ? ShortMemoRight : FrameWidth),
                   y);
    }
    HeavyFrameLine(page, origin, origin.Y(MemoTop, MemoPitch * (MemoLines + 1)));
}

// Month `mm` 1..13 (13 is January of the next year) as a block of 35 mm
// whose top-left corner is (x, y) from the page origin, its label above it.
// The small calendar of month position `month` (0..12).
void PrintCalendar(const PageContext& page, PageOrigin origin, int month, double x, double y) {
    DrawSmallMonth(page, origin.At(origin.X(x), origin.Y(y)), month, CalendarLabels, true);
}

}   // namespace weekend_page

}   // namespace

void Canvas021a(const PageContext& page, int wek) {
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    weekday_page::PrintLines(page, origin);
    if (const RECDAY* first = FirstDayOf(page, wek)) DrawWeekHeading(page, origin, *first);
    for (int cell = 0; cell < WeekdayRows; ++cell) DayTexts(page, origin, cell, DayOf(page, wek, cell));
    for (int row = 0; row < WeekdayRows; ++row) HourLabelsOfRow(page, origin, row);
}

void Canvas021b(const PageContext& page, int wek) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    weekend_page::PrintLines(page, origin);
    const RECDAY* first = FirstDayOf(page, wek);
    if (first != nullptr) {
        canvas.Font.Color = clBlack;
        canvas.Font.Size = WeekendMonthSize;
        const int left = origin.X(WeekendMonthLeft);
        TextInWidth(canvas, left, origin.Y(WeekendMonthTop), origin.X(FrameWidth) - left,
                    MonthName(page.settings, TraditionalMonths, MonthOf(*first) - 1));
    }
    DayTexts(page, origin, 0, DayOf(page, wek, SaturdayCell));
    DayTexts(page, origin, 1, DayOf(page, wek, SundayCell));
    for (int row = 0; row < WeekendRows; ++row) HourLabelsOfRow(page, origin, row);
    if (first == nullptr) return;
    // The month of the week's first day and the month after it.
    const daycount::CivilDate date = daycount::DecodeDate(daycount::WholeDay(first->Day));
    const int position = page.calendar.PositionOf(date.year, date.month);
    for (int k = 0; k < static_cast<int>(CalendarTops.size()); ++k)
        if (position >= 0 && position + k < MonthPositions)
            weekend_page::PrintCalendar(page, origin, position + k, CalendarLeft, CalendarTops[k]);
}
