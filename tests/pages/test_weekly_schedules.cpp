// The one-week pages on a device of 10 pixels per millimetre, left page, no
// offsets: the page origin is (2, 0) mm, the frame runs from x = 2 to 128 mm
// and day row r has its top at y = 10 + 27 r mm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DayCount.h"
#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "RecordingCanvas.h"
#include "StyledTexts.h"
#include "UnitKyureki.h"
#include "WeeklySchedules.h"

namespace {

using Layout = int (*)(const PageContext&);

constexpr double Left = 2;      // page origin
constexpr double Right = 128;   // right end of the frame

double RowTop(int row) { return 10 + 27.0 * row; }

// Index in calendar.ARDAYS of a date, which may lie in January of the next year.
int IndexOf(int year, int month, int dayOfMonth) {
    return daycount::EncodeDate(year, month, dayOfMonth) - daycount::EncodeDate(calendar.ThisYear, 1, 1);
}

class WeeklyScheduleTest : public testing::Test {
protected:
    void Use(int year) {
        UseDrawingTestState(year);
        SetDrawingTools(canvas, settings);
    }
    // The sheet from calendar.ARDAYS[day]; `day` becomes the day it gives,
    // where the next sheet begins.
    void Draw(Layout layout) {
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        day = layout(TestPage(canvas, settings.pageLR, day));
    }
    // Texts whose top lies within day rows first..last.
    std::vector<const DrawOp*> TextsInRows(int first, int last) const {
        std::vector<const DrawOp*> found;
        for (const DrawOp* op : OpsOfKind(canvas, DrawOp::Text))
            if (op->y >= PxY(canvas, RowTop(first)) && op->y < PxY(canvas, RowTop(last + 1)))
                found.push_back(op);
        return found;
    }

    RecordingCanvas canvas{10};
    int day = 0;
};

struct Ruled {
    MmPoint from;
    MmPoint to;
    Pen pen;
};

struct RulingsCase {
    const char* name;
    Layout layout;
    std::size_t lines;            // every line the page draws
    std::vector<Ruled> samples;   // some of them, with their pens
};

TEST_F(WeeklyScheduleTest, EachPageHasItsRulings) {
    const Pen heavy{2, PenStyle::Solid, clBlack};
    const Pen thin{1, PenStyle::Solid, clBlack};
    const Pen writing{1, PenStyle::Dot, clBlack};
    const Pen hours{1, PenStyle::Dot, HoganColor};
    const RulingsCase cases[] = {
        {"plain", Canvas009, 8, {}},
        // Four dotted lines 5.4 mm apart in each of the seven rows, x 8 to 124.
        {"writing lines",
         Canvas010,
         8 + 7 * 4,
         {{{Left + 8, 15.4}, {Left + 124, 15.4}, writing},
          {{Left + 8, 31.6}, {Left + 124, 31.6}, writing},
          {{Left + 8, 199 - 5.4}, {Left + 124, 199 - 5.4}, writing}}},
        // Thirteen dotted hour lines in each row, 4.5 mm below its top to its bottom.
        {"hour scale",
         Canvas023,
         8 + 7 * 13,
         {{{Left + 20, 14.5}, {Left + 20, 37}, hours},
          {{Left + 116, 14.5}, {Left + 116, 37}, hours},
          {{Left + 28, 172 + 4.5}, {Left + 28, 199}, hours}}},
    };
    Use(2026);
    for (const RulingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        day = 0;
        Draw(c.layout);
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), c.lines) << canvas.Dump();
        for (const Ruled& r : c.samples) EXPECT_TRUE(LineBetween(canvas, r.from, r.to, r.pen));
        // The frame every page has: heavy top and bottom, six thin row lines.
        EXPECT_TRUE(LineBetween(canvas, {Left, 10}, {Right, 10}, heavy));
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(LineBetween(canvas, {Left, RowTop(i)}, {Right, RowTop(i)}, thin)) << i;
        EXPECT_TRUE(LineBetween(canvas, {Left, 199}, {Right, 199}, heavy));
    }
}

TEST_F(WeeklyScheduleTest, HourScaleLabelsRunFromEightToEight) {
    Use(2026);
    Draw(Canvas023);
    // Label k centred on 20 + 8 (k - 8) mm, 0.5 mm below every row's top;
    // half of an odd width is truncated with the centre, one pixel off.
    struct Case {
        const char* label;
        double x;
    };
    const Case cases[] = {{"8", 20}, {"12", 52}, {"1", 60}, {"7", 108}};
    for (int row : {0, 6})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " row " + std::to_string(row));
            EXPECT_TRUE(StyledText(TextCentredXAt, canvas, c.label, {Left + c.x, RowTop(row) + 0.5},
                                   HoganColor, 7, 1));
        }
    // 8 appears twice in each row: 8 in the morning and 8 in the evening.
    EXPECT_EQ(canvas.FindTexts("8").size(), 7u * 2u);
    EXPECT_TRUE(TextCentredXAt(canvas, "8", {Left + 116, RowTop(3) + 0.5}, 1));
    // The heading is black again after the scales.
    EXPECT_EQ(canvas.FindText("睦月")->font.Color, clBlack);
}

