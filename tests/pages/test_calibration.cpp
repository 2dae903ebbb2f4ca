// The offset calibration sheet on a device of 10 pixels per millimetre:
// rulers whose ticks start at the sheet's edges, crosses at known positions,
// everything moved by the offsets of the sheet's side (and only by them: the
// binder-hole margin of right pages does not apply to a sheet that measures
// the paper).
#include <gtest/gtest.h>

#include <string>

#include "Calibration.h"
#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "RecordingCanvas.h"

namespace {

struct OffsetCase {
    const char* name;
    const char* side;
    int offsetXL, offsetXR, offsetY;
    double dx, dy;   // where the sheet's corner lands, mm
};

const OffsetCase Offsets[] = {
    {"LeftNone", "L", 0, 0, 0, 0, 0},
    {"LeftMoved", "L", 3, -7, -2, 3, -2},
    {"RightNone", "R", 0, 0, 0, 0, 0},
    {"RightMoved", "R", 3, -7, 5, -7, 5},
};

class CalibrationTest : public testing::TestWithParam<OffsetCase> {
protected:
    void SetUp() override {
        const OffsetCase& c = GetParam();
        UseDrawingTestState(2027, c.side);
        settings.pageOffsetXL = c.offsetXL;
        settings.pageOffsetXR = c.offsetXR;
        settings.pageOffsetY = c.offsetY;
        SetDrawingTools(canvas, settings);
        CanvasCalibration(TestPage(canvas));
    }
    MmPoint At(double x, double y) const { return {x + GetParam().dx, y + GetParam().dy}; }

    RecordingCanvas canvas{10};
};

struct TickCase {
    double mm;      // along the edge
    double reach;   // into the sheet
};

const TickCase Ticks[] = {{0, 5}, {1, 2}, {4, 2}, {5, 3.5}, {10, 5}, {73, 2}, {145, 3.5}, {148, 2}};

TEST_P(CalibrationTest, TopAndBottomRulersTickEveryMillimetreFromTheEdge) {
    for (const TickCase& t : Ticks) {
        SCOPED_TRACE(t.mm);
        EXPECT_TRUE(LineBetween(canvas, At(t.mm, 0), At(t.mm, t.reach), Pen{1, PenStyle::Solid}));
        EXPECT_TRUE(LineBetween(canvas, At(t.mm, 210), At(t.mm, 210 - t.reach)));
    }
}

const TickCase SideTicks[] = {{0, 5}, {3, 2}, {15, 3.5}, {100, 5}, {105, 3.5}, {209, 2}, {210, 5}};

TEST_P(CalibrationTest, LeftAndRightRulersTickEveryMillimetreFromTheEdge) {
    for (const TickCase& t : SideTicks) {
        SCOPED_TRACE(t.mm);
        EXPECT_TRUE(LineBetween(canvas, At(0, t.mm), At(t.reach, t.mm)));
        EXPECT_TRUE(LineBetween(canvas, At(148, t.mm), At(148 - t.reach, t.mm)));
    }
    // 149 ticks across and 211 down, each on both edges, and ten lines of crosses.
    EXPECT_EQ(OpsOfKind(canvas, DrawOp::Line).size(), 2u * 149 + 2u * 211 + 10u) << canvas.Dump();
}

struct NumberCase {
    const char* text;
    Place place;
    MmPoint at;   // top-left, top centre or top right, mm from the sheet's corner
};

// Text is 1.6 mm high and 0.8 mm per character on the recording canvas.
const NumberCase Numbers[] = {
    {"10", Place::CentredX, {10, 6}},   // below the top ruler's tick, 1 mm from its end
    {"140", Place::CentredX, {140, 6}},
    {"70", Place::CentredX, {70, 202.4}},   // above the bottom ruler's tick, 1 mm from its end
    {"10", Place::TopLeft, {6, 9.2}},       // beside the left ruler's tick, centred on it
    {"200", Place::TopLeft, {6, 199.2}},
    {"200", Place::Right, {142, 199.2}},   // before the right ruler's tick
};

TEST_P(CalibrationTest, TenthTicksCarryTheirNumbers) {
    for (const NumberCase& n : Numbers) {
        SCOPED_TRACE(n.text);
        EXPECT_TRUE(TextPlaced(canvas, n.place, n.text, At(n.at.x, n.at.y)));
    }
    // Every ruler numbers its tenth ticks, none at the corners where two rulers meet.
    EXPECT_TRUE(canvas.FindTexts("0").empty());
    EXPECT_EQ(canvas.FindTexts("100").size(), 4u) << canvas.Dump();   // on all four rulers
    EXPECT_EQ(canvas.FindTexts("150").size(), 2u) << canvas.Dump();   // down the sides only
    EXPECT_TRUE(canvas.FindTexts("210").empty());
}

struct CrossCase {
    double x, y;
    const char* label;
};

const CrossCase Crosses[] = {{30, 30, "(30, 30)"},
                             {118, 30, "(118, 30)"},
                             {74, 105, "(74, 105)"},
                             {30, 180, "(30, 180)"},
                             {118, 180, "(118, 180)"}};

TEST_P(CalibrationTest, CrossesStandAtTheirLabelledPositions) {
    for (const CrossCase& c : Crosses) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(LineBetween(canvas, At(c.x - 5, c.y), At(c.x + 5, c.y)));
        EXPECT_TRUE(LineBetween(canvas, At(c.x, c.y - 5), At(c.x, c.y + 5)));
        EXPECT_TRUE(TextAt(canvas, c.label, At(c.x + 1, c.y + 1)));
    }
}

TEST_P(CalibrationTest, NamesTheSideAndTheOffsetsItWasPrintedWith) {
    const OffsetCase& c = GetParam();
    const bool left = std::string(c.side) == "L";
    // clang-format off
    const std::string used = std::string(left ? "左ページ" : "右ページ") + "  左オフセット " +
                             std::to_string(left ? c.offsetXL : c.offsetXR) + "mm  上オフセット " +
                             // clang-format on
                             std::to_string(c.offsetY) + "mm";
    EXPECT_TRUE(TextCentredXAt(canvas, used, At(74, 70)));
}

INSTANTIATE_TEST_SUITE_P(Offsets, CalibrationTest, testing::ValuesIn(Offsets),
                         [](const auto& param) { return std::string(param.param.name); });

}   // namespace
