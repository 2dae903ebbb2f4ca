// What the tests of the schedule sheets share: a sheet to draw as a plain
// function, tables of rule and text cases, and a fixture with the calendar
// of a year, left pages (side), the lunisolar table and a 10 pixel per millimetre
// printer canvas.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "PageFrame.h"
#include "RecordingCanvas.h"
#include "UnitKyureki.h"

using Draw = void (*)(const PageContext&);

// A line the sheet draws, and how many lines the whole sheet has.
struct RuleCase {
    const char* what;
    Draw draw;
    MmPoint from;
    MmPoint to;
    Pen pen;
    std::size_t lines;
};

// A text the sheet draws, where and in what size and colour.
struct TextCase {
    const char* what;
    Draw draw;
    const char* text;
    Place place;
    MmPoint at;
    Ink ink;
};

class ScheduleSheetTest : public testing::Test {
protected:
    explicit ScheduleSheetTest(int year) : year_(year) {}

    void SetUp() override {
        UseDrawingTestState(year_);
        SetDrawingTools(canvas, settings);
    }

    // The sheet on a cleared recording, on `side`.
    void DrawFresh(Draw draw) {
        canvas.ops.clear();
        draw(TestPage(canvas, side));
    }

    std::string side = "L";

    RecordingCanvas canvas{10};

private:
    int year_;
};
