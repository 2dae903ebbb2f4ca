#include "BlockSchedules.h"

#include <algorithm>
#include <span>
#include <string>

#include "DayEvents.h"
#include "UnitKyureki.h"
#include "SmallMonth.h"
#include "UnitPrint.h"

namespace {

constexpr int MarginY = 0;

// Millimetres from the page origin.
constexpr double TitleTop = 2.5;        // the title band, over the month's name
constexpr double HeadingBandTop = 10;   // the band of weekday headings
constexpr double HeadingBandBottom = 16;
constexpr double HeadingTop = 10.4;
constexpr double HeadingCentre = 9;   // heading centre from its column's left line
constexpr double NumberCentre = 8;    // month number of the title
constexpr double NumberTop = 3;
constexpr double NameLeft = 14;   // month name after it
constexpr double NameTop = 3.3;
constexpr double YearRight = 124;
constexpr double YearTop = 3;          // in the title band of the one-sheet block
constexpr double YearBottom = 9.8;     // over the headings of the second facing sheet
constexpr double GridTop = 20;         // the first week row
constexpr double WeekPitch = 28;       // height of a week row
constexpr double CellTextLeft = 1.2;   // day number and holiday name in a cell
constexpr double CellTextTop = 0.7;
constexpr double RokuyoLeft = 11.7;   // rokuyo in a cell
constexpr double NameGap = 0.5;       // between a name and the rule that ends its cell

// Personal events in a cell under its number and holiday name, in mm from
// the cell's left line and top (right and bottom: inside the cell's).
struct CellEvents {
    double left;
    double top;   // at least; lower when the holiday name reaches further
    double rightInset;
    double bottomInset;
    double gap;   // white under the number or holiday name
    EventLines lines;
};
constexpr CellEvents BlockCellEvents{1.2, 7.5, 0.5, 0.5, 0.5, {5, 2.4}};
constexpr CellEvents FacingCellEvents{1.2, 7.5, 0.5, 0.5, 0.5, {6, 2.8}};

// One day column of a block sheet: the column of the month grid it shows and
// its left line.
struct DayColumn {
    int gridColumn;
    double left;
};

// Seven columns of 18 mm.
constexpr DayColumn BlockColumns[] = {{0, 0}, {1, 18}, {2, 36}, {3, 54}, {4, 72}, {5, 90}, {6, 108}};
// Monday to Wednesday in columns of 42 mm.
constexpr DayColumn FirstFacingColumns[] = {{0, 0}, {1, 42}, {2, 84}};
// Thursday and Friday in columns of 42 mm, Saturday and Sunday sharing the
// third as halves of 21 mm.
constexpr DayColumn SecondFacingColumns[] = {{3, 0}, {4, 42}, {5, 84}, {6, 105}};

using Columns = std::span<const DayColumn>;

void HorizontalRule(const PageContext& page, PageOrigin origin, int y) {
    Canvas& canvas = page.canvas;
    Line(canvas, origin.X(0), y, origin.X(FrameWidth), y);
}

// The pen every block and six-month sheet starts from.
void SolidBlackPen(const PageContext& page) {
    Canvas& canvas = page.canvas;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
}

// The lines of the bands over the grid: the heading band, and the title band
// above it where the sheet has one; column lines through the heading band,
// the outer two also through the title band.
void DrawBands(const PageContext& page, PageOrigin origin, Columns columns, bool titleBand) {
    Canvas& canvas = page.canvas;
    if (titleBand) HorizontalRule(page, origin, origin.Y(TitleTop));
    HorizontalRule(page, origin, origin.Y(HeadingBandTop));
    HorizontalRule(page, origin, origin.Y(HeadingBandBottom));
    const int outerTop = origin.Y(titleBand ? TitleTop : HeadingBandTop);
    const int innerTop = origin.Y(HeadingBandTop);
    const int bottom = origin.Y(HeadingBandBottom);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int x = origin.X(columns[i].left);
        Line(canvas, x, i == 0 ? outerTop : innerTop, x, bottom);
    }
    Line(canvas, origin.X(FrameWidth), outerTop, origin.X(FrameWidth), bottom);
}

void DrawMonthTitle(const PageContext& page, PageOrigin origin, int mnt) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = clBlack;
    canvas.Font.Size = 12;
    const std::string number = std::to_string(page.calendar.MonthOf(mnt));
    TextAt(canvas, origin.CentredLeftX(NumberCentre, canvas.TextWidth(number)), origin.Y(NumberTop), number);
    TextAt(canvas, origin.X(NameLeft), origin.Y(NameTop),
           MonthName(page.settings, TraditionalMonths, page.calendar.MonthOf(mnt) - 1));
}

// Sunday in the holiday colour, Saturday in the Saturday colour.
void DrawHeadings(const PageContext& page, PageOrigin origin, Columns columns, bool mondayFirst) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = 10;
    for (const DayColumn& column : columns) {
        canvas.Font.Color = WeekdayHeadingColor(column.gridColumn, mondayFirst, true);
        TextCentredX(canvas, origin.X(column.left, HeadingCentre), origin.Y(HeadingTop),
                     WeekdayName(page.settings, WeekdayShortNames, column.gridColumn, mondayFirst));
    }
}

