// Sheets of a planner year that starts after January, on a device of 10
// pixels per millimetre, left pages without offsets: the year calendars show
// the twelve months from the start month with their own numbers, names and
// years, and the monthly, block, six-month and weekly sheets name each
// month's own year; holidays on both sides of the year boundary are those of
// each day's own year.  April 2027 starts on a Thursday, 1 January 2028 is a
// Saturday, 2028 is a leap year.
#include <gtest/gtest.h>

#include <string>

#include "BlockSchedules.h"
#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "MonthlySchedules.h"
#include "RecordingCanvas.h"
#include "TwoPageWeek.h"
#include "WeeklySchedules.h"
#include "YearCalendars.h"

namespace {

using Draw = void (*)(Canvas&);

// Centre of cell (row, column) of the year calendar's box of month position
// `month`; row 0 holds the weekday headings.
MmPoint CellCentre(int month, int row, int column) {
    return {4 + 43.0 * (month % 3) + 2.5 + 5 * column, 30 + 43.0 * (month / 3) + 2.5 + 5 * row};
}

struct SheetCase {
    const char* what;
    int startMonth;
    Draw draw;
    const char* text;
    Place place;
    MmPoint at;
    Ink ink;
};

class StartMonthSheetTest : public testing::Test {
protected:
    void Use(int startMonth, CalendarRules rules = CalendarRules::Current) {
        UseDrawingTestState(2027, "L", startMonth);
        calendarRules = rules;
        MakeCalendar();
        SetDrawingTools(canvas, settings);
        canvas.ops.clear();
    }
    void TearDown() override { UseDrawingTestState(); }

    void Expect(const SheetCase& c) {
        SCOPED_TRACE(std::string(c.what) + " from month " + std::to_string(c.startMonth));
        Use(c.startMonth);
        c.draw(canvas);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }

