// Ruled sheets and graph paper on a device of 10 pixels per millimetre and
// on one of 139 mm over 3307 pixels (23.79... pixels per millimetre) both
// ways.  Positions are millimetres from the printable area's corner: a left
// page of the ruled sheets starts 2 mm in, the graph paper 5 mm in and down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "Papers.h"
#include "RecordingCanvas.h"
#include "RuleLines.h"

namespace {

using Layout = void (*)(const PageContext&);

constexpr TColor RuledColor = 0x00A05020;   // the user's ruled-line colour in these tests
constexpr std::string_view DateBlanks = "      /      /      ";

class PaperTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        settings.userColor1 = RuledColor;
        settings.userColor2 = 0x00123456;
    }

    // 23.79... pixels per millimetre across and down.
    void UseScaledDevice() { canvas.SetDeviceCaps(139, 139, 3307, 3307); }

    void Draw(Layout layout) {
        SetDrawingTools(canvas, settings);
        layout(TestPage(canvas));
    }

    RecordingCanvas canvas{10};
};

// ---- Ruled sheets ----

struct RuledCase {
    const char* name;
    Layout layout;
    double top;     // mm from the page origin
    double pitch;   // mm
    int writingLines;
    bool dateBlanks;
};

const RuledCase RuledSheets[] = {
    {"005", Canvas005, 7, 6, 31, true},
    {"006", Canvas006, 7, 8, 23, true},
    {"011", Canvas011, 10, 5.4, 34, false},
};

class RuledSheetTest : public PaperTest, public testing::WithParamInterface<RuledCase> {};

TEST_P(RuledSheetTest, HeavyTopAndBottomLinesWithWritingLinesBetween) {
    const RuledCase c = GetParam();
    Draw(c.layout);
    // Left page, no offsets: from 2 to 128 mm across; 10 px per mm makes
    // every pitch whole pixels, so the bottom line lies at its nominal 199 mm.
    const Pen heavy{2, PenStyle::Solid, RuledColor};
    const Pen dotted{1, PenStyle::Dot, RuledColor};
    const double first = c.top + c.pitch;
    const double last = c.top + c.pitch * c.writingLines;
    EXPECT_TRUE(LineBetween(canvas, {2, c.top}, {128, c.top}, heavy));
    EXPECT_TRUE(LineBetween(canvas, {2, first}, {128, first}, dotted));
    EXPECT_TRUE(LineBetween(canvas, {2, last}, {128, last}, dotted));
    EXPECT_TRUE(LineBetween(canvas, {2, 199}, {128, 199}, heavy));
    EXPECT_EQ(HorizontalRules(canvas).size(), c.writingLines + 2u) << canvas.Dump();
    EXPECT_EQ(canvas.ops.size(), 2 * (c.writingLines + 2u) + (c.dateBlanks ? 1 : 0))
        << "only rules and the date blanks\n"
        << canvas.Dump();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
}

