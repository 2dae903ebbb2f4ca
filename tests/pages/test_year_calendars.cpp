// The two year calendars on a device of 10 pixels per millimetre, 2018
// (1 January a Monday).  Recording metrics: a character is Font.Size pixels
// wide and a line 2 x Font.Size high, so a size-7 day "1" centred on (cx, cy)
// starts at (cx - 3, cy - 7).
#include <gtest/gtest.h>

#include <string>

#include "DrawingTestState.h"
#include "RecordingCanvas.h"
#include "YearCalendars.h"

namespace {

using Layout = void (*)(Canvas&);

class YearCalendarTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2018);
        pageOffsetXL = 3;
        pageOffsetXR = 3;
        SetPrintValues(canvas);
    }

    // The text drawn with its top-left corner at (x, y).
    const DrawOp& TextAt(int x, int y) const {
        for (const DrawOp& op : canvas.ops)
            if (op.kind == DrawOp::Text && op.x == x && op.y == y) return op;
        ADD_FAILURE() << "no text at (" << x << ", " << y << ")";
        static const DrawOp none;
        return none;
    }

    // The operations from the first MoveTo on: the first month's box.
    std::vector<DrawOp> FromFirstMove() const {
        auto it = canvas.ops.begin();
        while (it != canvas.ops.end() && it->kind != DrawOp::Move) ++it;
        return std::vector<DrawOp>(it, canvas.ops.end());
    }

    RecordingCanvas canvas{10};
};

TEST_F(YearCalendarTest, HeadingCentredOverTheMonths) {
    Canvas001(canvas);
    // Centre 3 + 4 + 60 mm = 670 px; "2018 DIARY" is 10 x 18 wide.
    const DrawOp& year = TextAt(670 - 90, 55);
    EXPECT_EQ(year.text, "2018 DIARY");
    EXPECT_EQ(year.font.Size, 18);
    // "平成 30 年" is 7 characters x 14.
    const DrawOp& era = TextAt(670 - 49, 135);
    EXPECT_EQ(era.text, "平成 30 年");
    EXPECT_EQ(era.font.Size, 14);
    EXPECT_EQ(canvas.Texts().size(), 2u + 12u * (2u + 7u) + 365u);
}

TEST_F(YearCalendarTest, JanuaryBoxLabelsHeadingsAndDays) {
    Canvas001(canvas);
    // January's box: left 3 + 4 mm, top 30 mm, 35 mm square.
    const std::vector<DrawOp> box = FromFirstMove();
    ASSERT_GE(box.size(), 5u);
    EXPECT_EQ(box[0].x, 70);
    EXPECT_EQ(box[0].y, 300);
    EXPECT_EQ(box[2].x, 420);
    EXPECT_EQ(box[2].y, 650);

    const DrawOp& number = TextAt(75, 300 - 24 - 2);
    EXPECT_EQ(number.text, "1");
    EXPECT_EQ(number.font.Size, 12);
    const DrawOp& name = TextAt(70 + 12 + 10, 300 - 16 - 5);
    EXPECT_EQ(name.text, "睦月");
    EXPECT_EQ(name.font.Size, 8);

    const DrawOp& sunday = TextAt(95 - 3, 325 - 7);
    EXPECT_EQ(sunday.text, "日");
    EXPECT_EQ(sunday.font.Color, HolidayColor);
    const DrawOp& saturday = TextAt(395 - 3, 325 - 7);
    EXPECT_EQ(saturday.text, "土");
    EXPECT_EQ(saturday.font.Color, clBlack);

    // 1 January (Monday, New Year's Day) in row 0, column 1.
    const DrawOp& newYear = TextAt(145 - 3, 375 - 7);
    EXPECT_EQ(newYear.text, "1");
    EXPECT_EQ(newYear.font.Size, 7);
    EXPECT_EQ(newYear.font.Color, HolidayColor);
    // 13 January, a Saturday, in row 1, column 6; black on this page.
    const DrawOp& thirteenth = TextAt(395 - 7, 425 - 7);
    EXPECT_EQ(thirteenth.text, "13");
    EXPECT_EQ(thirteenth.font.Color, clBlack);
}