// Six week rows: seven rules and the column lines from the first to the last.
void DrawGrid(const PageContext& page, PageOrigin origin, Columns columns) {
    Canvas& canvas = page.canvas;
    for (int i = 0; i <= GridRows; ++i) HorizontalRule(page, origin, origin.Y(GridTop, WeekPitch * i));
    const int top = origin.Y(GridTop);
    const int bottom = origin.Y(GridTop, WeekPitch * GridRows);
    for (const DayColumn& column : columns) {
        const int x = origin.X(column.left);
        Line(canvas, x, top, x, bottom);
    }
    Line(canvas, origin.X(FrameWidth), top, origin.X(FrameWidth), bottom);
}

// The day's events in its cell `width` pixels wide, under the texts at its top.
void DrawCellEvents(const PageContext& page, PageOrigin cell, int width, const CellEvents& e, const RECDAY& d,
                    int textsBottom) {
    const TRect area{cell.X(e.left), std::max(cell.Y(e.top), textsBottom + page.geometry.PixY(e.gap)),
                     cell.baseXpix + width - page.geometry.PixX(e.rightInset),
                     cell.Y(WeekPitch) - page.geometry.PixY(e.bottomInset)};
    DrawDayEvents(page, area, e.lines, d);
}

// A day in the cell whose top-left corner is `cell` and whose right line is
// at `right`: its number, the holiday under it (shrunk, in two lines or
// cut where it is too long for the cell), the rokuyo beside it; the lowest
// pixel row its texts reach (measured only where the day has events).
int DrawCell(const PageContext& page, PageOrigin cell, int right, const RECDAY& d) {
    Canvas& canvas = page.canvas;
    canvas.Font.Size = 8;
    canvas.Font.Color = DayColor(d, true);
    const std::string number = std::to_string(DayOfMonth(d));
    const int top = cell.Y(CellTextTop);
    TextAt(canvas, cell.X(CellTextLeft), top, number);
    const int numberHeight = canvas.TextHeight(number);
    int bottom = top + numberHeight;
    if (!d.Holiday.empty()) {
        canvas.Font.Size = 7;
        canvas.Font.Color = HolidayColor;
        const int left = cell.X(CellTextLeft);
        const int below = TextInWidth(canvas, left, top + numberHeight,
                                      right - page.geometry.PixX(NameGap) - left, d.Holiday, 2);
        if (HasEvents(page.events, d)) bottom = std::max(bottom, below);
    }
    if (page.settings.printRokuyo) {
        const std::string rokuyo = GetRokuyo(d.Day);
        canvas.Font.Size = 7;
        canvas.Font.Color = RokuyoColor(rokuyo);
        TextAt(canvas, cell.X(RokuyoLeft), top, rokuyo);
        if (HasEvents(page.events, d)) bottom = std::max(bottom, top + canvas.TextHeight(rokuyo));
    }
    return bottom;
}

// The days of the month grids `months` in these columns.
void DrawCells(const PageContext& page, PageOrigin origin, Columns columns, const MonthGrids& months, int mnt,
               const CellEvents& events) {
    for (int row = 0; row < GridRows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const DayColumn& column = columns[c];
            const RECDAY& d = months[mnt][row][column.gridColumn];
            if (d.Index == -1) continue;
            const PageOrigin cell = origin.At(origin.X(column.left), origin.Y(GridTop, WeekPitch * row));
            const double right = c + 1 < columns.size() ? columns[c + 1].left : FrameWidth;
            const int textsBottom = DrawCell(page, cell, origin.X(right), d);
            if (!HasEvents(page.events, d)) continue;
            DrawCellEvents(page, cell, origin.X(right) - cell.baseXpix, events, d, textsBottom);
        }
    }
}

}   // namespace

void Canvas012(const PageContext& page, int mnt) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    SolidBlackPen(page);
    DrawBands(page, origin, BlockColumns, true);
    DrawMonthTitle(page, origin, mnt);
    canvas.Font.Size = 10;
    TextRight(canvas, origin.X(YearRight), origin.Y(YearTop), std::to_string(page.calendar.YearOf(mnt)));
    DrawHeadings(page, origin, BlockColumns, page.settings.startMonday);
    DrawGrid(page, origin, BlockColumns);
    DrawCells(page, origin, BlockColumns, page.calendar.ARMONTHS(page.settings.startMonday), mnt,
              BlockCellEvents);
}

void Canvas018a(const PageContext& page, int mnt) {
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    SolidBlackPen(page);
    DrawBands(page, origin, FirstFacingColumns, true);
    DrawMonthTitle(page, origin, mnt);
    DrawHeadings(page, origin, FirstFacingColumns, true);
    DrawGrid(page, origin, FirstFacingColumns);
    DrawCells(page, origin, FirstFacingColumns, page.calendar.ARMONTHS3, mnt, FacingCellEvents);
}

