// The week on two pages on a device of 10 pixels per millimetre, left page,
// no offsets: the page origin is (2, 0) mm, the frame runs from x = 2 to
// 128 mm and day row r has its top at y = 10 + 36 r mm.  2026 starts on a
// Thursday: week row 0 has no Monday to Wednesday, and row 52, the last,
// ends on Thursday 31 December.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "PageTypes.h"
#include "RecordingCanvas.h"
#include "StyledTexts.h"
#include "TwoPageWeek.h"
#include "UnitKyureki.h"

namespace {

constexpr double Left = 2;      // page origin
constexpr double Right = 128;   // right end of the frame
constexpr int LastRow2026 = 52;

double RowTop(int row) { return 10 + 36.0 * row; }

class TwoPageWeekTest : public testing::Test {
protected:
    void SetUp() override { Use(2026); }
    void Use(int year) {
        UseDrawingTestState(year);
        side = "L";
    }
    void DrawWeekdays(int wek) {
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        Canvas021a(TestPage(canvas, side), wek);
    }
    void DrawWeekend(int wek) {
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        Canvas021b(TestPage(canvas, side), wek);
    }
    // Texts in black or day colours (not the gray hour labels) in day row `row`.
    std::vector<const DrawOp*> DayTextsInRow(int row) const {
        std::vector<const DrawOp*> found;
        for (const DrawOp* op : OpsOfKind(canvas, DrawOp::Text))
            if (op->y >= PxY(canvas, RowTop(row)) && op->y < PxY(canvas, RowTop(row + 1)) &&
                op->font.Color != clGray)
                found.push_back(op);
        return found;
    }
    // Centre of cell (row, column) of a small calendar whose block has its
    // top at `top`; row 0 holds the weekday initials.
    static MmPoint Cell(double top, int row, int column) {
        return {Left + 92 + 2.5 + 5 * column, top + 2.5 + 5 * row};
    }

