// The block and six-month schedules on a device of 10 pixels per
// millimetre, 2023, left pages without offsets: the page origin lies 2 mm
// from the printable area's left edge, so a position of x mm on the sheet is
// x + 2 here.  April 2023 begins on a Saturday and needs six Sunday-first
// week rows; its 29th, 昭和の日, is a Saturday.  New Year's Day is a Sunday.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BlockSchedules.h"
#include "PrintSettings.h"
#include "ScheduleSheetTest.h"

namespace {

constexpr Draw BlockJanuary = [](const PageContext& c) { Canvas012(c, 0); };
constexpr Draw BlockApril = [](const PageContext& c) { Canvas012(c, 3); };
constexpr Draw BlockAprilMonday = [](const PageContext& c) {
    settings.startMonday = true;
    Canvas012(c, 3);
};
constexpr Draw FirstFacing = [](const PageContext& c) { Canvas018a(c, 3); };
constexpr Draw SecondFacing = [](const PageContext& c) { Canvas018b(c, 3); };
constexpr Draw FirstHalfYear = [](const PageContext& c) { Canvas013(c, 0); };
constexpr Draw SecondHalfYear = [](const PageContext& c) { Canvas013(c, 6); };

class BlockScheduleTest : public ScheduleSheetTest {
protected:
    BlockScheduleTest() : ScheduleSheetTest(2023) {}
};

TEST_F(BlockScheduleTest, Rules) {
    constexpr Pen thin{1, PenStyle::Solid};
    constexpr Pen heavy{2, PenStyle::Solid};
    constexpr Pen dotted{1, PenStyle::Dot};
    const RuleCase cases[] = {
        // Block: title band 2.5 to 10, headings 10 to 16, six week rows of
        // 28 mm from 20 in seven columns of 18 mm.
        {"title band top", BlockApril, {2, 2.5}, {128, 2.5}, thin, 26},
        {"heading band", BlockApril, {2, 10}, {128, 10}, thin, 26},
        {"heading band bottom", BlockApril, {2, 16}, {128, 16}, thin, 26},
        {"outer band line", BlockApril, {2, 2.5}, {2, 16}, thin, 26},
        {"outer band line", BlockApril, {128, 2.5}, {128, 16}, thin, 26},
        {"inner band line", BlockApril, {20, 10}, {20, 16}, thin, 26},
        {"inner band line", BlockApril, {110, 10}, {110, 16}, thin, 26},
        {"grid top", BlockApril, {2, 20}, {128, 20}, thin, 26},
        {"sixth week row", BlockApril, {2, 160}, {128, 160}, thin, 26},
        {"grid bottom", BlockApril, {2, 188}, {128, 188}, thin, 26},
        {"grid column", BlockApril, {56, 20}, {56, 188}, thin, 26},
        {"grid right", BlockApril, {128, 20}, {128, 188}, thin, 26},
        // First facing sheet: three columns of 42 mm.
        {"title band top", FirstFacing, {2, 2.5}, {128, 2.5}, thin, 18},
        {"outer band line", FirstFacing, {128, 2.5}, {128, 16}, thin, 18},
        {"inner band line", FirstFacing, {44, 10}, {44, 16}, thin, 18},
        {"inner band line", FirstFacing, {86, 10}, {86, 16}, thin, 18},
        {"grid column", FirstFacing, {86, 20}, {86, 188}, thin, 18},
        {"grid bottom", FirstFacing, {2, 188}, {128, 188}, thin, 18},
        // Second facing sheet: no title band; Saturday and Sunday share the
        // third column.
        {"heading band", SecondFacing, {2, 10}, {128, 10}, thin, 19},
        {"band line", SecondFacing, {2, 10}, {2, 16}, thin, 19},
        {"band line between Saturday and Sunday", SecondFacing, {107, 10}, {107, 16}, thin, 19},
        {"band right", SecondFacing, {128, 10}, {128, 16}, thin, 19},
        {"grid column", SecondFacing, {86, 20}, {86, 188}, thin, 19},
        {"grid line between Saturday and Sunday", SecondFacing, {107, 20}, {107, 188}, thin, 19},
        // Six months: heavy at 10 and 196, dotted day lines between, seven
        // column lines 21 mm apart.
        {"top", FirstHalfYear, {2, 10}, {128, 10}, heavy, 39},
        {"first day line", FirstHalfYear, {2, 16}, {128, 16}, dotted, 39},
        {"last day line", FirstHalfYear, {2, 190}, {128, 190}, dotted, 39},
        {"bottom", FirstHalfYear, {2, 196}, {128, 196}, heavy, 39},
        {"column line", FirstHalfYear, {23, 10}, {23, 196}, thin, 39},
        {"right", FirstHalfYear, {128, 10}, {128, 196}, thin, 39},
        {"second half the same", SecondHalfYear, {107, 10}, {107, 196}, thin, 39},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + drawing_expect::Mm(c.from.x, c.from.y));
        DrawFresh(c.draw);
        EXPECT_TRUE(LineBetween(canvas, c.from, c.to, c.pen));
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), c.lines) << canvas.Dump();
    }
}