struct DrawnDay {
    const char* number;
    const char* weekday;
    int row;
    TColor colour;
};

struct WeekCase {
    const char* name;
    int year;
    bool monday;
    int from[3];         // the sheet's first day: year, month, day
    const char* month;   // the heading
    const char* monthName;
    std::vector<DrawnDay> days;
    int next[3];   // where `day` stands after the sheet
};

TEST_F(WeeklyScheduleTest, AWeekInItsRowsWithRealDatesAndColours) {
    const WeekCase cases[] = {
        // 2026 starts on a Thursday: the rows above it stay empty.
        {"first week, Sunday first",
         2026,
         false,
         {2026, 1, 1},
         "1",
         "睦月",
         {{"1", "木", 4, HolidayColor}, {"2", "金", 5, clBlack}, {"3", "土", 6, SaturdayColor}},
         {2026, 1, 4}},
        {"first week, Monday first",
         2026,
         true,
         {2026, 1, 1},
         "1",
         "睦月",
         {{"1", "木", 3, HolidayColor},
          {"2", "金", 4, clBlack},
          {"3", "土", 5, SaturdayColor},
          {"4", "日", 6, HolidayColor}},
         {2026, 1, 5}},
        // The last week runs into January with its real dates; 1 January is
        // a holiday.
        {"last week, Sunday first",
         2026,
         false,
         {2026, 12, 27},
         "12",
         "師走",
         {{"27", "日", 0, HolidayColor},
          {"28", "月", 1, clBlack},
          {"31", "木", 4, clBlack},
          {"1", "金", 5, HolidayColor},
          {"2", "土", 6, SaturdayColor}},
         {2027, 1, 3}},
        {"last week, Monday first",
         2026,
         true,
         {2026, 12, 28},
         "12",
         "師走",
         {{"28", "月", 0, clBlack},
          {"31", "木", 3, clBlack},
          {"1", "金", 4, HolidayColor},
          {"2", "土", 5, SaturdayColor},
          {"3", "日", 6, HolidayColor}},
         {2027, 1, 4}},
        // Headed by the month of its first day; 29 April is a holiday.
        {"across two months",
         2026,
         false,
         {2026, 4, 26},
         "4",
         "卯月",
         {{"26", "日", 0, HolidayColor},
          {"29", "水", 3, HolidayColor},
          {"30", "木", 4, clBlack},
          {"1", "金", 5, clBlack},
          {"2", "土", 6, SaturdayColor}},
         {2026, 5, 3}},
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.year);
        settings.startMonday = c.monday;
        day = IndexOf(c.from[0], c.from[1], c.from[2]);
        Draw(Canvas009);
        EXPECT_EQ(day, IndexOf(c.next[0], c.next[1], c.next[2]));

        EXPECT_TRUE(StyledText(TextCentredXAt, canvas, c.month, {Left + 8, 3}, clBlack, 12));
        EXPECT_TRUE(StyledText(TextAt, canvas, c.monthName, {Left + 14, 3}, clBlack, 12));
        EXPECT_TRUE(StyledText(TextRightAt, canvas, std::to_string(c.year), {Left + 124, 4.2}, clBlack, 10));
        for (const DrawnDay& d : c.days) {
            SCOPED_TRACE(d.number);
            EXPECT_TRUE(
                StyledText(TextCentredXAt, canvas, d.number, {Left + 3, RowTop(d.row) + 1.5}, d.colour, 12));
            EXPECT_TRUE(
                StyledText(TextAt, canvas, d.weekday, {Left + 10, RowTop(d.row) + 1.8}, d.colour, 11));
        }
        const int firstRow = c.days.front().row;
        if (firstRow > 0) {
            EXPECT_TRUE(TextsInRows(0, firstRow - 1).empty()) << canvas.Dump();
        }
    }
}

TEST_F(WeeklyScheduleTest, NewYearsDayIsNamedInTheLastWeek) {
    Use(2026);
    day = IndexOf(2026, 12, 27);
    Draw(Canvas009);
    EXPECT_TRUE(StyledText(TextRightAt, canvas, "元日", {Right, RowTop(5) + 1}, HolidayColor, 8));
}