TEST_F(YearCalendarTest, MonthBoxesFollowTheColumnAndRowPitch) {
    Canvas001(canvas);
    // November: box column 1, row 3; "11" is 24 wide at size 12.
    const int left = 30 + 40 + 430;
    const int top = 300 + 1290;
    EXPECT_EQ(TextAt(left + 5, top - 26).text, "11");
    EXPECT_EQ(TextAt(left + 24 + 10, top - 21).text, "霜月");
    // December 2018 starts on a Saturday and its 30th and 31st fill row 5.
    const int decLeft = 30 + 40 + 860;
    EXPECT_EQ(TextAt(decLeft + 25 - 7, top + 25 + 300 - 7).text, "30");
    EXPECT_EQ(TextAt(decLeft + 25 + 50 - 7, top + 25 + 300 - 7).text, "31");
}

TEST_F(YearCalendarTest, EmptyCellsDrawNothing) {
    Canvas001(canvas);
    // Row 0, column 0 of January (a Sunday before 1 January) stays empty.
    for (const DrawOp& op : canvas.ops)
        EXPECT_FALSE(op.kind == DrawOp::Text && op.x == 95 - 3 && op.y == 375 - 7) << op.text;
}

TEST_F(YearCalendarTest, RightPageAndOtherSideValuesShiftByTheHoleMargin) {
    for (const char* side : {"R", "X"}) {
        pageLR = side;
        canvas.ops.clear();
        Canvas001(canvas);
        EXPECT_EQ(TextAt(770 - 90, 55).text, "2018 DIARY") << side;
        ASSERT_FALSE(FromFirstMove().empty());
        EXPECT_EQ(FromFirstMove()[0].x, 170) << side;
    }
}

TEST_F(YearCalendarTest, MondayStartPutsSundayLast) {
    startMonday = true;
    Canvas001(canvas);
    const DrawOp& monday = TextAt(95 - 3, 325 - 7);
    EXPECT_EQ(monday.text, "月");
    EXPECT_EQ(monday.font.Color, clBlack);
    const DrawOp& sunday = TextAt(395 - 3, 325 - 7);
    EXPECT_EQ(sunday.text, "日");
    EXPECT_EQ(sunday.font.Color, HolidayColor);
    // 1 January, a Monday, moves to column 0.
    EXPECT_EQ(TextAt(95 - 3, 375 - 7).text, "1");
}

TEST_F(YearCalendarTest, EnglishNames) {
    monJE = "E";
    dayJE = "E";
    Canvas001(canvas);
    EXPECT_EQ(TextAt(92, 279).text, "January");
    EXPECT_EQ(TextAt(95 - 3, 318).text, "S");
    EXPECT_EQ(TextAt(145 - 3, 318).text, "M");
    startMonday = true;
    canvas.ops.clear();
    Canvas001(canvas);
    EXPECT_EQ(TextAt(95 - 3, 318).text, "M");
    EXPECT_EQ(TextAt(395 - 3, 318).text, "S");
}