    RecordingCanvas canvas{10};
};

constexpr Draw YearCalendar1 = [](Canvas& c) { Canvas001(TestPage(c)); };
constexpr Draw YearCalendar2 = [](Canvas& c) { Canvas002(TestPage(c)); };

TEST_F(StartMonthSheetTest, YearCalendarsShowTheTwelveMonthsFromTheStartMonth) {
    const TColor black = clBlack;
    // The heading centred 64 mm from the edge; a month's number 0.5 mm inside
    // its box and 0.2 mm above it (size 12: 2.4 mm high, 1.2 mm a digit), its
    // name 1 mm after the number, 0.5 mm above (size 8: 1.6 mm high).
    const SheetCase cases[] = {
        {"heading", 4, YearCalendar1, "2027.4 – 2028.3 DIARY", Place::CentredX, {64, 5.5}, {18, black}},
        {"era years", 4, YearCalendar1, "令和 9 年 – 令和 10 年", Place::CentredX, {64, 13.5}, {14, black}},
        {"heading, boxless",
         4,
         YearCalendar2,
         "2027.4 – 2028.3 DIARY",
         Place::CentredX,
         {64, 5.5},
         {18, black}},
        {"first month", 4, YearCalendar1, "4", Place::TopLeft, {4.5, 27.4}, {12, black}},
        {"its name", 4, YearCalendar1, "卯月", Place::TopLeft, {6.2, 27.9}, {8, black}},
        {"January, tenth box", 4, YearCalendar1, "1", Place::TopLeft, {4.5, 156.4}, {12, black}},
        {"its name", 4, YearCalendar1, "睦月", Place::TopLeft, {6.2, 156.9}, {8, black}},
        {"last month", 4, YearCalendar1, "3", Place::TopLeft, {90.5, 156.4}, {12, black}},
        {"its name", 4, YearCalendar1, "彌生", Place::TopLeft, {92.2, 156.9}, {8, black}},
        // 昭和の日 2027, a Thursday in April's fifth week; 元日 2028, a
        // Saturday; 春分の日 2028 on Monday 20 March.
        // clang-format off
        {"holiday of the first year", 4, YearCalendar1, "29", Place::Centred, CellCentre(0, 5, 4), {7, HolidayColor}},
        {"holiday of the next year", 4, YearCalendar1, "1", Place::Centred, CellCentre(9, 1, 6), {7, HolidayColor}},
        {"equinox of the next year", 4, YearCalendar1, "20", Place::Centred, CellCentre(11, 4, 1), {7, HolidayColor}},
        {"heading from October", 10, YearCalendar1, "2027.10 – 2028.9 DIARY", Place::CentredX, {64, 5.5}, {18, black}},
        // clang-format on
        {"first month", 10, YearCalendar1, "10", Place::TopLeft, {4.5, 27.4}, {12, black}},
        {"its name", 10, YearCalendar1, "神無月", Place::TopLeft, {7.4, 27.9}, {8, black}},
        {"heading from December",
         12,
         YearCalendar1,
         "2027.12 – 2028.11 DIARY",
         Place::CentredX,
         {64, 5.5},
         {18, black}},
        {"first month", 12, YearCalendar1, "12", Place::TopLeft, {4.5, 27.4}, {12, black}},
        {"January, second box", 12, YearCalendar1, "睦月", Place::TopLeft, {49.2, 27.9}, {8, black}},
        {"元日 in the second box",
         12,
         YearCalendar1,
         "1",
         Place::Centred,
         CellCentre(1, 1, 6),
         {7, HolidayColor}},
    };
    for (const SheetCase& c : cases) Expect(c);
}

TEST_F(StartMonthSheetTest, YearCalendarBoxesHoldTheirMonthsDays) {
    // Every box holds exactly the days of its month: 30 in April, 29 in
    // February of the leap year 2028.
    Use(4);
    Canvas001(TestPage(canvas));
    EXPECT_EQ(canvas.Texts().size(), 2u + 12u * (2u + 7u) + 366u);
    // 23 December 2027 is a Thursday: no holiday under the law of 2027,
    // the Emperor's Birthday under the rules of 2018.
    const MmPoint december23 = CellCentre(8, 4, 4);
    for (const auto& [rules, colour] : {std::pair{CalendarRules::Current, TColor{clBlack}},
                                        std::pair{CalendarRules::Fixed2018, TColor{HolidayColor}}}) {
        Use(4, rules);
        Canvas001(TestPage(canvas));
        EXPECT_TRUE(TextCentredOn(canvas, "23", december23, Ink{7, colour}));
    }
}

TEST_F(StartMonthSheetTest, MonthSheetsNameTheirMonthsOwnYear) {
    const TColor black = clBlack;
    // Month position 9 of an April start is January 2028.
    const SheetCase cases[] = {
        // clang-format off
        {"month on one sheet", 4, [](Canvas& c) { Canvas004(TestPage(c), 9); }, "睦月", Place::TopLeft, {16, 3.5}, {12, black}},
        {"its year", 4, [](Canvas& c) { Canvas004(TestPage(c), 9); }, "2028", Place::Right, {126, 4.2}, {10, black}},
        {"first month's year", 4, [](Canvas& c) { Canvas004(TestPage(c), 0); }, "2027", Place::Right, {126, 4.2}, {10, black}},
        {"its name", 4, [](Canvas& c) { Canvas004(TestPage(c), 0); }, "卯月", Place::TopLeft, {16, 3.5}, {12, black}},
        {"second half", 4, [](Canvas& c) { Canvas003(TestPage(c), 9, 16); }, "2028", Place::Right, {126, 0.2}, {10, black}},
        {"second half's name", 4, [](Canvas& c) { Canvas003(TestPage(c), 9, 16); }, "睦月", Place::Right, {126, 4}, {10, black}},
        {"元日 on the first half", 4, [](Canvas& c) { Canvas003(TestPage(c), 9, 0); }, "元日", Place::Right, {128, 11}, {8, HolidayColor}},
        {"block month", 4, [](Canvas& c) { Canvas012(TestPage(c), 9); }, "2028", Place::Right, {126, 3}, {10, black}},
        {"block name", 4, [](Canvas& c) { Canvas012(TestPage(c), 9); }, "睦月", Place::TopLeft, {16, 3.3}, {12, black}},
        {"facing block", 4, [](Canvas& c) { Canvas018b(TestPage(c), 9); }, "2028", Place::Right, {126, 7.6}, {11, black}},
        {"facing block name", 4, [](Canvas& c) { Canvas018a(TestPage(c), 9); }, "睦月", Place::TopLeft, {16, 3.3}, {12, black}},
        // The six-month sheets: April to September, October to March.
        {"first half-year", 4, [](Canvas& c) { Canvas013(TestPage(c), 0); }, "2027", Place::TopLeft, {4, 0}, {8, black}},
        {"its first month", 4, [](Canvas& c) { Canvas013(TestPage(c), 0); }, "４月", Place::TopLeft, {4, 4.5}, {8, black}},
        {"second half-year", 4, [](Canvas& c) { Canvas013(TestPage(c), 6); }, "2027 – 2028", Place::TopLeft, {4, 0}, {8, black}},
        {"its first month", 4, [](Canvas& c) { Canvas013(TestPage(c), 6); }, "10月", Place::TopLeft, {4, 4.5}, {8, black}},
        {"its last month", 4, [](Canvas& c) { Canvas013(TestPage(c), 6); }, "３月", Place::TopLeft, {109, 4.5}, {8, black}},
        {"from October, first half", 10, [](Canvas& c) { Canvas013(TestPage(c), 0); }, "2027 – 2028", Place::TopLeft, {4, 0}, {8, black}},
        {"from October, second half", 10, [](Canvas& c) { Canvas013(TestPage(c), 6); }, "2028", Place::TopLeft, {4, 0}, {8, black}},
        // clang-format on
    };
    for (const SheetCase& c : cases) Expect(c);
}

TEST_F(StartMonthSheetTest, ASecondHalfYearInTheFirstYearCarriesNoYear) {
    Use(1);
    Canvas013(TestPage(canvas), 6);
    EXPECT_EQ(canvas.FindText("2027"), nullptr) << canvas.Dump();
    EXPECT_TRUE(TextAt(canvas, "７月", {4, 4.5}));
}

// Weekly sheets across the year boundary: each headed by its first day's
// month and year; the week on two pages shows the small calendars of its
// month and the next, the month after the planner year included.
TEST_F(StartMonthSheetTest, WeeklySheetsAcrossTheYearBoundary) {
    const TColor black = clBlack;
    // Sunday 2 January 2028 is day 276 of an April start; its week is
    // row 39 of the Monday-first week table (1 April 2027 a Thursday).
    // Monday 27 March 2028 begins row 52, the last.
    const SheetCase cases[] = {
        // clang-format off
        {"week page", 4, [](Canvas& c) { Canvas009(TestPage(c, "L", 276)); }, "睦月", Place::TopLeft, {16, 3}, {12, black}},
        {"its year", 4, [](Canvas& c) { Canvas009(TestPage(c, "L", 276)); }, "2028", Place::Right, {126, 4.2}, {10, black}},
        {"its first day, a Sunday", 4, [](Canvas& c) { Canvas009(TestPage(c, "L", 276)); }, "2", Place::CentredX, {5, 11.5}, {12, HolidayColor}},
        {"weekday page", 4, [](Canvas& c) { Canvas021a(TestPage(c), 39); }, "2027", Place::Right, {126, 4.2}, {10, black}},
        {"元日 on the weekend page", 4, [](Canvas& c) { Canvas021b(TestPage(c), 39); }, "元日", Place::Right, {126, 10.8}, {8, HolidayColor}},
        {"week's month calendar", 4, [](Canvas& c) { Canvas021b(TestPage(c), 52); }, "彌生", Place::TopLeft, {98.5, 85.9}, {8, black}},
        {"the month after the year", 4, [](Canvas& c) { Canvas021b(TestPage(c), 52); }, "4", Place::TopLeft, {95.5, 125.8}, {10, black}},
        {"its name", 4, [](Canvas& c) { Canvas021b(TestPage(c), 52); }, "卯月", Place::TopLeft, {98.5, 125.9}, {8, black}},
        // clang-format on
    };
    for (const SheetCase& c : cases) Expect(c);
}

}   // namespace
