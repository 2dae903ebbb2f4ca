// The two age tables on a device of 10 pixels per millimetre, offsets 0:
// the origin lies 2 mm in, the three column groups start at 2, 44 and 86
// mm, row i's rule at 13 + 4.6 i mm and its texts 0.7 mm lower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AgeTables.h"
#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "RecordingCanvas.h"

namespace {

constexpr double GroupLeft[] = {2, 44, 86};

double RowTop(int row) { return 13 + 4.6 * row; }
double TextTop(int row) { return RowTop(row) + 0.7; }

// Group (0..2) and row (0..39) of an age.
int GroupOf(int age) { return (120 - age) / 40; }
int RowOf(int age) { return (120 - age) % 40; }

class AgeTableTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        SetDrawingTools(canvas, settings);
    }

    RecordingCanvas canvas{10};
};

TEST_F(AgeTableTest, FirstAndLastRowsOfEachGroup) {
    // 2000: the table reaches back to 1880 and forward to 1999.
    UseDrawingTestState(2000);
    Canvas024(TestPage(canvas));
    struct Case {
        int group;
        int row;
        const char* age;
        const char* year;
        const char* era;
    };
    const Case cases[] = {
        {0, 0, "120", "1880", "明治 13"},
        {0, 39, "81", "1919", "大正 8"},
        // clang-format off
        {1, 0, "80", "1920", "大正 9"},   {1, 39, "41", "1959", "昭和 34"},
        {2, 0, "40", "1960", "昭和 35"},  {2, 39, "1", "1999", "平成 11"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const double left = GroupLeft[c.group];
        EXPECT_TRUE(TextRightAt(canvas, c.age, {left + 36, TextTop(c.row)}));
        EXPECT_TRUE(TextAt(canvas, c.year, {left + 2, TextTop(c.row)}));
        EXPECT_TRUE(TextAt(canvas, c.era, {left + 15, TextTop(c.row)}));
    }
    // One row per age, three texts each, no age 0.
    EXPECT_EQ(canvas.Texts().size(), 1u + 3 * 3 + 120 * 3) << canvas.Dump();
    EXPECT_EQ(canvas.FindText("0"), nullptr);
    EXPECT_EQ(canvas.FindText("2000"), nullptr);
}

TEST_F(AgeTableTest, LastRowOfTheNewestYears) {
    struct Case {
        int year;
        CalendarRules rules;
        const char* era;
    };
    const Case cases[] = {
        {2027, CalendarRules::Current, "令和 8"},
        {2027, CalendarRules::Fixed2018, "新元号 8"},
        {2099, CalendarRules::Current, "令和 80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        UseDrawingTestState(c.year);
        calendarRules = c.rules;
        MakeCalendar();   // the calendar keeps the rules of its era names
        canvas.ops.clear();
        Canvas024(TestPage(canvas));
        EXPECT_TRUE(TextAt(canvas, std::to_string(c.year - 1), {88, TextTop(39)}));
        EXPECT_TRUE(TextAt(canvas, c.era, {101, TextTop(39)}));
        EXPECT_TRUE(TextAt(canvas, std::to_string(c.year - 120), {4, TextTop(0)}));
    }
}

TEST_F(AgeTableTest, TitlesAndHeadingsInEveryGroup) {
    struct Heading {
        const char* text;
        double x;
        TColor colour;
    };
    struct Case {
        void (*draw)(const PageContext&);
        std::string title;
        std::vector<Heading> headings;
    };
    const Case cases[] = {
        {Canvas024,
         "年齢早見表 (2027)",
         {{"西暦", 2, clBlack}, {"和暦", 16, clBlack}, {"年齢", 30, clBlack}}},
        {Canvas025,
         "年齢早見表 (令和 9 年)",
         {{"元号", 1.1, clBlack},
          {"年齢", 9.1, clBlack},
          {"男", 18.1, 0x00CD0000},
          {"女", 25.9, 0x00800080},
          {"賀寿", 31.9, 0x00006400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        canvas.ops.clear();
        c.draw(TestPage(canvas));
        EXPECT_TRUE(TextAt(canvas, c.title, {3, 2}));
        EXPECT_EQ(canvas.FindText(c.title)->font.Color, clBlack);
        for (const Heading& h : c.headings)
            for (const double left : GroupLeft) {
                EXPECT_TRUE(TextAt(canvas, h.text, {left + h.x, 8.7}));
                for (const DrawOp* op : canvas.FindTexts(h.text))
                    if (op->y == PxY(canvas, 8.7)) {
                        EXPECT_EQ(op->font.Color, h.colour) << canvas.Describe(*op);
                    }
            }
        EXPECT_EQ(canvas.Font.Color, clBlack) << "the font colour returns to black";
    }
}

TEST_F(AgeTableTest, RulesAndBordersOfTheGroups) {
    const Pen heavy{2, PenStyle::Solid, clBlack};
    const Pen thin{1, PenStyle::Solid, clBlack};
    const Pen dotted{1, PenStyle::Dot, clBlack};
    for (const auto draw : {Canvas024, Canvas025}) {
        canvas.ops.clear();
        draw(TestPage(canvas));
        size_t lines = 0;
        for (const double left : GroupLeft) {
            const double right = left + 39;
            EXPECT_TRUE(LineBetween(canvas, {left, 8}, {right, 8}, heavy));
            EXPECT_TRUE(LineBetween(canvas, {left, 13}, {right, 13}, heavy));
            EXPECT_TRUE(LineBetween(canvas, {left, RowTop(1)}, {right, RowTop(1)}, thin));
            EXPECT_TRUE(LineBetween(canvas, {left, RowTop(39)}, {right, RowTop(39)}, thin));
            EXPECT_TRUE(LineBetween(canvas, {left, 197}, {right, 197}, heavy));
            for (const double x : {left, right}) EXPECT_TRUE(LineBetween(canvas, {x, 8}, {x, 197}, heavy));
            lines += 1 + 40 + 1 + 2;
        }
        if (draw == Canvas025) {
            // Era, age, men, women, celebrations.
            for (const double left : GroupLeft)
                for (const double x : {8.9, 16.3, 23.8, 31.3})
                    EXPECT_TRUE(LineBetween(canvas, {left + x, 13}, {left + x, 197}, dotted));
            lines += 3 * 4;
        }
        EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), lines) << canvas.Dump();
    }
}

TEST_F(AgeTableTest, ShortEraYearsOnTheSecondTable) {
    // Letters for the eras, directly followed by the year; under the fixed
    // rules of 2018 the era from 2019 has no letter and stays written out.
    struct Case {
        CalendarRules rules;
        int born;
        const char* text;
    };
    const Case cases[] = {
        // clang-format off
        {CalendarRules::Current, 1907, "M40"},  {CalendarRules::Current, 1911, "M44"},
        {CalendarRules::Current, 1912, "T1"},   {CalendarRules::Current, 1925, "T14"},
        {CalendarRules::Current, 1926, "S1"},   {CalendarRules::Current, 1988, "S63"},
        {CalendarRules::Current, 1989, "H1"},   {CalendarRules::Current, 2018, "H30"},
        {CalendarRules::Current, 2019, "R1"},   {CalendarRules::Current, 2026, "R8"},
        // clang-format on
        {CalendarRules::Fixed2018, 2018, "H30"},
        {CalendarRules::Fixed2018, 2019, "新元号 1"},
        {CalendarRules::Fixed2018, 2026, "新元号 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.born) + " " + c.text);
        calendarRules = c.rules;
        MakeCalendar();
        canvas.ops.clear();
        Canvas025(TestPage(canvas));
        const int age = 2027 - c.born;
        const double left = GroupLeft[GroupOf(age)];
        EXPECT_TRUE(TextAt(canvas, c.text, {left + 2, TextTop(RowOf(age))}));
        EXPECT_TRUE(TextRightAt(canvas, std::to_string(age), {left + 15, TextTop(RowOf(age))}));
        EXPECT_EQ(canvas.FindText("?"), nullptr);
    }
}

TEST_F(AgeTableTest, UnluckyYearsAndCelebrationsStandOnTheirAges) {
    // The marks' table: the ages reached during the year, one below the
    // traditional count, with the group and row each lands on.
    constexpr TColor men = 0x00CD0000, women = 0x00800080, celebration = 0x00006400;
    struct Case {
        const char* mark;
        int age;
        int group;
        int row;
        double x;
        TColor colour;
    };
    const Case cases[] = {
        // clang-format off
        {"前厄", 59, 1, 21, 17.5, men},   {"本厄", 60, 1, 20, 17.5, men},
        {"後厄", 61, 1, 19, 17.5, men},   {"前厄", 40, 2, 0, 17.5, men},
        {"本厄", 41, 1, 39, 17.5, men},   {"後厄", 42, 1, 38, 17.5, men},
        {"前厄", 23, 2, 17, 17.5, men},   {"本厄", 24, 2, 16, 17.5, men},
        // clang-format on
        {"後厄", 25, 2, 15, 17.5, men},
        // clang-format off
        {"前厄", 59, 1, 21, 25, women},   {"本厄", 60, 1, 20, 25, women},
        {"後厄", 61, 1, 19, 25, women},   {"前厄", 35, 2, 5, 25, women},
        {"本厄", 36, 2, 4, 25, women},    {"後厄", 37, 2, 3, 25, women},
        {"前厄", 31, 2, 9, 25, women},    {"本厄", 32, 2, 8, 25, women},
        {"後厄", 33, 2, 7, 25, women},    {"前厄", 17, 2, 23, 25, women},
        {"本厄", 18, 2, 22, 25, women},   {"後厄", 19, 2, 21, 25, women},
        {"還暦", 60, 1, 20, 32.5, celebration},  {"緑寿", 65, 1, 15, 32.5, celebration},
        {"古希", 69, 1, 11, 32.5, celebration},  {"喜寿", 76, 1, 4, 32.5, celebration},
        {"傘寿", 79, 1, 1, 32.5, celebration},   {"米寿", 87, 0, 33, 32.5, celebration},
        {"卒寿", 89, 0, 31, 32.5, celebration},  {"白寿", 98, 0, 22, 32.5, celebration},
        {"百寿", 99, 0, 21, 32.5, celebration},  {"茶寿", 107, 0, 13, 32.5, celebration},
        // clang-format on
        {"珍寿", 109, 0, 11, 32.5, celebration},
        {"皇寿", 110, 0, 10, 32.5, celebration},
        {"大還暦", 119, 0, 1, 30.5, celebration},
    };
    Canvas025(TestPage(canvas));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + std::to_string(c.age));
        const double left = GroupLeft[c.group];
        // The row holds the age; the mark sits 0.7 mm below the row's texts.
        EXPECT_TRUE(TextRightAt(canvas, std::to_string(c.age), {left + 15, TextTop(c.row)}));
        const MmPoint at{left + c.x, TextTop(c.row) + 0.7};
        EXPECT_TRUE(TextAt(canvas, c.mark, at));
        bool coloured = false;
        for (const DrawOp* op : canvas.FindTexts(c.mark))
            if (op->x == PxX(canvas, at.x) && op->y == PxY(canvas, at.y))
                coloured = coloured || (op->font.Color == c.colour && op->font.Size == 7);
        EXPECT_TRUE(coloured) << canvas.Dump();
    }
    size_t marks = 0;
    for (const DrawOp& op : canvas.Texts())
        if (op.font.Size == 7) ++marks;
    EXPECT_EQ(marks, std::size(cases));
    EXPECT_EQ(canvas.Font.Color, clBlack);
}

TEST_F(AgeTableTest, RightPageAndOtherSideValues) {
    for (const char* side : {"R", "X"}) {
        SCOPED_TRACE(side);
        settings.pageLR = side;
        canvas.ops.clear();
        Canvas024(TestPage(canvas));
        EXPECT_TRUE(TextRightAt(canvas, "120", {48, 13.7}));
        EXPECT_TRUE(LineBetween(canvas, {96, 8}, {135, 8}, Pen{2}));
    }
}

TEST_F(AgeTableTest, EachTermConvertedOnItsOwnOnAScaledDevice) {
    // 139 mm over 3307 pixels: 23.79 pixels per millimetre across.  The
    // origin is Trunc(2 x 23.79) = 47, a group adds Trunc(42 x 23.79) = 999
    // or Trunc(84 x 23.79) = 1998, and a position in the group its own
    // truncated millimetres; converting group and position together gives
    // one pixel more in each case below.
    RecordingCanvas device;
    device.SetDeviceCaps(139, 210, 3307, 2100);
    SetDrawingTools(device, settings);
    struct Case {
        void (*draw)(const PageContext&);
        const char* text;
        int x;
        bool rightAligned;
        int y;
    };
    const Case cases[] = {
        {Canvas024, "1987", 47 + 1998 + 47, false, 137},                  // group 3, 2 mm
        {Canvas025, "80", 47 + 999 + 356, true, 137},                     // group 2, right at 15 mm
        {Canvas025, "本厄", 47 + 1998 + 594, false, 130 + 7 + 184 + 7},   // women's column, 25 mm, row 4
        {Canvas025, "大還暦", 47 + 725, false, 130 + 7 + 46 + 7},         // 30.5 mm, row 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        device.ops.clear();
        c.draw(TestPage(device));
        bool found = false;
        for (const DrawOp* op : device.FindTexts(c.text)) {
            const int x = c.rightAligned ? op->x + drawing_expect::Width(*op) : op->x;
            found = found || (x == c.x && op->y == c.y);
        }
        EXPECT_TRUE(found) << device.Dump();
    }

    // The groups' borders lie at whole positions on the page (81 mm, one
    // term: 47 + 1927), the separators inside a group (group 3, 31.3 mm).
    device.ops.clear();
    Canvas025(TestPage(device));
    const auto verticalsAt = [&](int x, PenStyle style) {
        size_t count = 0;
        for (const DrawOp* op : OpsOfKind(device, DrawOp::Line))
            if (op->fromX == x && op->x == x && op->pen.Style == style) ++count;
        return count;
    };
    EXPECT_EQ(verticalsAt(47 + 1927, PenStyle::Solid), 1u) << device.Dump();
    EXPECT_EQ(verticalsAt(47 + 1998 + 744, PenStyle::Dot), 1u) << device.Dump();
}

}   // namespace
