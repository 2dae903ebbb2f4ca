// The monthly schedules on a device of 10 pixels per millimetre, 2023, left
// pages without offsets: the page origin lies 2 mm from the printable
// area's left edge, so a position of x mm on the sheet is x + 2 here.
// 2023 has New Year's Day on a Sunday (with its substitute holiday on the
// 2nd), 昭和の日 on a Saturday, a common February and a 30-day April.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MonthlySchedules.h"
#include "PrintSettings.h"
#include "ScheduleSheetTest.h"

namespace {

constexpr Draw JanuaryFirstHalf = [](const PageContext& c) { Canvas003(c, 0, 0); };
constexpr Draw JanuarySecondHalf = [](const PageContext& c) { Canvas003(c, 0, 16); };
constexpr Draw FebruarySecondHalf = [](const PageContext& c) { Canvas003(c, 1, 16); };
constexpr Draw January = [](const PageContext& c) { Canvas004(c, 0); };
constexpr Draw April = [](const PageContext& c) { Canvas004(c, 3); };

bool IsRokuyo(const std::string& text) {
    return std::find(std::begin(Rokuyo), std::end(Rokuyo), text) != std::end(Rokuyo);
}

class MonthlyScheduleTest : public ScheduleSheetTest {
protected:
    MonthlyScheduleTest() : ScheduleSheetTest(2023) {}

    int RokuyoTexts() const {
        const std::vector<DrawOp> texts = canvas.Texts();
        return static_cast<int>(
            std::count_if(texts.begin(), texts.end(), [](const DrawOp& op) { return IsRokuyo(op.text); }));
    }
};

TEST_F(MonthlyScheduleTest, Rules) {
    constexpr PenStyle solid = PenStyle::Solid;
    constexpr PenStyle dotted = PenStyle::Dot;
    const RuleCase cases[] = {
        // 16 rows of 12 mm from y 10 to 202, heavy at both ends; the dotted
        // line after the day number, the solid one after the weekday.
        {"half month top", JanuaryFirstHalf, {2, 10}, {128, 10}, Pen{2, solid}, 19},
        {"half month first row", JanuaryFirstHalf, {2, 22}, {128, 22}, Pen{1, solid}, 19},
        {"half month last row", JanuaryFirstHalf, {2, 190}, {128, 190}, Pen{1, solid}, 19},
        {"half month bottom", JanuaryFirstHalf, {2, 202}, {128, 202}, Pen{2, solid}, 19},
        {"half month dotted", JanuaryFirstHalf, {10, 10}, {10, 202}, Pen{1, dotted}, 19},
        {"half month solid", JanuaryFirstHalf, {18, 10}, {18, 202}, Pen{1, solid}, 19},
        {"second sheet, same rules", FebruarySecondHalf, {2, 190}, {128, 190}, Pen{1, solid}, 19},
        // 31 rows of 6 mm from y 10 to 196.
        {"month top", January, {2, 10}, {128, 10}, Pen{2, solid}, 34},
        {"month first row", January, {2, 16}, {128, 16}, Pen{1, solid}, 34},
        {"month last row", January, {2, 190}, {128, 190}, Pen{1, solid}, 34},
        {"month bottom", January, {2, 196}, {128, 196}, Pen{2, solid}, 34},
        {"month dotted", January, {9, 10}, {9, 196}, Pen{1, dotted}, 34},
        {"month solid", January, {17, 10}, {17, 196}, Pen{1, solid}, 34},
        {"30-day month keeps its last row", April, {2, 190}, {128, 190}, Pen{1, solid}, 34},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFresh(c.draw);
        EXPECT_TRUE(LineBetween(canvas, c.from, c.to, c.pen));
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), c.lines) << canvas.Dump();
        EXPECT_EQ(canvas.Pen.Width, 1);
        EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
    }
}

