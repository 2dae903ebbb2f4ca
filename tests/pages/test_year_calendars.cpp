// The two year calendars on a device of 10 pixels per millimetre, 2018
// (1 January a Monday), left offset 3 mm.  Positions are millimetres from
// the printable area's corner: a month box of column n and row m has its
// top-left corner at (3 + 4 + 43 n, 30 + 43 m), its cells are 5 mm square
// and the centre of the first lies 2.5 mm inside.
#include <gtest/gtest.h>

#include <string>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "RecordingCanvas.h"
#include "YearCalendars.h"

namespace {

using Layout = void (*)(const PageContext&);

// Centre of cell (row, column) of the grid of month `month`; row 0 holds the
// weekday headings, rows 1..6 the weeks.
MmPoint CellCentre(int month, int row, int column) {
    return {3 + 4 + 43.0 * (month % 3) + 2.5 + 5 * column, 30 + 43.0 * (month / 3) + 2.5 + 5 * row};
}

class YearCalendarTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2018);
        settings.pageOffsetXL = 3;
        settings.pageOffsetXR = 3;
        SetDrawingTools(canvas, settings);
    }

    // The text centred on a cell, with its colour and size.
    void ExpectCell(std::string_view text, MmPoint centre, TColor colour) const {
        const testing::AssertionResult found = TextCentredOn(canvas, text, centre);
        EXPECT_TRUE(found);
        if (!found) return;
        for (const DrawOp* op : canvas.FindTexts(text)) {
            if (op->x + drawing_expect::Width(*op) / 2 != PxX(canvas, centre.x)) continue;
            if (op->y + drawing_expect::Height(*op) / 2 != PxY(canvas, centre.y)) continue;
            EXPECT_EQ(op->font.Color, colour) << canvas.Describe(*op);
            EXPECT_EQ(op->font.Size, 7) << canvas.Describe(*op);
        }
    }

    RecordingCanvas canvas{10};
};

TEST_F(YearCalendarTest, HeadingCentredOverTheMonths) {
    Canvas001(TestPage(canvas));
    // Centre 3 + 4 + 60 mm.
    EXPECT_TRUE(TextCentredXAt(canvas, "2018 DIARY", {67, 5.5}));
    EXPECT_TRUE(TextCentredXAt(canvas, "平成 30 年", {67, 13.5}));
    EXPECT_EQ(canvas.FindText("2018 DIARY")->font.Size, 18);
    EXPECT_EQ(canvas.FindText("平成 30 年")->font.Size, 14);
    EXPECT_EQ(canvas.Texts().size(), 2u + 12u * (2u + 7u) + 365u);
}

TEST_F(YearCalendarTest, EveryMonthHasItsBoxAtTheColumnAndRowPitch) {
    Canvas001(TestPage(canvas));
    for (int month = 0; month < 12; ++month) {
        const double left = 7 + 43.0 * (month % 3);
        const double top = 30 + 43.0 * (month / 3);
        SCOPED_TRACE("month " + std::to_string(month + 1));
        EXPECT_TRUE(LineBetween(canvas, {left, top}, {left, top + 35}, Pen{1, PenStyle::Solid}));
        EXPECT_TRUE(LineBetween(canvas, {left, top + 35}, {left + 35, top + 35}));
        EXPECT_TRUE(LineBetween(canvas, {left + 35, top + 35}, {left + 35, top}));
        EXPECT_TRUE(LineBetween(canvas, {left + 35, top}, {left, top}));
    }
    EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), 48u);
}

