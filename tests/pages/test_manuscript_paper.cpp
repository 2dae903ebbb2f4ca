// The two manuscript papers on a device of 10 pixels per millimetre and on
// scaled ones.  Positions are millimetres from the printable area's corner:
// a left page's grid starts 2 mm in and 5 mm down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "ManuscriptPaper.h"
#include "RecordingCanvas.h"
#include "RuleLines.h"

namespace {

const Pen GridPen{1, PenStyle::Solid, HoganColor};

class ManuscriptPaperTest : public testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        // Neither user colour touches the manuscript paper.
        settings.userColor1 = 0x00A05020;
        settings.userColor2 = 0x00123456;
    }

    void Draw(void (*layout)(const PageContext&)) {
        SetDrawingTools(canvas, settings);
        layout(TestPage(canvas));
    }

    void ExpectAllLinesInTheGridColour() const {
        for (const DrawOp* line : OpsOfKind(canvas, DrawOp::Line)) {
            EXPECT_EQ(line->pen.Color, HoganColor) << canvas.Describe(*line);
            EXPECT_EQ(line->pen.Width, 1) << canvas.Describe(*line);
            EXPECT_EQ(line->pen.Style, PenStyle::Solid) << canvas.Describe(*line);
        }
        EXPECT_EQ(canvas.Pen.Color, clBlack);
    }

    RecordingCanvas canvas{10};
};

// A mark set to end at x (left page) or begin at x (right page), its
// middle on y.
testing::AssertionResult MarkAt(const RecordingCanvas& canvas, std::string_view mark, bool endsAt,
                                MmPoint at) {
    using namespace drawing_expect;
    return TextWithAnchor(canvas, mark, at, 0,
                          endsAt ? "ending at, centred down on" : "beginning at, centred down on",
                          [endsAt](const DrawOp& op) {
                              return std::pair{endsAt ? op.x + Width(op) : op.x, op.y + Height(op) / 2};
                          });
}

// ---- 400 characters ----

TEST_F(ManuscriptPaperTest, FourHundredRulesEveryBandAcrossTheGrid) {
    Draw(Canvas019);
    // Each block: the two rules of a 2-mm band above each of its ten rows and
    // of the closing band at its foot, 9.2 mm apart; the blocks 6 mm apart.
    const double rules[] = {0,   2,   9.2,   11.2,  82.8,  84.8,  92,  94,     // upper block
                            100, 102, 109.2, 111.2, 182.8, 184.8, 192, 194};   // lower block
    for (const double y : rules) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(LineBetween(canvas, {2, 5 + y}, {128, 5 + y}, GridPen));
    }
    EXPECT_EQ(HorizontalRules(canvas).size(), 2u * 2u * 11u) << canvas.Dump();
    ExpectAllLinesInTheGridColour();
}