TEST_F(MonthlyScheduleTest, HeadingsAndDays) {
    constexpr TColor black = clBlack;
    constexpr TColor holiday = HolidayColor;
    using enum Place;
    const TextCase cases[] = {
        // First sheet: number centred on 8, name at 14.  Row j's top is
        // 10 + 12 j; number centred on 3, weekday at 10, holiday name at
        // the right end of the rules.
        {"month number", JanuaryFirstHalf, "1", CentredX, {10, 3}, {12, black}},
        {"month name", JanuaryFirstHalf, "睦月", TopLeft, {16, 3.5}, {12, black}},
        {"holiday on a Sunday", JanuaryFirstHalf, "1", CentredX, {5, 12.4}, {12, holiday}},
        {"its weekday", JanuaryFirstHalf, "日", TopLeft, {12, 12.7}, {11, holiday}},
        {"its name", JanuaryFirstHalf, "元日", Right, {128, 11}, {8, holiday}},
        {"substitute holiday", JanuaryFirstHalf, "2", CentredX, {5, 24.4}, {12, holiday}},
        {"its weekday", JanuaryFirstHalf, "月", TopLeft, {12, 24.7}, {11, holiday}},
        {"its name", JanuaryFirstHalf, "振替休日", Right, {128, 23}, {8, holiday}},
        {"Saturday stays black", JanuaryFirstHalf, "7", CentredX, {5, 84.4}, {12, black}},
        {"its weekday", JanuaryFirstHalf, "土", TopLeft, {12, 84.7}, {11, black}},
        {"sixteenth in the last row", JanuaryFirstHalf, "16", CentredX, {5, 192.4}, {12, black}},
        // Second sheet: year and name at the right end, days from the 17th.
        {"year", JanuarySecondHalf, "2023", Right, {126, 0.2}, {10, black}},
        {"name", JanuarySecondHalf, "睦月", Right, {126, 4}, {10, black}},
        {"17th in row 0", JanuarySecondHalf, "17", CentredX, {5, 12.4}, {12, black}},
        {"its weekday", JanuarySecondHalf, "火", TopLeft, {12, 12.7}, {11, black}},
        {"31st in row 14", JanuarySecondHalf, "31", CentredX, {5, 180.4}, {12, black}},
        {"February's 17th", FebruarySecondHalf, "17", CentredX, {5, 12.4}, {12, black}},
        {"February's 28th in row 11", FebruarySecondHalf, "28", CentredX, {5, 144.4}, {12, black}},
        {"February's name", FebruarySecondHalf, "如月", Right, {126, 4}, {10, black}},
        // Whole month: rows of 6 mm, smaller texts, the year at the right.
        {"month number", January, "1", CentredX, {10, 3}, {12, black}},
        {"month name", January, "睦月", TopLeft, {16, 3.5}, {12, black}},
        {"year", January, "2023", Right, {126, 4.2}, {10, black}},
        {"holiday on a Sunday", January, "1", CentredX, {5, 11}, {8, holiday}},
        {"its weekday", January, "日", TopLeft, {12, 11.5}, {7, holiday}},
        {"its name", January, "元日", Right, {128, 10.4}, {6, holiday}},
        {"Saturday stays black", January, "7", CentredX, {5, 47}, {8, black}},
        {"its weekday", January, "土", TopLeft, {12, 47.5}, {7, black}},
        {"31st in row 30", January, "31", CentredX, {5, 191}, {8, black}},
        {"holiday on a Saturday", April, "29", CentredX, {5, 179}, {8, holiday}},
        {"its weekday", April, "土", TopLeft, {12, 179.5}, {7, holiday}},
        {"its name", April, "昭和の日", Right, {128, 178.4}, {6, holiday}},
        {"30th in row 29", April, "30", CentredX, {5, 185}, {8, holiday}},
        {"Saturday 1st", April, "1", CentredX, {5, 11}, {8, black}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
}

// Texts of the days `first` to `last` (indices 0..30) that the month has:
// number and weekday, and the holiday's name on a holiday.
std::size_t DayTexts(int month, int first, int last) {
    std::size_t texts = 0;
    for (int d = first; d <= last; ++d) {
        const RECDAY& day = calendar.ARMONTHS2[month][d];
        if (day.Index == -1) continue;
        texts += day.Holiday.empty() ? 2 : 3;
    }
    return texts;
}

TEST_F(MonthlyScheduleTest, RowsOfDaysTheMonthLacksStayEmpty) {
    struct Case {
        const char* what;
        Draw draw;
        std::size_t texts;
        double firstEmptyRowTop;
    };
    const Case cases[] = {
        // Days 17 to 28 in rows 0 to 11 under a heading of two texts.
        {"February 2023, second sheet", FebruarySecondHalf, 2 + DayTexts(1, 16, 30), 154},
        // The 17th to the 31st in rows 0 to 14; row 15 stays empty.
        {"January, second sheet", JanuarySecondHalf, 2 + DayTexts(0, 16, 30), 190},
        // Row 30 stays empty.
        {"April, one sheet", April, 3 + DayTexts(3, 0, 30), 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFresh(c.draw);
        EXPECT_EQ(canvas.Texts().size(), c.texts) << canvas.Dump();
        for (const DrawOp& op : canvas.Texts())
            EXPECT_LT(op.y, PxY(canvas, c.firstEmptyRowTop)) << canvas.Describe(op);
    }
}

TEST_F(MonthlyScheduleTest, RokuyoOnlyWhenAskedFor) {
    using enum Place;
    struct Case {
        const char* what;
        Draw draw;
        const char* text;
        MmPoint at;
        Ink ink;
        int count;
    };
    const Case cases[] = {
        // Row top + 7 at size 8 on the half-month sheets, + 3 at size 5 on
        // the whole month; 大安 in its colour, the others gray.
        {"1 January", JanuaryFirstHalf, "先負", {128, 17}, {8, clGray}, 16},
        {"3 January", JanuaryFirstHalf, "大安", {128, 41}, {8, TaianColor}, 16},
        {"17 January", JanuarySecondHalf, "先勝", {128, 17}, {8, clGray}, 15},
        {"28 February", FebruarySecondHalf, nullptr, {}, {}, 12},
        {"1 January", January, "先負", {128, 13}, {5, clGray}, 31},
        {"3 January", January, "大安", {128, 25}, {5, TaianColor}, 31},
        {"1 April", April, "赤口", {128, 13}, {5, clGray}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.printRokuyo = false;
        DrawFresh(c.draw);
        EXPECT_EQ(RokuyoTexts(), 0) << canvas.Dump();
        settings.printRokuyo = true;
        DrawFresh(c.draw);
        EXPECT_EQ(RokuyoTexts(), c.count) << canvas.Dump();
        if (c.text) {
            EXPECT_TRUE(TextRightAt(canvas, c.text, c.at, c.ink));
        }
    }
}

TEST_F(MonthlyScheduleTest, EnglishNames) {
    settings.monJE = "E";
    settings.dayJE = "E";
    using enum Place;
    const TextCase cases[] = {
        {"month name", JanuaryFirstHalf, "January", TopLeft, {16, 3.5}, {12, clBlack}},
        {"Sunday", JanuaryFirstHalf, "S", TopLeft, {12, 12.7}, {11, HolidayColor}},
        {"Monday", JanuaryFirstHalf, "M", TopLeft, {12, 24.7}, {11, HolidayColor}},
        {"month name at the right", FebruarySecondHalf, "February", Right, {126, 4}, {10, clBlack}},
        {"month name", April, "April", TopLeft, {16, 3.5}, {12, clBlack}},
        {"Saturday", April, "S", TopLeft, {12, 11.5}, {7, clBlack}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
}

TEST_F(MonthlyScheduleTest, TheSideComesFromTheRunNotFromPageLR) {
    // A right page lies 10 mm further right, the second sheet's heading
    // included; settings.pageLR plays no part.
    for (const Draw draw : {JanuaryFirstHalf, JanuarySecondHalf, January}) {
        RecordingCanvas left{10};
        RecordingCanvas right{10};
        settings.pageLR = "R";
        draw(TestPage(left, "L"));
        settings.pageLR = "L";
        for (const char* run : {"R", "X"}) {
            SCOPED_TRACE(run);
            right.ops.clear();
            draw(TestPage(right, run));
            EXPECT_TRUE(ShiftedRight(left, right, 100));
        }
    }
}

}   // namespace