void Canvas018b(const PageContext& page, int mnt) {
    Canvas& canvas = page.canvas;
    constexpr int YearSize = 11;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    // The year stands on the heading band.
    canvas.Font.Color = clBlack;
    canvas.Font.Size = YearSize;
    const std::string year = std::to_string(page.calendar.YearOf(mnt));
    TextRight(canvas, origin.X(YearRight), origin.Y(YearBottom) - canvas.TextHeight(year), year);
    SolidBlackPen(page);
    DrawBands(page, origin, SecondFacingColumns, false);
    DrawHeadings(page, origin, SecondFacingColumns, true);
    DrawGrid(page, origin, SecondFacingColumns);
    DrawCells(page, origin, SecondFacingColumns, page.calendar.ARMONTHS3, mnt, FacingCellEvents);
}

namespace {

// Six months on one sheet, millimetres from the page origin.
constexpr int HalfYear = 6;
constexpr double MonthWidth = 21;   // a month's column
constexpr double LinesTop = 10;     // under the month names
constexpr double LinePitch = 6;     // one line a day
constexpr int DayLines = 31;
constexpr double SheetYearLeft = 2;   // the year, on the first half-year only
constexpr double SheetYearTop = 0;
constexpr double MonthNameLeft = 2;   // from the column's left line
constexpr double MonthNameTop = 4.5;
constexpr double LineTextTop = 0.3;     // texts of a day from the top of its line
constexpr double DayNumberCentre = 2;   // from the column's left line
constexpr double LineWeekdayLeft = 3.7;
constexpr double LineHolidayLeft = 7.2;
constexpr double LineHolidayDrop = 0.2;   // the holiday name a little lower
constexpr int LineTextSize = 5;

void DrawHalfYearRules(const PageContext& page, PageOrigin origin) {
    Canvas& canvas = page.canvas;
    const int left = origin.X(0);
    const int right = origin.X(FrameWidth);
    const int top = origin.Y(LinesTop);
    const int bottom = origin.Y(LinesTop, LinePitch * DayLines);
    HeavyLine(canvas, left, top, right, top);
    for (int i = 1; i < DayLines; ++i) {
        const int y = origin.Y(LinesTop, LinePitch * i);
        DottedLine(canvas, left, y, right, y);
    }
    HeavyLine(canvas, left, bottom, right, bottom);
    for (int j = 0; j <= HalfYear; ++j) {
        const int x = origin.X(MonthWidth * j);
        Line(canvas, x, top, x, bottom);
    }
}

// Month `month` in the column whose left line is `column`.
void DrawMonthColumn(const PageContext& page, PageOrigin origin, PageOrigin column, int month) {
    Canvas& canvas = page.canvas;
    canvas.Font.Color = clBlack;
    canvas.Font.Size = 8;
    TextAt(canvas, column.X(MonthNameLeft), origin.Y(MonthNameTop),
           MonthName(page.settings, NumberedMonths, page.calendar.MonthOf(month) - 1));
    for (int k = 0; k < DayLines; ++k) {
        const RECDAY& d = page.calendar.ARMONTHS2[month][k];
        if (d.Index == -1) continue;
        const int top = origin.Y(LinesTop, LinePitch * k, LineTextTop);
        canvas.Font.Size = LineTextSize;
        canvas.Font.Color = DayColor(d, true);
        TextCentredX(canvas, column.X(DayNumberCentre), top, std::to_string(DayOfMonth(d)));
        TextAt(canvas, column.X(LineWeekdayLeft), top, WeekdayNameOf(page.settings, WeekdayInitials, d.DoW));
        if (!d.Holiday.empty()) {
            const int left = column.X(LineHolidayLeft);
            TextInWidth(canvas, left, origin.Y(LinesTop, LinePitch * k, LineTextTop, LineHolidayDrop),
                        column.X(MonthWidth - NameGap) - left, d.Holiday, 2);
        }
    }
}

}   // namespace

void Canvas013(const PageContext& page, int mnt) {
    Canvas& canvas = page.canvas;
    const PageOrigin origin = page.Origin(FrameMarginX, MarginY);
    SolidBlackPen(page);
    DrawHalfYearRules(page, origin);
    // The first half-year carries its year; a later one only where its
    // months reach into the next calendar year ("2027 – 2028", "2028").
    const int last = std::min(mnt + HalfYear - 1, MonthPositions - 1);
    if (mnt == 0 || page.calendar.YearOf(last) != page.calendar.YearOf(0)) {
        const std::int32_t from = page.calendar.YearOf(mnt), to = page.calendar.YearOf(last);
        canvas.Font.Color = clBlack;
        canvas.Font.Size = 8;
        TextAt(canvas, origin.X(SheetYearLeft), origin.Y(SheetYearTop),
               from == to ? std::to_string(from) : std::to_string(from) + " – " + std::to_string(to));
    }
    // Columns at whole multiples of the column width in pixels.
    for (int j = 0; j < HalfYear; ++j) {
        const int month = mnt + j;
        if (month < 0 || month >= MonthPositions) continue;
        const PageOrigin column = origin.At(origin.baseXpix + origin.StepX(MonthWidth, j), origin.baseYpix);
        DrawMonthColumn(page, origin, column, month);
    }
}