TEST_F(ManuscriptPaperTest, FourHundredCellDividersRunThroughTheRowsOnly) {
    Draw(Canvas019);
    struct Case {
        const char* what;
        MmPoint from;
        MmPoint to;
    };
    const Case cases[] = {
        {"left border", {2, 5}, {2, 199}},
        {"right border", {128, 5}, {128, 199}},
        {"upper block, first divider of the first row", {2 + 6.3, 5 + 2}, {2 + 6.3, 5 + 9.2}},
        {"upper block, last divider of the last row", {2 + 119.7, 5 + 84.8}, {2 + 119.7, 5 + 92}},
        {"lower block, first divider of the first row", {2 + 6.3, 5 + 102}, {2 + 6.3, 5 + 109.2}},
        {"lower block, last divider of the last row", {2 + 119.7, 5 + 184.8}, {2 + 119.7, 5 + 192}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(LineBetween(canvas, c.from, c.to, GridPen));
    }
    // 19 dividers in each of 20 rows, and the two borders: 400 cells.
    EXPECT_EQ(VerticalRules(canvas).size(), 19u * 20u + 2u) << canvas.Dump();
}

struct GyobiCase {
    const char* side;
    const char* first;
    const char* second;
    bool endsAt;     // a left page's marks end at their x, a right page's begin there
    double firstX;   // mm from the grid's left edge
    double secondX;
    double gridLeft;   // mm from the printable area's left edge
};

class GyobiMarkTest : public ManuscriptPaperTest, public testing::WithParamInterface<GyobiCase> {};

TEST_P(GyobiMarkTest, BoldMarksInTheFoldMirroredBySide) {
    const GyobiCase c = GetParam();
    settings.pageLR = c.side;
    Draw(Canvas019);
    // Centred down on 97 mm, between the blocks.
    EXPECT_TRUE(MarkAt(canvas, c.first, c.endsAt, {c.gridLeft + c.firstX, 5 + 97}));
    EXPECT_TRUE(MarkAt(canvas, c.second, c.endsAt, {c.gridLeft + c.secondX, 5 + 97}));
    const std::vector<DrawOp> texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 2u) << canvas.Dump();
    for (const DrawOp& mark : texts) {
        EXPECT_EQ(mark.font.Size, 11) << canvas.Describe(mark);
        EXPECT_EQ(mark.font.Style, unsigned{fsBold}) << canvas.Describe(mark);
        EXPECT_EQ(mark.font.Color, HoganColor) << canvas.Describe(mark);
    }
    EXPECT_EQ(canvas.Font.Style, 0u) << "the style goes back to normal";
    EXPECT_TRUE(LineBetween(canvas, {c.gridLeft, 5}, {c.gridLeft + 126, 5}, GridPen));
}

INSTANTIATE_TEST_SUITE_P(Sides, GyobiMarkTest,
                         testing::Values(GyobiCase{"L", "】", "《", true, 110, 38, 2},
                                         // Mirrored about the middle of the 126-mm grid: 126 - 110
                                         // and 126 - 38.
                                         GyobiCase{"R", "【", "》", false, 16, 88, 12},
                                         GyobiCase{"X", "【", "》", false, 16, 88, 12}),
                         [](const auto& test) { return std::string(test.param.side); });

TEST_F(ManuscriptPaperTest, FourHundredTermsConvertedEachOnItsOwnOnAScaledDevice) {
    // 23.79... pixels per millimetre both ways; origin Trunc(2 x 23.79) = 47
    // across, Trunc(5 x 23.79) = 118 down.
    canvas.SetDeviceCaps(139, 139, 3307, 3307);
    Draw(Canvas019);
    // The right border is 6.3 x 20 as one term, Trunc(126 x 23.79) = 2997,
    // not 20 x Trunc(6.3 x 23.79) = 2980.
    EXPECT_FALSE(canvas.FindLines(47 + 2997, 118, 47 + 2997, 118 + 4615).empty()) << canvas.Dump();
    const std::vector<const DrawOp*> across = HorizontalRules(canvas);
    ASSERT_EQ(across.size(), 44u) << canvas.Dump();
    // The lower block's first rule: Trunc(92 x 23.79) + Trunc(8 x 23.79) =
    // 2188 + 190; its last: Trunc(184 x 23.79) + 47 + 190 = 4377 + 237.
    EXPECT_EQ(across[22]->y, 118 + 2378) << canvas.Describe(*across[22]);
    EXPECT_EQ(across.back()->y, 118 + 4614) << canvas.Describe(*across.back());
    // The last divider of the lower block: x Trunc(119.7 x 23.79) = 2847,
    // from Trunc(100 x 23.79) + 47 + Trunc(82.8 x 23.79) = 2379 + 47 + 1969
    // down Trunc(7.2 x 23.79) = 171.
    EXPECT_FALSE(canvas.FindLines(47 + 2847, 118 + 4395, 47 + 2847, 118 + 4566).empty()) << canvas.Dump();
    // Left page marks: "】" ends at Trunc(110 x 23.79) = 2617, its middle on
    // Trunc(97 x 23.79) = 2307 (size 11: 22 pixels high in this recording).
    const DrawOp* mark = canvas.FindText("】");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x + 11, 47 + 2617) << canvas.Describe(*mark);
    EXPECT_EQ(mark->y, 118 + 2307 - 11) << canvas.Describe(*mark);
}

