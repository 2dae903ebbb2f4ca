// Preview routines: the prepared page, the preview's geometry, the first
// sheet on the side of settings.pageLR, and the same picture every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QPainter>

#include "DrawingTestState.h"
#include "PageTypes.h"
#include "PreviewSurface.h"
#include "QtCanvas.h"
#include "RecordingCanvas.h"
#include "UnitPreview.h"

namespace {

TEST(Preview, TheSurfaceIsAnA5PageAtNinetyDotsPerInch) {
    PreviewSurface surface;
    const PageGeometry geometry = PageGeometry::Of(surface.canvas());
    EXPECT_EQ(geometry.paperXmm, 148);
    EXPECT_EQ(geometry.paperYmm, 210);
    EXPECT_EQ(geometry.paperXpix, 524);
    EXPECT_EQ(geometry.paperYpix, 744);
    EXPECT_DOUBLE_EQ(geometry.pixXmm, 524.0 / 148.0);
    EXPECT_DOUBLE_EQ(geometry.pixYmm, 744.0 / 210.0);
}

TEST(Preview, SetPreviewValuesPreparesABlankPage) {
    UseDrawingTestState();
    settings.fontName = "Some Face";
    RecordingCanvas canvas(10);
    canvas.Pen.Width = 3;
    SetPreviewValues(canvas, settings);
    EXPECT_EQ(canvas.Font.Name, "Some Face");
    EXPECT_EQ(canvas.Font.Size, 8);
    EXPECT_EQ(canvas.Pen.Width, 1);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].kind, DrawOp::Fill);
    EXPECT_EQ(canvas.ops[0].brush.Color, clWhite);
}

TEST(Preview, EachTypeShowsItsFirstSheetOnTheSideOfPageLR) {
    // A blank page, then the first sheet as its job's run begins it: on the
    // side of settings.pageLR, a weekly sheet from the year's first day.
    UseDrawingTestState();
    settings.pageLR = "R";
    for (const PageType& type : PageTypes) {
        SCOPED_TRACE(type.number);
        RecordingCanvas preview(10);
        PreviewPage(type.number, preview);
        RecordingCanvas sheet(10);
        SetPreviewValues(sheet, settings);
        type.drawFirst(TestPage(sheet, "R", 0));
        EXPECT_EQ(preview.Dump(), sheet.Dump());
        RecordingCanvas left(10);
        SetPreviewValues(left, settings);
        type.drawFirst(TestPage(left, "L", 0));
        EXPECT_NE(preview.Dump(), left.Dump()) << "drawn on the left";
    }
}

TEST(Preview, YearCalendarsDrawOnThePreviewScale) {
    UseDrawingTestState();
    settings.pageOffsetXL = 3;
    RecordingCanvas canvas;
    canvas.SetDeviceCaps(148, 210, 524, 744);   // what the preview surface reports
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

// The surface's painter starts at the first drawing: what the routines set
// on the canvas before it, and the sheet drawn, come out as on a canvas
// made with its picture.
TEST(Preview, AFreshSurfaceDrawsAsACanvasMadeWithItsPicture) {
    UseDrawingTestState();
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"tools set before the first operation",
         [](Canvas& canvas) {
             canvas.Brush.Color = 0x000000FF;
             canvas.Pen = CanvasPen{3, PenStyle::Dot, 0x00FF0000};
             canvas.Font = CanvasFont{"DejaVu Sans", 14, fsBold, 0x0000FF00};
             canvas.FillRect(TRect{10, 10, 60, 40});
             canvas.MoveTo(5, 100);
             canvas.LineTo(300, 100);
             canvas.TextOut(20, 200, "栞暦 2027");
         }},
        {"a measurement first", [](Canvas& canvas) { canvas.TextOut(canvas.TextWidth("Mon"), 50, "Mon"); }},
        {"page type 1", [](Canvas& canvas) { PreviewPage(1, canvas); }},
        {"page type 4", [](Canvas& canvas) { PreviewPage(4, canvas); }},
    };
    QImage white(524, 744, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreviewSurface surface;
        c.draw(surface.canvas());
        QImage direct(524, 744, QImage::Format_RGB32);
        direct.fill(Qt::white);
        {
            QPainter painter(&direct);
            QtCanvas canvas(painter, PreviewSurface::ScreenDpi, DeviceCaps{A5X, A5Y, 524, 744});
            c.draw(canvas);
        }
        EXPECT_EQ(surface.image(), direct);
        EXPECT_NE(surface.image(), white) << "nothing drawn";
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

}   // namespace