TEST_F(YearCalendarTest, MonthLabelsSitAboveTheBox) {
    Canvas001(TestPage(canvas));
    // The number 0.5 mm inside at size 12 (a character 1.2 mm wide, 2.4 mm
    // high), 0.2 mm above the box; the name 1 mm after the number at size 8
    // (1.6 mm high), 0.5 mm above.
    struct Case {
        const char* number;
        const char* name;
        double left;
        double top;
    };
    const Case cases[] = {
        {"1", "睦月", 7, 30},
        {"11", "霜月", 50, 159},
        {"12", "師走", 93, 159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const double numberWidth = 1.2 * CodePoints(c.number);
        EXPECT_TRUE(TextAt(canvas, c.number, {c.left + 0.5, c.top - 2.4 - 0.2}));
        EXPECT_TRUE(TextAt(canvas, c.name, {c.left + numberWidth + 1, c.top - 1.6 - 0.5}));
    }
}

TEST_F(YearCalendarTest, WeekdayHeadingsAndDayCells) {
    Canvas001(TestPage(canvas));
    struct Case {
        const char* text;
        int month;
        int row;
        int column;
        TColor colour;
    };
    const Case cases[] = {
        {"日", 0, 0, 0, HolidayColor},                              // Sunday heading
        {"月", 0, 0, 1, clBlack},       {"土", 0, 0, 6, clBlack},   // Saturdays are not coloured on this page
        {"1", 0, 1, 1, HolidayColor},                               // New Year's Day, a Monday
        {"7", 0, 2, 0, HolidayColor},                               // a Sunday
        {"13", 0, 2, 6, clBlack},                                   // a Saturday
        {"8", 0, 2, 1, HolidayColor},                               // Coming of Age Day, second Monday
        {"30", 11, 6, 0, HolidayColor},   // December starts on a Saturday: six week rows
        {"31", 11, 6, 1, clBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectCell(c.text, CellCentre(c.month, c.row, c.column), c.colour);
    }
}

TEST_F(YearCalendarTest, EmptyCellsDrawNothing) {
    Canvas001(TestPage(canvas));
    // Row 1, column 0 of January (the Sunday before 1 January) stays empty.
    const MmPoint empty = CellCentre(0, 1, 0);
    for (const DrawOp& op : canvas.ops)
        EXPECT_FALSE(op.kind == DrawOp::Text &&
                     op.y + drawing_expect::Height(op) / 2 == PxY(canvas, empty.y) &&
                     op.x + drawing_expect::Width(op) / 2 == PxX(canvas, empty.x))
            << canvas.Describe(op);
}

TEST_F(YearCalendarTest, RightPageAndOtherSideValuesShiftByTheHoleMargin) {
    for (const char* side : {"R", "X"}) {
        SCOPED_TRACE(side);
        settings.pageLR = side;
        canvas.ops.clear();
        Canvas001(TestPage(canvas));
        EXPECT_TRUE(TextCentredXAt(canvas, "2018 DIARY", {77, 5.5}));
        EXPECT_TRUE(LineBetween(canvas, {17, 30}, {17, 65}));
    }
}

TEST_F(YearCalendarTest, MondayStartPutsSundayLast) {
    settings.startMonday = true;
    Canvas001(TestPage(canvas));
    ExpectCell("月", CellCentre(0, 0, 0), clBlack);
    ExpectCell("日", CellCentre(0, 0, 6), HolidayColor);
    ExpectCell("1", CellCentre(0, 1, 0), HolidayColor);
}

TEST_F(YearCalendarTest, EnglishNames) {
    settings.monJE = "E";
    settings.dayJE = "E";
    Canvas001(TestPage(canvas));
    EXPECT_TRUE(TextAt(canvas, "January", {9.2, 27.9}));
    EXPECT_TRUE(TextAt(canvas, "December", {93 + 2.4 + 1, 159 - 1.6 - 0.5}));
    ExpectCell("S", CellCentre(0, 0, 0), HolidayColor);
    ExpectCell("M", CellCentre(0, 0, 1), clBlack);
    settings.startMonday = true;
    canvas.ops.clear();
    Canvas001(TestPage(canvas));
    ExpectCell("M", CellCentre(0, 0, 0), clBlack);
    ExpectCell("S", CellCentre(0, 0, 6), HolidayColor);
}

TEST_F(YearCalendarTest, SecondDesignHasBarsNoBoxesAndColoursSaturdays) {
    Canvas002(TestPage(canvas));
    EXPECT_TRUE(OpsOfKind(canvas, DrawOp::Line).empty()) << canvas.Dump();
    EXPECT_TRUE(OpsOfKind(canvas, DrawOp::Move).empty()) << canvas.Dump();
    const std::vector<const DrawOp*> bars = OpsOfKind(canvas, DrawOp::Fill);
    ASSERT_EQ(bars.size(), 2u) << canvas.Dump();
    const double barTops[] = {20, 196};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(canvas.Describe(*bars[i]));
        EXPECT_EQ(bars[i]->brush.Color, 0x00B0B0B0u);
        EXPECT_EQ(bars[i]->rect.Left, PxX(canvas, 7));
        EXPECT_EQ(bars[i]->rect.Right, PxX(canvas, 125));
        EXPECT_EQ(bars[i]->rect.Top, PxY(canvas, barTops[i]));
        EXPECT_EQ(bars[i]->rect.Bottom, PxY(canvas, barTops[i] + 2));
    }
    EXPECT_EQ(canvas.Brush.Color, clWhite);

    ExpectCell("土", CellCentre(0, 0, 6), SaturdayColor);
    ExpectCell("13", CellCentre(0, 2, 6), SaturdayColor);
    ExpectCell("1", CellCentre(0, 1, 1), HolidayColor);
    // 3 November 2018, Culture Day, falls on a Saturday: holiday colour wins.
    ExpectCell("3", CellCentre(10, 1, 6), HolidayColor);
}

TEST_F(YearCalendarTest, SecondDesignMondayStartColoursColumnFive) {
    settings.startMonday = true;
    Canvas002(TestPage(canvas));
    ExpectCell("土", CellCentre(0, 0, 5), SaturdayColor);
    ExpectCell("日", CellCentre(0, 0, 6), HolidayColor);
}

TEST_F(YearCalendarTest, SixWeekRowMonthOnAScaledDevice) {
    // A printable area of 139 mm over 3307 pixels; 2017 starts on a Sunday
    // and its July (1st a Saturday, 31 days) needs six week rows.  Each term
    // is truncated on its own: left Trunc(4 x 23.79) = 95, cell centre
    // Trunc(2.5 x 23.79) + Trunc(5 x 23.79) = 59 + 118; top 300 + 860 + 25
    // + 300 at 10 pixels per millimetre down.
    UseDrawingTestState(2017);
    RecordingCanvas device;
    device.SetDeviceCaps(139, 210, 3307, 2100);
    SetDrawingTools(device, settings);
    Canvas001(TestPage(device));
    const int cx = 95 + 59 + 118;
    const int cy = 1160 + 25 + 300;
    bool found = false;
    for (const DrawOp* op : device.FindTexts("31"))
        if (op->x == cx - 7 && op->y == cy - 7) found = true;
    EXPECT_TRUE(found) << device.Dump();
}

// 2027 (1 January a Friday) under both rules: the era under the heading,
// 23 February (a Tuesday, week row 4) and 23 December (a Thursday, week
// row 4) of the first design.
TEST_F(YearCalendarTest, ChosenRulesGiveTheHolidaysAndTheEra) {
    struct Case {
        CalendarRules rules;
        const char* era;
        TColor february23, december23;
    };
    const Case cases[] = {
        {CalendarRules::Current, "令和 9 年", HolidayColor, clBlack},
        {CalendarRules::Fixed2018, "新元号 9 年", clBlack, HolidayColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        calendarRules = c.rules;
        calendar.ThisYear = 2027;
        MakeCalendar();
        canvas.ops.clear();
        Canvas001(TestPage(canvas));
        EXPECT_TRUE(TextCentredXAt(canvas, c.era, {67, 13.5}));
        ExpectCell("23", CellCentre(1, 4, 2), c.february23);
        ExpectCell("23", CellCentre(11, 4, 4), c.december23);
    }
    calendarRules = CalendarRules::Current;
}

}   // namespace