// ---- 200 characters ----

TEST_F(ManuscriptPaperTest, TwoHundredColumnsOfCellsBesideTheirBands) {
    Draw(Canvas020);
    struct Case {
        const char* what;
        MmPoint from;
        MmPoint to;
    };
    const Case cases[] = {
        {"top line", {2, 5}, {128, 5}},
        {"bottom line", {2, 199}, {128, 199}},
        {"first band's left rule", {2, 5}, {2, 199}},
        {"first column's left rule", {4, 5}, {4, 199}},
        {"last band's left rule", {126, 5}, {126, 199}},
        {"last band's right rule", {128, 5}, {128, 199}},
        {"first cell of the first column", {4, 5 + 9.7}, {14.4, 5 + 9.7}},
        {"last cell of the last column", {2 + 2 + 111.6, 5 + 184.3}, {2 + 124, 5 + 184.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(LineBetween(canvas, c.from, c.to, GridPen));
    }
    // 19 boundaries in each of 10 columns and the top and bottom lines; two
    // rules for each of 11 bands.
    EXPECT_EQ(HorizontalRules(canvas).size(), 19u * 10u + 2u) << canvas.Dump();
    EXPECT_EQ(VerticalRules(canvas).size(), 22u) << canvas.Dump();
    EXPECT_TRUE(canvas.Texts().empty()) << canvas.Dump();
    ExpectAllLinesInTheGridColour();
}

TEST_F(ManuscriptPaperTest, BothGridsMoveByTheHoleMarginOnARightPage) {
    for (const char* side : {"R", "X"}) {
        SCOPED_TRACE(side);
        settings.pageLR = side;
        for (auto layout : {Canvas019, Canvas020}) {
            canvas.ops.clear();
            Draw(layout);
            EXPECT_TRUE(LineBetween(canvas, {12, 5}, {12, 199}, GridPen));
            EXPECT_TRUE(LineBetween(canvas, {138, 5}, {138, 199}, GridPen));
        }
    }
}

TEST_F(ManuscriptPaperTest, TwoHundredKeepsItsSizeWhereTheResolutionsDiffer) {
    // 23.79... pixels per millimetre across, 10 down.
    canvas.SetDeviceCaps(139, 210, 3307, 2100);
    Draw(Canvas020);
    const std::vector<const DrawOp*> down = VerticalRules(canvas);
    ASSERT_EQ(down.size(), 22u) << canvas.Dump();
    // Bands at 47 + Trunc(12.4 i x 23.79), columns 47 (Trunc(2 x 23.79))
    // further: the last band from 47 + 2950 to 3044, where the top and
    // bottom lines end (47 + Trunc(126 x 23.79)); 194 mm down at 10 pixels
    // per mm.
    const int bands[][2] = {{47, 94}, {47 + 295, 47 + 295 + 47}, {47 + 2950, 3044}};
    for (const auto& band : bands) {
        EXPECT_FALSE(canvas.FindLines(band[0], 50, band[0], 1990).empty()) << band[0] << canvas.Dump();
        EXPECT_FALSE(canvas.FindLines(band[1], 50, band[1], 1990).empty()) << band[1] << canvas.Dump();
    }
    EXPECT_FALSE(canvas.FindLines(47, 50, 47 + 2997, 50).empty()) << canvas.Dump();
    EXPECT_FALSE(canvas.FindLines(47, 1990, 47 + 2997, 1990).empty()) << canvas.Dump();
    // The last cell of the last column: 184.3 mm down, from 47 + 47 +
    // Trunc(111.6 x 23.79) = 47 + 47 + 2655 to Trunc(10.4 x 23.79) = 247 further.
    EXPECT_FALSE(canvas.FindLines(47 + 47 + 2655, 50 + 1843, 47 + 47 + 2655 + 247, 50 + 1843).empty())
        << canvas.Dump();
}

}   // namespace