TEST_F(WeeklyScheduleTest, EachPagePlacesItsDayTexts) {
    // 2018: 3 November, Culture Day, is a Saturday, in row 6 of the week
    // from Sunday 28 October; the holiday colour wins over Saturday's.
    struct Case {
        const char* name;
        Layout layout;
        testing::AssertionResult (*number)(const RecordingCanvas&, std::string_view, MmPoint, int);
        MmPoint numberAt;
        testing::AssertionResult (*weekday)(const RecordingCanvas&, std::string_view, MmPoint, int);
        MmPoint weekdayAt;
        int weekdaySize;
        testing::AssertionResult (*holiday)(const RecordingCanvas&, std::string_view, MmPoint, int);
        MmPoint holidayAt;
    };
    const double top = RowTop(6);
    const Case cases[] = {
        {"plain",
         Canvas009,
         TextCentredXAt,
         {Left + 3, top + 1.5},
         TextAt,
         {Left + 10, top + 1.8},
         11,
         TextRightAt,
         {Right, top + 1}},
        {"writing lines",
         Canvas010,
         TextCentredXAt,
         {Left + 3, top + 0.8},
         TextCentredXAt,
         {Left + 3, top + 6.2},
         12,
         TextRightAt,
         {Right - 2, top + 0.8}},
        {"hour scale",
         Canvas023,
         TextCentredXAt,
         {Left + 3, top + 1.5},
         TextAt,
         {Left + 10, top + 1.8},
         11,
         TextAt,
         {Left + 0.2, top + 8}},
    };
    Use(2018);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        day = IndexOf(2018, 10, 28);
        Draw(c.layout);
        EXPECT_TRUE(StyledText(c.number, canvas, "3", c.numberAt, HolidayColor, 12));
        EXPECT_TRUE(StyledText(c.weekday, canvas, "土", c.weekdayAt, HolidayColor, c.weekdaySize));
        EXPECT_TRUE(StyledText(c.holiday, canvas, "文化の日", c.holidayAt, HolidayColor, 8));
        // An ordinary Saturday in the same place is green.
        day = IndexOf(2018, 11, 4);
        Draw(c.layout);
        EXPECT_TRUE(StyledText(c.weekday, canvas, "土", c.weekdayAt, SaturdayColor, c.weekdaySize));
    }
}

TEST_F(WeeklyScheduleTest, RokuyoOnlyWhenAskedForAndNoneAfter2099) {
    Use(2099);
    day = IndexOf(2099, 12, 27);
    Draw(Canvas010);
    for (const char* name : {"大安", "赤口", "先勝", "友引", "先負", "仏滅"})
        EXPECT_TRUE(canvas.FindTexts(name).empty()) << name;

    settings.printRokuyo = true;
    day = IndexOf(2099, 12, 27);
    Draw(Canvas010);
    // 27 to 31 December in rows 0 to 4; 1 and 2 January 2100 have none.
    for (int row = 0; row < 5; ++row) {
        const RECDAY& d = calendar.ARDAYS[static_cast<std::size_t>(IndexOf(2099, 12, 27 + row))];
        const std::string rokuyo = GetRokuyo(d.Day);
        ASSERT_FALSE(rokuyo.empty());
        SCOPED_TRACE(rokuyo);
        EXPECT_TRUE(StyledText(TextAt, canvas, rokuyo, {Left + 0.2, RowTop(row) + 22},
                               rokuyo == "大安" ? TaianColor : clGray, 8));
    }
    EXPECT_TRUE(TextCentredXAt(canvas, "1", {Left + 3, RowTop(5) + 0.8}));
    for (const DrawOp* op : TextsInRows(5, 6))
        EXPECT_NE(op->x, PxX(canvas, Left + 0.2)) << canvas.Describe(*op);
}

TEST_F(WeeklyScheduleTest, EnglishNamesForAnythingButJ) {
    for (const char* value : {"E", "X"}) {
        SCOPED_TRACE(value);
        Use(2026);
        settings.monJE = value;
        settings.dayJE = value;
        day = 0;
        Draw(Canvas009);
        EXPECT_TRUE(TextAt(canvas, "January", {Left + 14, 3}));
        EXPECT_TRUE(TextAt(canvas, "THU", {Left + 10, RowTop(4) + 1.8}));
        EXPECT_TRUE(TextAt(canvas, "SAT", {Left + 10, RowTop(6) + 1.8}));
        EXPECT_EQ(canvas.FindText("睦月"), nullptr);
    }
}

TEST_F(WeeklyScheduleTest, RightPageMovesByTheHoleMargin) {
    Use(2026);
    settings.pageLR = "R";
    Draw(Canvas023);
    EXPECT_TRUE(LineBetween(canvas, {12, 10}, {138, 10}, Pen{2}));
    EXPECT_TRUE(TextCentredXAt(canvas, "1", {15, RowTop(4) + 1.5}));
}

TEST_F(WeeklyScheduleTest, ADayOutsideTheDayListLeavesOnlyTheRulings) {
    Use(2026);
    for (int outside : {-1, calendar.DaysInYear}) {
        day = outside;
        Draw(Canvas009);
        EXPECT_EQ(day, outside);
        EXPECT_TRUE(OpsOfKind(canvas, DrawOp::Text).empty()) << canvas.Dump();
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), 8u);
    }
}

TEST_F(WeeklyScheduleTest, TheLastDayOfTheListEndsTheSheet) {
    Use(2026);
    day = calendar.DaysInYear - 1;   // 31 January 2027, a Sunday
    Draw(Canvas009);
    EXPECT_EQ(day, calendar.DaysInYear);
    EXPECT_TRUE(TextCentredXAt(canvas, "31", {Left + 3, RowTop(0) + 1.5}));
    EXPECT_TRUE(TextAt(canvas, "睦月", {Left + 14, 3}));
}

}   // namespace