TEST_F(YearCalendarTest, SecondDesignHasBarsNoBoxesAndColoursSaturdays) {
    Canvas002(canvas);
    for (const DrawOp& op : canvas.ops)
        EXPECT_TRUE(op.kind == DrawOp::Text || op.kind == DrawOp::Fill);
    std::vector<DrawOp> bars;
    for (const DrawOp& op : canvas.ops)
        if (op.kind == DrawOp::Fill) bars.push_back(op);
    ASSERT_EQ(bars.size(), 2u);
    for (const DrawOp& bar : bars) {
        EXPECT_EQ(bar.brush.Color, 0x00B0B0B0u);
        EXPECT_EQ(bar.rect.Left, 70);
        EXPECT_EQ(bar.rect.Right, 1250);
    }
    EXPECT_EQ(bars[0].rect.Top, 200);
    EXPECT_EQ(bars[0].rect.Bottom, 220);
    EXPECT_EQ(bars[1].rect.Top, 1960);
    EXPECT_EQ(bars[1].rect.Bottom, 1980);
    EXPECT_EQ(canvas.Brush.Color, clWhite);

    EXPECT_EQ(TextAt(395 - 3, 325 - 7).font.Color, SaturdayColor);       // 土 heading
    EXPECT_EQ(TextAt(395 - 7, 425 - 7).font.Color, SaturdayColor);       // 13 January
    EXPECT_EQ(TextAt(145 - 3, 375 - 7).font.Color, HolidayColor);        // 1 January
    // 3 November 2018, Culture Day, falls on a Saturday: holiday colour wins.
    const DrawOp& culture = TextAt(500 + 25 + 300 - 3, 1590 + 25 + 50 - 7);
    EXPECT_EQ(culture.text, "3");
    EXPECT_EQ(culture.font.Color, HolidayColor);
}

TEST_F(YearCalendarTest, SecondDesignMondayStartColoursColumnFive) {
    startMonday = true;
    Canvas002(canvas);
    const DrawOp& saturday = TextAt(345 - 3, 325 - 7);
    EXPECT_EQ(saturday.text, "土");
    EXPECT_EQ(saturday.font.Color, SaturdayColor);
    EXPECT_EQ(TextAt(395 - 3, 325 - 7).font.Color, HolidayColor);
}

TEST_F(YearCalendarTest, SixWeekRowMonthOnAScaledDevice) {
    // A printable area of 139 mm over 3307 pixels; 2017 starts on a Sunday
    // and its July (1st a Saturday, 31 days) needs six week rows.
    UseDrawingTestState(2017);
    RecordingCanvas device;
    device.SetDeviceCaps(139, 210, 3307, 2100);
    SetPrintValues(device);
    Canvas001(device);
    // July: box column 0, row 2.  Left Trunc(4 x 23.79) = 95, cell centre
    // 59 + 1 x 118 (Trunc(2.5 x 23.79), Trunc(5 x 23.79)); top 300 + 860.
    const int cx = 95 + 59 + 118;
    const int cy = 1160 + 25 + 300;
    bool found = false;
    for (const DrawOp& op : device.ops)
        if (op.kind == DrawOp::Text && op.text == "31" && op.x == cx - 7 && op.y == cy - 7)
            found = true;
    EXPECT_TRUE(found);
}

// 2027 (1 January a Friday) under both rules: the era under the heading,
// and 23 February (Tuesday; row 3, column 2 of the February box) and
// 23 December (Thursday; row 3, column 4 of the December box) of the first
// design.  Both day numbers are two characters of 7 pixels.
TEST_F(YearCalendarTest, ChosenRulesGiveTheHolidaysAndTheEra) {
    struct Case {
        CalendarRules rules;
        const char* era;   // 6 or 7 characters of 14 pixels, centred on 670
        int eraLeft;
        TColor february23, december23;
    };
    const Case cases[] = {
        {CalendarRules::Current, "令和 9 年", 670 - 42, HolidayColor, clBlack},
        {CalendarRules::Fixed2018, "新元号 9 年", 670 - 49, clBlack, HolidayColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        calendarRules = c.rules;
        ThisYear = 2027;
        MakeCalendar();
        canvas.ops.clear();
        Canvas001(canvas);
        EXPECT_EQ(TextAt(c.eraLeft, 135).text, c.era);
        const DrawOp& february23 = TextAt(500 + 25 + 2 * 50 - 7, 300 + 75 + 3 * 50 - 7);
        EXPECT_EQ(february23.text, "23");
        EXPECT_EQ(february23.font.Color, c.february23);
        const DrawOp& december23 = TextAt(930 + 25 + 4 * 50 - 7, 1590 + 75 + 3 * 50 - 7);
        EXPECT_EQ(december23.text, "23");
        EXPECT_EQ(december23.font.Color, c.december23);
    }
    calendarRules = CalendarRules::Current;
}

}  // namespace