TEST_F(BlockScheduleTest, InnerColumnLinesStopAtTheTitleBand) {
    DrawFresh(BlockApril);
    EXPECT_TRUE(
        canvas.FindLines(PxX(canvas, 20), PxY(canvas, 2.5), PxX(canvas, 20), PxY(canvas, 16)).empty());
    DrawFresh(SecondFacing);
    EXPECT_TRUE(
        canvas.FindLines(PxX(canvas, 2), PxY(canvas, 2.5), PxX(canvas, 128), PxY(canvas, 2.5)).empty());
}

TEST_F(BlockScheduleTest, BlockMonthTitlesHeadingsAndDays) {
    constexpr TColor black = clBlack;
    constexpr TColor holiday = HolidayColor;
    constexpr TColor saturday = SaturdayColor;
    using enum Place;
    // Cell (row i, column j) has its top-left corner at (2 + 18 j, 20 + 28 i);
    // the day number sits 1.2 mm in and 0.7 mm down, a holiday's name
    // directly under it (1.6 mm, the number's height at size 8).
    const TextCase cases[] = {
        {"month number", BlockApril, "4", CentredX, {10, 3}, {12, black}},
        {"month name", BlockApril, "卯月", TopLeft, {16, 3.3}, {12, black}},
        {"year", BlockApril, "2023", Right, {126, 3}, {10, black}},
        {"Sunday heading", BlockApril, "日", CentredX, {11, 10.4}, {10, holiday}},
        {"Monday heading", BlockApril, "月", CentredX, {29, 10.4}, {10, black}},
        {"Saturday heading", BlockApril, "土", CentredX, {119, 10.4}, {10, saturday}},
        {"Saturday the 1st", BlockApril, "1", TopLeft, {111.2, 20.7}, {8, saturday}},
        {"Monday the 3rd", BlockApril, "3", TopLeft, {21.2, 48.7}, {8, black}},
        {"holiday on a Saturday", BlockApril, "29", TopLeft, {111.2, 132.7}, {8, holiday}},
        {"its name", BlockApril, "昭和の日", TopLeft, {111.2, 134.3}, {7, holiday}},
        {"sixth week row", BlockApril, "30", TopLeft, {3.2, 160.7}, {8, holiday}},
        {"holiday on a Sunday", BlockJanuary, "1", TopLeft, {3.2, 20.7}, {8, holiday}},
        {"its name", BlockJanuary, "元日", TopLeft, {3.2, 22.3}, {7, holiday}},
        {"substitute holiday", BlockJanuary, "2", TopLeft, {21.2, 20.7}, {8, holiday}},
        {"its name", BlockJanuary, "振替休日", TopLeft, {21.2, 22.3}, {7, holiday}},
        {"Saturday", BlockJanuary, "7", TopLeft, {111.2, 20.7}, {8, saturday}},
        // Monday first: Sunday is the last column, Saturday the sixth.
        {"Monday heading first", BlockAprilMonday, "月", CentredX, {11, 10.4}, {10, black}},
        {"Saturday heading sixth", BlockAprilMonday, "土", CentredX, {101, 10.4}, {10, saturday}},
        {"Sunday heading last", BlockAprilMonday, "日", CentredX, {119, 10.4}, {10, holiday}},
        {"Saturday the 1st", BlockAprilMonday, "1", TopLeft, {93.2, 20.7}, {8, saturday}},
        {"holiday on a Saturday", BlockAprilMonday, "29", TopLeft, {93.2, 132.7}, {8, holiday}},
        {"Sunday the 30th", BlockAprilMonday, "30", TopLeft, {111.2, 132.7}, {8, holiday}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        settings.startMonday = false;
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
}

TEST_F(BlockScheduleTest, FacingSheetsSplitTheWeekMondayFirst) {
    constexpr TColor black = clBlack;
    constexpr TColor holiday = HolidayColor;
    constexpr TColor saturday = SaturdayColor;
    using enum Place;
    // Columns start at 0, 42 and 84 mm (+2); Sunday at 105.
    const TextCase cases[] = {
        {"month number", FirstFacing, "4", CentredX, {10, 3}, {12, black}},
        {"month name", FirstFacing, "卯月", TopLeft, {16, 3.3}, {12, black}},
        {"Monday heading", FirstFacing, "月", CentredX, {11, 10.4}, {10, black}},
        {"Tuesday heading", FirstFacing, "火", CentredX, {53, 10.4}, {10, black}},
        {"Wednesday heading", FirstFacing, "水", CentredX, {95, 10.4}, {10, black}},
        {"Monday the 3rd", FirstFacing, "3", TopLeft, {3.2, 48.7}, {8, black}},
        {"Wednesday the 5th", FirstFacing, "5", TopLeft, {87.2, 48.7}, {8, black}},
        {"Wednesday the 26th", FirstFacing, "26", TopLeft, {87.2, 132.7}, {8, black}},
        // The year stands on the heading band: bottom at 9.8, 2.2 mm high.
        {"year", SecondFacing, "2023", Right, {126, 7.6}, {11, black}},
        {"Thursday heading", SecondFacing, "木", CentredX, {11, 10.4}, {10, black}},
        {"Friday heading", SecondFacing, "金", CentredX, {53, 10.4}, {10, black}},
        {"Saturday heading", SecondFacing, "土", CentredX, {95, 10.4}, {10, saturday}},
        {"Sunday heading", SecondFacing, "日", CentredX, {116, 10.4}, {10, holiday}},
        {"Saturday the 1st", SecondFacing, "1", TopLeft, {87.2, 20.7}, {8, saturday}},
        {"Sunday the 2nd", SecondFacing, "2", TopLeft, {108.2, 20.7}, {8, holiday}},
        {"Thursday the 6th", SecondFacing, "6", TopLeft, {3.2, 48.7}, {8, black}},
        {"holiday on a Saturday", SecondFacing, "29", TopLeft, {87.2, 132.7}, {8, holiday}},
        {"its name", SecondFacing, "昭和の日", TopLeft, {87.2, 134.3}, {7, holiday}},
        {"Sunday the 30th", SecondFacing, "30", TopLeft, {108.2, 132.7}, {8, holiday}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
    // Each sheet shows only its own days and its own heading.
    DrawFresh(FirstFacing);
    EXPECT_EQ(canvas.FindText("2023"), nullptr);
    EXPECT_EQ(canvas.FindText("1"), nullptr) << "Saturday the 1st is on the second sheet";
    DrawFresh(SecondFacing);
    EXPECT_EQ(canvas.FindText("卯月"), nullptr);
    EXPECT_EQ(canvas.FindText("4"), nullptr) << "no month number, and Tuesday the 4th is on the first";
}

TEST_F(BlockScheduleTest, FacingSheetsIgnoreStartMonday) {
    for (const Draw draw : {FirstFacing, SecondFacing}) {
        RecordingCanvas sunday{10};
        RecordingCanvas monday{10};
        settings.startMonday = false;
        draw(TestPage(sunday));
        settings.startMonday = true;
        draw(TestPage(monday));
        EXPECT_EQ(monday.Dump(), sunday.Dump());
    }
}

TEST_F(BlockScheduleTest, SixMonthsOnOneSheet) {
    constexpr TColor black = clBlack;
    constexpr TColor holiday = HolidayColor;
    constexpr TColor saturday = SaturdayColor;
    using enum Place;
    // Month column j starts at 2 + 21 j; day k's texts have their top at
    // 10 + 6 k + 0.3, the number centred 2 mm in, the weekday at 3.7, a
    // holiday's name at 7.2 and 0.2 mm lower, all in the day colour.
    const TextCase cases[] = {
        {"year of the first half", FirstHalfYear, "2023", TopLeft, {4, 0}, {8, black}},
        {"January", FirstHalfYear, "１月", TopLeft, {4, 4.5}, {8, black}},
        {"June", FirstHalfYear, "６月", TopLeft, {109, 4.5}, {8, black}},
        {"holiday on a Sunday", FirstHalfYear, "1", CentredX, {4, 10.3}, {5, holiday}},
        {"its weekday", FirstHalfYear, "日", TopLeft, {5.7, 10.3}, {5, holiday}},
        {"its name", FirstHalfYear, "元日", TopLeft, {9.2, 10.5}, {5, holiday}},
        {"February's last day", FirstHalfYear, "28", CentredX, {25, 172.3}, {5, black}},
        {"Saturday", FirstHalfYear, "1", CentredX, {67, 10.3}, {5, saturday}},
        {"its weekday", FirstHalfYear, "土", TopLeft, {68.7, 10.3}, {5, saturday}},
        {"holiday on a Saturday", FirstHalfYear, "29", CentredX, {67, 178.3}, {5, holiday}},
        {"its name", FirstHalfYear, "昭和の日", TopLeft, {72.2, 178.5}, {5, holiday}},
        {"June's 30th", FirstHalfYear, "30", CentredX, {109, 184.3}, {5, black}},
        {"July", SecondHalfYear, "７月", TopLeft, {4, 4.5}, {8, black}},
        {"December", SecondHalfYear, "12月", TopLeft, {109, 4.5}, {8, black}},
        {"31 December, a Sunday", SecondHalfYear, "31", CentredX, {109, 190.3}, {5, holiday}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
    DrawFresh(SecondHalfYear);
    EXPECT_EQ(canvas.FindText("2023"), nullptr) << "the year only on the first half";
    // February ends on the 28th: nothing from day line 28 on in its column.
    DrawFresh(FirstHalfYear);
    for (const DrawOp& op : canvas.Texts()) {
        const bool february = op.x >= PxX(canvas, 23) && op.x < PxX(canvas, 44);
        if (february) {
            EXPECT_LT(op.y, PxY(canvas, 178)) << canvas.Describe(op);
        }
    }
}

TEST_F(BlockScheduleTest, SixMonthColumnsAtAWholePixelPitch) {
    // 139 mm over 3307 pixels: the column lines convert 21 j as a whole
    // (Trunc(105 x 23.79) = 2498), the columns' texts start at j times the
    // converted width (5 x 499 = 2495).  Origin Trunc(2 x 23.79) = 47.
    RecordingCanvas device;
    device.SetDeviceCaps(139, 210, 3307, 2100);
    SetDrawingTools(device, settings);
    Canvas013(TestPage(device), 0);
    EXPECT_FALSE(device.FindLines(47 + 2498, 100, 47 + 2498, 1960).empty()) << device.Dump();
    const DrawOp* june = device.FindText("６月");
    ASSERT_NE(june, nullptr);
    EXPECT_EQ(june->x, 47 + 2495 + 47);
}

TEST_F(BlockScheduleTest, RokuyoInTheBlockCellsOnly) {
    struct Case {
        const char* what;
        Draw draw;
        const char* text;
        MmPoint at;
        Ink ink;
    };
    const Case cases[] = {
        // 11.7 mm into the cell, level with the day number, size 7.
        {"3 January", BlockJanuary, "大安", {2 + 36 + 11.7, 20.7}, {7, TaianColor}},
        {"1 April", BlockApril, "赤口", {2 + 108 + 11.7, 20.7}, {7, clGray}},
        {"1 April", SecondFacing, "赤口", {2 + 84 + 11.7, 20.7}, {7, clGray}},
        {"3 April", FirstFacing, "友引", {2 + 11.7, 48.7}, {7, clGray}},
    };
    settings.printRokuyo = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFresh(c.draw);
        EXPECT_TRUE(TextAt(canvas, c.text, c.at, c.ink));
    }
    // Every day of the month has one.
    DrawFresh(BlockApril);
    const std::vector<DrawOp> texts = canvas.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const DrawOp& op) {
                                return std::find(std::begin(Rokuyo), std::end(Rokuyo), op.text) !=
                                       std::end(Rokuyo);
                            }),
              30);
    // The six-month sheet has none.
    RecordingCanvas with{10};
    RecordingCanvas without{10};
    Canvas013(TestPage(with), 0);
    settings.printRokuyo = false;
    Canvas013(TestPage(without), 0);
    EXPECT_EQ(with.Dump(), without.Dump());
}

TEST_F(BlockScheduleTest, EnglishNames) {
    settings.monJE = "E";
    settings.dayJE = "E";
    using enum Place;
    const TextCase cases[] = {
        {"month name", BlockApril, "April", TopLeft, {16, 3.3}, {12, clBlack}},
        {"Sunday heading", BlockApril, "SUN", CentredX, {11, 10.4}, {10, HolidayColor}},
        {"Monday heading first", BlockAprilMonday, "MON", CentredX, {11, 10.4}, {10, clBlack}},
        {"month name", FirstFacing, "April", TopLeft, {16, 3.3}, {12, clBlack}},
        {"Monday heading", FirstFacing, "MON", CentredX, {11, 10.4}, {10, clBlack}},
        {"Sunday heading", SecondFacing, "SUN", CentredX, {116, 10.4}, {10, HolidayColor}},
        {"full month name", FirstHalfYear, "January", TopLeft, {4, 4.5}, {8, clBlack}},
        {"one-letter weekday", FirstHalfYear, "S", TopLeft, {5.7, 10.3}, {5, HolidayColor}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        settings.startMonday = false;
        DrawFresh(c.draw);
        EXPECT_TRUE(TextPlaced(canvas, c.place, c.text, c.at, c.ink));
    }
}

TEST_F(BlockScheduleTest, TheSideComesFromTheRunNotFromPageLR) {
    // Every element of a right page lies 10 mm further right; settings.pageLR plays
    // no part.
    for (const Draw draw : {BlockApril, FirstFacing, SecondFacing, FirstHalfYear}) {
        RecordingCanvas left{10};
        RecordingCanvas right{10};
        settings.pageLR = "R";
        draw(TestPage(left, "L"));
        settings.pageLR = "L";
        draw(TestPage(right, "R"));
        EXPECT_TRUE(ShiftedRight(left, right, 100));
    }
}

}   // namespace