TEST_P(RuledSheetTest, DateBlanksAndLinesFollowTheSideAndTheOffsets) {
    const RuledCase c = GetParam();
    settings.pageLR = "R";
    settings.pageOffsetXR = 3;
    settings.pageOffsetY = 4;
    Draw(c.layout);
    // Right page: 3 mm offset + 10 mm binder hole + 2 mm margin; 4 mm down.
    EXPECT_TRUE(LineBetween(canvas, {15, 4 + c.top}, {141, 4 + c.top}, Pen{2}));
    EXPECT_TRUE(LineBetween(canvas, {15, 203}, {141, 203}, Pen{2}));
    if (c.dateBlanks) {
        EXPECT_TRUE(TextAt(canvas, DateBlanks, {15 + 6, 4 + 1}));
        const DrawOp* blanks = canvas.FindText(DateBlanks);
        ASSERT_NE(blanks, nullptr);
        EXPECT_EQ(blanks->font.Size, 11);
        EXPECT_EQ(blanks->font.Color, RuledColor);
    } else {
        EXPECT_TRUE(canvas.Texts().empty()) << canvas.Dump();
        EXPECT_EQ(canvas.Font.Color, RuledColor);
        EXPECT_EQ(canvas.Font.Size, 8) << "no text, so the size stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, RuledSheetTest, testing::ValuesIn(RuledSheets),
                         [](const auto& test) { return std::string("Canvas") + test.param.name; });

TEST_F(PaperTest, EveryFifthLineOfTheNarrowRuledSheetIsSolid) {
    Draw(Canvas011);
    const std::vector<const DrawOp*> rules = HorizontalRules(canvas);
    ASSERT_EQ(rules.size(), 36u) << canvas.Dump();
    for (int i = 1; i <= 34; ++i) {
        SCOPED_TRACE(canvas.Describe(*rules[i]));
        EXPECT_EQ(rules[i]->pen.Width, 1);
        EXPECT_EQ(rules[i]->pen.Style, i % 5 == 0 ? PenStyle::Solid : PenStyle::Dot) << i;
    }
}

// The pitch is converted to whole pixels once and accumulated, so the
// lines are evenly spaced and the bottom line falls short of 199 mm.
struct ScaledRuledCase {
    Layout layout;
    int top;             // Trunc(top mm × 23.79)
    int pitch;           // Trunc(pitch mm × 23.79)
    int first;           // top + pitch
    int last;            // top + writing lines × pitch
    int bottom;          // one pitch further
    int lastConverted;   // the last line had it been converted on its own
};

TEST_F(PaperTest, RuledPitchConvertedOnceOnAScaledDevice) {
    UseScaledDevice();
    const ScaledRuledCase cases[] = {
        // 7 x 23.79 = 166.5; 6 x 23.79 = 142.7; 186 x 23.79 = 4425.2.
        {Canvas005, 166, 142, 308, 4568, 4710, 166 + 4425},
        // 8 x 23.79 = 190.3; 184 x 23.79 = 4377.6.
        {Canvas006, 166, 190, 356, 4536, 4726, 166 + 4377},
        // 10 x 23.79 = 237.9; 5.4 x 23.79 = 128.5; 183.6 x 23.79 = 4368.1.
        {Canvas011, 237, 128, 365, 4589, 4717, 237 + 4368},
    };
    for (const ScaledRuledCase& c : cases) {
        canvas.ops.clear();
        Draw(c.layout);
        const std::vector<const DrawOp*> rules = HorizontalRules(canvas);
        ASSERT_GE(rules.size(), 3u) << canvas.Dump();
        SCOPED_TRACE(canvas.Describe(*rules.front()));
        EXPECT_EQ(rules.front()->y, c.top);
        EXPECT_EQ(rules[1]->y, c.first);
        EXPECT_EQ(rules[rules.size() - 2]->y, c.last);
        EXPECT_NE(rules[rules.size() - 2]->y, c.lastConverted);
        EXPECT_EQ(rules.back()->y, c.bottom);
        for (std::size_t i = 1; i < rules.size(); ++i)
            EXPECT_EQ(rules[i]->y - rules[i - 1]->y, c.pitch) << canvas.Describe(*rules[i]);
        // 2 x 23.79 = 47.6; 126 x 23.79 = 2997.7.
        for (const DrawOp* rule : rules) {
            EXPECT_EQ(std::min(rule->fromX, rule->x), 47) << canvas.Describe(*rule);
            EXPECT_EQ(std::max(rule->fromX, rule->x), 47 + 2997) << canvas.Describe(*rule);
        }
    }
}

// ---- Graph paper ----

struct GraphCase {
    const char* name;
    Layout layout;
    double pitch;   // mm
    int horizontal;
    int vertical;
};

const GraphCase GraphSheets[] = {
    {"007", Canvas007, 5, 39, 25},
    {"008", Canvas008, 10, 20, 13},
};

class GraphPaperTest : public PaperTest, public testing::WithParamInterface<GraphCase> {};

TEST_P(GraphPaperTest, GridOfLinesOverTwelveByNineteenCentimetres) {
    const GraphCase c = GetParam();
    Draw(c.layout);
    // Left page, no offsets: 5 to 125 mm across, 5 to 195 mm down, green
    // whatever the ruled-line colour.
    const Pen grid{1, PenStyle::Solid, HoganColor};
    const std::vector<const DrawOp*> across = HorizontalRules(canvas);
    const std::vector<const DrawOp*> down = VerticalRules(canvas);
    EXPECT_EQ(across.size(), static_cast<std::size_t>(c.horizontal)) << canvas.Dump();
    EXPECT_EQ(down.size(), static_cast<std::size_t>(c.vertical)) << canvas.Dump();
    EXPECT_EQ(across.size() + down.size(), OpsOfKind(canvas, DrawOp::Line).size());
    EXPECT_TRUE(LineBetween(canvas, {5, 5}, {125, 5}, grid));
    EXPECT_TRUE(LineBetween(canvas, {5, 5 + c.pitch * 7}, {125, 5 + c.pitch * 7}, grid));
    EXPECT_TRUE(LineBetween(canvas, {5, 195}, {125, 195}, grid));
    EXPECT_TRUE(LineBetween(canvas, {5, 5}, {5, 195}, grid));
    EXPECT_TRUE(LineBetween(canvas, {5 + c.pitch * 7, 5}, {5 + c.pitch * 7, 195}, grid));
    EXPECT_TRUE(LineBetween(canvas, {125, 5}, {125, 195}, grid));
    for (const DrawOp* rule : across) EXPECT_EQ(rule->pen.Color, HoganColor) << canvas.Describe(*rule);
    for (const DrawOp* rule : down) EXPECT_EQ(rule->pen.Color, HoganColor) << canvas.Describe(*rule);
    EXPECT_TRUE(canvas.Texts().empty()) << canvas.Dump();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
}

TEST_P(GraphPaperTest, RightPageMovesTheGridByTheHoleMargin) {
    const GraphCase c = GetParam();
    for (const char* side : {"R", "X"}) {
        SCOPED_TRACE(side);
        settings.pageLR = side;
        canvas.ops.clear();
        Draw(c.layout);
        EXPECT_TRUE(LineBetween(canvas, {15, 5}, {135, 5}));
        EXPECT_TRUE(LineBetween(canvas, {135, 5}, {135, 195}));
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, GraphPaperTest, testing::ValuesIn(GraphSheets),
                         [](const auto& test) { return std::string("Canvas") + test.param.name; });

TEST_F(PaperTest, GridPositionsConvertedEachOnItsOwnOnAScaledDevice) {
    UseScaledDevice();
    // Origin Trunc(5 x 23.79) = 118 both ways; the 7th line lies at
    // 118 + Trunc(35 x 23.79) = 118 + 832 on 5-mm paper (not 118 + 7 x 118)
    // and 118 + Trunc(70 x 23.79) = 118 + 1665 on 10-mm paper (not
    // 118 + 7 x 237); the grid ends at 118 + Trunc(120 x 23.79) = 2972
    // across and 118 + Trunc(190 x 23.79) = 4638 down on both.
    struct Case {
        Layout layout;
        int seventh;
    };
    for (const Case c : {Case{Canvas007, 950}, Case{Canvas008, 1783}}) {
        canvas.ops.clear();
        Draw(c.layout);
        const std::vector<const DrawOp*> across = HorizontalRules(canvas);
        const std::vector<const DrawOp*> down = VerticalRules(canvas);
        ASSERT_GT(across.size(), 8u) << canvas.Dump();
        ASSERT_GT(down.size(), 8u) << canvas.Dump();
        EXPECT_EQ(across.front()->y, 118);
        EXPECT_EQ(across[7]->y, c.seventh) << canvas.Describe(*across[7]);
        EXPECT_EQ(across.back()->y, 4638);
        EXPECT_EQ(down.front()->x, 118);
        EXPECT_EQ(down[7]->x, c.seventh) << canvas.Describe(*down[7]);
        EXPECT_EQ(down.back()->x, 2972);
        EXPECT_FALSE(canvas.FindLines(118, 4638, 2972, 4638).empty()) << canvas.Dump();
        EXPECT_FALSE(canvas.FindLines(2972, 118, 2972, 4638).empty()) << canvas.Dump();
    }
}

}   // namespace
