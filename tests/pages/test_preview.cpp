// Preview routines: the prepared page, the geometry they fix, the run state
// they set, and the same picture every time.
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PreviewSurface.h"
#include "RecordingCanvas.h"
#include "UnitPreview.h"

namespace {

TEST(Preview, SetPreviewValuesFixesAnA5PageAtNinetyDotsPerInch) {
    UseDrawingTestState();
    settings.fontName = "Some Face";
    RecordingCanvas canvas(10);
    canvas.Pen.Width = 3;
    SetPreviewValues(canvas);
    EXPECT_EQ(paperXmm, 148);
    EXPECT_EQ(paperYmm, 210);
    EXPECT_EQ(paperXpix, 524);
    EXPECT_EQ(paperYpix, 744);
    EXPECT_DOUBLE_EQ(pixXmm, 524.0 / 148.0);
    EXPECT_DOUBLE_EQ(pixYmm, 744.0 / 210.0);
    EXPECT_EQ(canvas.Font.Name, "Some Face");
    EXPECT_EQ(canvas.Font.Size, 8);
    EXPECT_EQ(canvas.Pen.Width, 1);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].kind, DrawOp::Fill);
    EXPECT_EQ(canvas.ops[0].brush.Color, clWhite);
}

TEST(Preview, RoutinesSetTheRunStateTheirSheetsRead) {
    UseDrawingTestState();
    settings.pageLR = "R";
    const int setsSide[] = {3, 4, 12, 13, 18, 21};
    const int resetsDay[] = {9, 10, 23};
    for (int type = 1; type <= PageTypeCount; ++type) {
        wkPageLR = "unset";
        day = 99;
        RecordingCanvas canvas(10);
        PreviewPage(type, canvas);
        const bool side = std::find(std::begin(setsSide), std::end(setsSide), type) != std::end(setsSide);
        const bool first = std::find(std::begin(resetsDay), std::end(resetsDay), type) != std::end(resetsDay);
        EXPECT_EQ(wkPageLR, side ? "R" : "unset") << type;
        // The weekly previews draw from day 0 and leave `day` on the first
        // day of the second week: Sunday 7 January 2018.
        EXPECT_EQ(day, first ? 6 : 99) << type;
        ASSERT_FALSE(canvas.ops.empty()) << type;
        EXPECT_EQ(canvas.ops[0].kind, DrawOp::Fill) << type;   // a blank page first
    }
}

TEST(Preview, YearCalendarsDrawOnThePreviewScale) {
    UseDrawingTestState();
    settings.pageOffsetXL = 3;
    RecordingCanvas canvas(10);
    PreviewPage(1, canvas);
    // Heading centre Trunc(3 x 3.5405) + Trunc(4 x 3.5405) + Trunc(60 x 3.5405)
    // = 10 + 14 + 212.
    const DrawOp* heading = canvas.FindText("2018 DIARY");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x, 236 - 90);
    EXPECT_EQ(heading->y, 19);   // Trunc(5.5 x 3.5428)
}

TEST(Preview, PreviewingTwiceGivesTheIdenticalPicture) {
    UseDrawingTestState();
    PreviewSurface surface;
    ASSERT_EQ(surface.image().size(), QSize(524, 744));
    for (int type = 1; type <= PageTypeCount; ++type) {
        SCOPED_TRACE(type);
        PreviewPage(type, surface.canvas());
        const QImage first = surface.image().copy();
        // Leave the canvas in another state before drawing again.
        PreviewPage(type == 1 ? 2 : 1, surface.canvas());
        surface.canvas().Font.Size = 30;
        surface.canvas().Pen.Width = 5;
        surface.canvas().Brush.Color = clGray;
        PreviewPage(type, surface.canvas());
        EXPECT_EQ(surface.image(), first);
    }
}

TEST(Preview, EveryPreviewStartsFromABlankPage) {
    // A number without a page type leaves the prepared page: blank, whatever
    // was shown before.
    UseDrawingTestState();
    PreviewSurface surface;
    PreviewPage(1, surface.canvas());
    PreviewPage(0, surface.canvas());
    QImage white(524, 744, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(surface.image(), white);
}

}  // namespace