    RecordingCanvas canvas{10};
    std::string side = "L";   // the side the run gives the sheet
};

struct Ruled {
    MmPoint from;
    MmPoint to;
    Pen pen;
};

TEST_F(TwoPageWeekTest, EachPageHasItsRulings) {
    const Pen heavy{2, PenStyle::Solid, clBlack};
    const Pen thin{1, PenStyle::Solid, clBlack};
    const Pen dotted{1, PenStyle::Dot, clBlack};
    const Pen box{1, PenStyle::Solid, clGray};
    // Both pages: the top line, the three fields of a line, the check box
    // of line 2 of day row 1 (69 to 72 mm across, 1.5 to 4.5 mm down).
    const std::vector<Ruled> dayBlocks = {
        {{Left, 10}, {Right, 10}, heavy},
        {{Left + 8, 16}, {Left + 36, 16}, dotted},
        {{Left + 38, 16}, {Left + 66, 16}, dotted},
        {{Left + 68, 16}, {Left + 124, 16}, dotted},
        {{Left + 69, 59.5}, {Left + 72, 59.5}, box},
        {{Left + 72, 59.5}, {Left + 72, 62.5}, box},
        {{Left + 72, 62.5}, {Left + 69, 62.5}, box},
        {{Left + 69, 62.5}, {Left + 69, 59.5}, box},
        {{Left, 46}, {Right, 46}, heavy},
        {{Left, 82}, {Right, 82}, heavy},
    };
    struct Case {
        const char* name;
        void (*draw)(const PageContext&, int);
        std::size_t lines;
        std::vector<Ruled> samples;
    };
    // A day row: 5 lines of 3 dotted fields, 6 boxes of 4 sides, a heavy
    // line under it.
    const std::size_t row = 5 * 3 + 6 * 4 + 1;
    const Case cases[] = {
        {"weekdays",
         Canvas021a,
         1 + 5 * row + 1,
         {{{Left + 8, 10}, {Left + 8, 190}, thin},
          {{Left, 190}, {Right, 190}, heavy},
          {{Left + 68, 190 - 6}, {Left + 124, 190 - 6}, dotted}}},
        // Memo lines 6 mm apart under the day rows: short ones beside the
        // calendars, long ones below, a heavy line at 196 mm.
        {"weekend",
         Canvas021b,
         1 + 2 * row + 1 + 18 + 1,
         {{{Left + 8, 10}, {Left + 8, 82}, thin},
          {{Left, 88}, {Left + 90, 88}, dotted},
          {{Left, 160}, {Left + 90, 160}, dotted},
          {{Left, 166}, {Right, 166}, dotted},
          {{Left, 190}, {Right, 190}, dotted},
          {{Left, 196}, {Right, 196}, heavy}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        c.draw(TestPage(canvas, side), 1);
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), c.lines) << canvas.Dump();
        for (const Ruled& r : dayBlocks) EXPECT_TRUE(LineBetween(canvas, r.from, r.to, r.pen));
        for (const Ruled& r : c.samples) EXPECT_TRUE(LineBetween(canvas, r.from, r.to, r.pen));
    }
}

TEST_F(TwoPageWeekTest, HourLabelsInEveryRowWithOrWithoutItsDay) {
    // Row 0 of 2026: Monday to Wednesday have no day, their rows keep the labels.
    for (auto [draw, rows] : {std::pair{&Canvas021a, 5}, std::pair{&Canvas021b, 2}}) {
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        draw(TestPage(canvas, side), 0);
        for (int r = 0; r < rows; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(StyledText(TextCentredXAt, canvas, "8", {Left + 12, RowTop(r) + 1}, clGray, 8));
            EXPECT_TRUE(StyledText(TextCentredXAt, canvas, "13", {Left + 12, RowTop(r) + 30 + 1}, clGray, 8));
            EXPECT_TRUE(StyledText(TextCentredXAt, canvas, "14", {Left + 40, RowTop(r) + 1}, clGray, 8));
            EXPECT_TRUE(StyledText(TextCentredXAt, canvas, "19", {Left + 40, RowTop(r) + 30 + 1}, clGray, 8));
        }
        EXPECT_EQ(TextsStyled(canvas, clGray, 8).FindTexts("19").size(), static_cast<std::size_t>(rows));
    }
}

struct DayText {
    const char* number;
    const char* weekday;
    int row;
    TColor colour;
};

TEST_F(TwoPageWeekTest, DaysOfTheFirstAndLastWeekInTheirRows) {
    struct Case {
        const char* name;
        void (*draw)(const PageContext&, int);
        int wek;
        std::vector<DayText> days;
        std::vector<int> emptyRows;
    };
    const Case cases[] = {
        {"first weekdays", Canvas021a, 0, {{"1", "木", 3, HolidayColor}, {"2", "金", 4, clBlack}}, {0, 1, 2}},
        {"first weekend", Canvas021b, 0, {{"3", "土", 0, SaturdayColor}, {"4", "日", 1, HolidayColor}}, {}},
        {"last weekdays", Canvas021a, LastRow2026, {{"28", "月", 0, clBlack}, {"31", "木", 3, clBlack}}, {4}},
        {"last weekend", Canvas021b, LastRow2026, {}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        c.draw(TestPage(canvas, side), c.wek);
        for (const DayText& d : c.days) {
            SCOPED_TRACE(d.number);
            EXPECT_TRUE(
                StyledText(TextCentredXAt, canvas, d.number, {Left + 3, RowTop(d.row) + 0.8}, d.colour, 12));
            EXPECT_TRUE(
                StyledText(TextCentredXAt, canvas, d.weekday, {Left + 3, RowTop(d.row) + 6.8}, d.colour, 12));
        }
        for (int row : c.emptyRows)
            EXPECT_TRUE(DayTextsInRow(row).empty()) << "row " << row << "\n" << canvas.Dump();
    }
}

TEST_F(TwoPageWeekTest, WeekdayPageHeadingAndHoliday) {
    DrawWeekdays(0);
    // Headed by the month of the first day of the row, 1 January.
    EXPECT_TRUE(StyledText(TextCentredXAt, canvas, "1", {Left + 8, 3}, clBlack, 12));
    EXPECT_TRUE(StyledText(TextAt, canvas, "睦月", {Left + 14, 3}, clBlack, 12));
    EXPECT_TRUE(StyledText(TextRightAt, canvas, "2026", {Left + 124, 4.2}, clBlack, 10));
    EXPECT_TRUE(StyledText(TextRightAt, canvas, "元日", {Left + 124, RowTop(3) + 0.8}, HolidayColor, 8));
    // A week across two months is headed by its first day's month.
    DrawWeekdays(LastRow2026 - 4);   // 30 November to 6 December
    EXPECT_TRUE(TextAt(canvas, "霜月", {Left + 14, 3}));
    EXPECT_EQ(canvas.FindText("師走"), nullptr);
}

TEST_F(TwoPageWeekTest, WeekendPageNamesTheMonthAndShowsItAndTheNext) {
    struct Calendar {
        double top;
        const char* label;
        const char* name;
        const char* firstDay;
        int column;   // of the 1st in a Sunday-first grid
        TColor colour;
    };
    struct Case {
        const char* name;
        int wek;
        const char* month;
        Calendar calendars[2];
    };
    const Case cases[] = {
        {"January",
         0,
         "睦月",
         {{88, "1", "睦月", "1", 4, HolidayColor}, {128, "2", "如月", "1", 0, HolidayColor}}},
        // December is followed by January of the next year, labelled 1 and
        // named by the table's 13th entry; 1 January 2027 is a Friday.
        {"December",
         LastRow2026,
         "師走",
         {{88, "12", "師走", "1", 2, clBlack}, {128, "1", "睦月", "1", 5, HolidayColor}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawWeekend(c.wek);
        EXPECT_TRUE(StyledText(TextAt, canvas, c.month, {Left + 110, 4.2}, clBlack, 10));
        EXPECT_EQ(canvas.FindText("2026"), nullptr) << "no year on the weekend page";
        for (const Calendar& k : c.calendars) {
            SCOPED_TRACE(k.label);
            // The label 1.5 mm inside and 0.2 mm above the block (size 10:
            // 1 mm a character, 2 mm high); the name 3.5 mm after it and 0.5
            // mm above (size 8: 1.6 mm high).
            const double labelWidth = 1.0 * CodePoints(k.label);
            EXPECT_TRUE(StyledText(TextAt, canvas, k.label, {Left + 92 + 1.5, k.top - 2 - 0.2}, clBlack, 10));
            EXPECT_TRUE(StyledText(TextAt, canvas, k.name, {Left + 92 + labelWidth + 3.5, k.top - 1.6 - 0.5},
                                   clBlack, 8));
            EXPECT_TRUE(StyledText(TextCentredOn, canvas, "日", Cell(k.top, 0, 0), HolidayColor, 7));
            EXPECT_TRUE(StyledText(TextCentredOn, canvas, "土", Cell(k.top, 0, 6), SaturdayColor, 7));
            EXPECT_TRUE(StyledText(TextCentredOn, canvas, k.firstDay, Cell(k.top, 1, k.column), k.colour, 7));
        }
    }
}

TEST_F(TwoPageWeekTest, OnlyTheSmallCalendarsFollowMondayStart) {
    settings.startMonday = true;
    DrawWeekdays(0);
    // The pages stay Monday first: 1 January, a Thursday, in row 3.
    EXPECT_TRUE(TextCentredXAt(canvas, "1", {Left + 3, RowTop(3) + 0.8}));
    DrawWeekend(0);
    EXPECT_TRUE(TextCentredXAt(canvas, "3", {Left + 3, RowTop(0) + 0.8}));
    EXPECT_TRUE(StyledText(TextCentredOn, canvas, "月", Cell(88, 0, 0), clBlack, 7));
    EXPECT_TRUE(StyledText(TextCentredOn, canvas, "土", Cell(88, 0, 5), SaturdayColor, 7));
    EXPECT_TRUE(StyledText(TextCentredOn, canvas, "日", Cell(88, 0, 6), HolidayColor, 7));
    EXPECT_TRUE(StyledText(TextCentredOn, canvas, "1", Cell(88, 1, 3), HolidayColor, 7));
    EXPECT_TRUE(StyledText(TextCentredOn, canvas, "4", Cell(88, 1, 6), HolidayColor, 7));
}

TEST_F(TwoPageWeekTest, EnglishNames) {
    settings.monJE = "E";
    settings.dayJE = "E";
    DrawWeekdays(0);
    EXPECT_TRUE(TextAt(canvas, "January", {Left + 14, 3}));
    EXPECT_TRUE(TextCentredXAt(canvas, "THU", {Left + 3, RowTop(3) + 6.8}));
    DrawWeekend(LastRow2026);
    EXPECT_TRUE(TextAt(canvas, "December", {Left + 110, 4.2}));
    EXPECT_TRUE(TextAt(canvas, "January", {Left + 92 + 1 + 3.5, 128 - 1.6 - 0.5}));
    EXPECT_TRUE(TextCentredOn(canvas, "S", Cell(88, 0, 0)));
    EXPECT_TRUE(TextCentredOn(canvas, "M", Cell(88, 0, 1)));
}

TEST_F(TwoPageWeekTest, RokuyoOnlyWhenAskedFor) {
    const char* names[] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};
    DrawWeekdays(1);
    for (const char* name : names) EXPECT_TRUE(canvas.FindTexts(name).empty()) << name;
    settings.printRokuyo = true;
    DrawWeekdays(1);
    for (int cell = 0; cell < 5; ++cell) {
        const std::string rokuyo = GetRokuyo(calendar.ARWEEKS[1][cell].Day);
        SCOPED_TRACE(rokuyo);
        EXPECT_TRUE(StyledText(TextAt, canvas, rokuyo, {Left + 0.2, RowTop(cell) + 30.8},
                               rokuyo == "大安" ? TaianColor : clGray, 8));
    }
}

TEST_F(TwoPageWeekTest, SideComesFromTheRunsSide) {
    for (const char* run : {"R", ""}) {
        side = run;
        settings.pageLR = "L";
        DrawWeekend(1);
        EXPECT_TRUE(LineBetween(canvas, {12, 10}, {138, 10}, Pen{2})) << run;
    }
}

TEST_F(TwoPageWeekTest, ARowOutsideTheTableDrawsTheEmptyPage) {
    for (int wek : {-1, WeekRows}) {
        DrawWeekdays(wek);
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), 202u);
        for (const DrawOp* op : OpsOfKind(canvas, DrawOp::Text))
            EXPECT_EQ(op->font.Color, clGray) << canvas.Describe(*op);
        DrawWeekend(wek);
        EXPECT_EQ(canvas.FindText("睦月"), nullptr) << "no calendars without a month";
    }
}

TEST_F(TwoPageWeekTest, PreviewShowsWeekRowOne) {
    // Whatever 1 January falls on: in 2023 it is a Sunday alone in row 0.
    for (auto [year, monday] : {std::pair{2026, 5}, std::pair{2023, 2}}) {
        Use(year);
        canvas.ops.clear();
        SetDrawingTools(canvas, settings);
        FindPageType(21)->drawFirst(TestPage(canvas, side));
        EXPECT_TRUE(TextCentredXAt(canvas, std::to_string(monday), {Left + 3, RowTop(0) + 0.8})) << year;
    }
}

}   // namespace
