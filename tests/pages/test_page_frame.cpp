// Page geometry, page origin, millimetre conversion, canvas preparation and
// the shared drawing idioms, on a recording canvas.
#include <gtest/gtest.h>

#include <limits>

#include "DrawingTestState.h"
#include "RecordingCanvas.h"
#include "UnitPrint.h"

namespace {

// Offsets and margins are in millimetres, while x and y are the expected origin in pixels. The
// test's device has 10 pixels per millimetre, so an expected value is ten times the millimetre
// sum.
struct OriginCase {
    const char* side;
    int offsetXL, offsetXR, offsetY, marginX, marginY;
    int x, y;
};

class PageOriginTest : public testing::TestWithParam<OriginCase> {};

// The origin is the offset of the chosen side plus the layout's margin, and a right page gets 10
// mm more for the binder holes. "R" with offset 3 and margin 2 gives 3 + 10 + 2 = 15 mm, so 150
// pixels; "L" with the same numbers gives 50.
TEST_P(PageOriginTest, OriginOnATenPixelPerMillimetreDevice) {
    const OriginCase c = GetParam();
    UseDrawingTestState();
    settings.pageOffsetXL = c.offsetXL;
    settings.pageOffsetXR = c.offsetXR;
    settings.pageOffsetY = c.offsetY;
    RecordingCanvas canvas(10);
    SetDrawingTools(canvas, settings);
    const PageGeometry g = PageGeometry::Of(canvas);
    const PageOrigin origin = GetPageOrigin(g, settings, c.side, c.marginX, c.marginY);
    EXPECT_EQ(origin.baseXpix, c.x);
    EXPECT_EQ(origin.baseYpix, c.y);
}

// The cases for "X", the empty side and "l" set both offsets to 3, so only the 10 mm hole margin
// tells the sides apart: 130 for right, 30 for left. The match is exact and case-sensitive, so a
// lower-case "l" counts as right.
INSTANTIATE_TEST_SUITE_P(Sides, PageOriginTest,
                         testing::Values(OriginCase{"L", 3, 0, 0, 2, 0, 50, 0},    // ruled paper, left
                                         OriginCase{"R", 0, 3, 0, 2, 0, 150, 0},   // ruled paper, right
                                         OriginCase{"L", 3, 0, 0, 0, 0, 30, 0},    // year calendar, left
                                         OriginCase{"R", 0, 3, 0, 0, 0, 130, 0},   // year calendar, right
                                         OriginCase{"X", 3, 3, 0, 0, 0, 130, 0},   // any other side is right
                                         OriginCase{"", 3, 3, 0, 0, 0, 130, 0},
                                         OriginCase{"l", 3, 3, 0, 0, 0, 130, 0},
                                         OriginCase{"L", 3, 3, 4, 5, 5, 80, 90},   // graph paper margins
                                         OriginCase{"L", -20, 0, -3, 0, 0, -200, -30}));

// Rounding down would give -71, -11 and -2 here. A layout shifted off the sheet relies on the same
// truncation as a positive one, so its positions move towards zero.
TEST(PageFrame, NegativeOffsetTruncatesTowardZero) {
    UseDrawingTestState();
    RecordingCanvas canvas;
    canvas.SetDeviceCaps(148, 210, 524, 744);   // 3.5405... pixels per mm
    SetDrawingTools(canvas, settings);
    // The geometry holds only the device's scale. The offsets are read from settings when
    // GetPageOrigin is called, so changing them after this line still takes effect.
    const PageGeometry g = PageGeometry::Of(canvas);
    settings.pageOffsetXL = -20;
    settings.pageOffsetY = -3;
    const PageOrigin origin = GetPageOrigin(g, settings, "L", 0, 0);
    EXPECT_EQ(origin.baseXpix, -70);   // -70.81
    EXPECT_EQ(origin.baseYpix, -10);   // -10.63
    EXPECT_EQ(g.PixX(-0.5), -1);       // -1.77
}

TEST(PageUnits, SumsOfTermsPitchesAndHalfWidthsOnAScaledDevice) {
    // 139 mm over 3307 pixels: 23.791... pixels per mm, 10 down.
    UseDrawingTestState();
    RecordingCanvas canvas;
    canvas.SetDeviceCaps(139, 210, 3307, 2100);
    SetDrawingTools(canvas, settings);
    const PageGeometry g = PageGeometry::Of(canvas);
    // This origin is built straight from pixels, so neither the settings' offsets nor a side
    // enters the expected values. The 100 and 50 stay visible in each sum below.
    const PageOrigin origin(g, 100, 50);
    // Each term truncated on its own: 95 + 1023, where the whole sum
    // (47 mm) would be 1118.19 -> 1118 as well, and 4 + 43 x 2: 95 + 2046
    // against Trunc(90 x 23.79) = 2141.
    EXPECT_EQ(origin.X(4, 43), 100 + 95 + 1023);
    EXPECT_EQ(origin.X(4, 43 * 2), 100 + 95 + 2046);
    EXPECT_EQ(origin.X(), 100);
    // Down the page the scale is a whole 10 pixels per millimetre, so 13 mm and 13.5 mm convert
    // without loss to 130 and 135.
    EXPECT_EQ(origin.Y(13, 4.5 * 3), 50 + 130 + 135);
    // A pitch of 5.4 mm converted once (128 pixels) and accumulated: the 30th
    // line lies at 3840, not at Trunc(162 x 23.79) = 3854.
    EXPECT_EQ(g.StepX(5.4, 30), 3840);
    // StepY converts the pitch first and multiplies afterwards: 6 mm is 60 pixels, times 3 is 180.
    EXPECT_EQ(g.StepY(6, 3), 180);
    // Half a width inside the truncation: Trunc(9 x 23.79 - 15 / 2) = 206,
    // against Trunc(9 x 23.79) - 15 div 2 = 207.
    EXPECT_EQ(origin.CentredLeftX(9, 15), 100 + 206);
}

TEST(PageUnits, DecimalProductsOnAWholePixelScaleAreWholePixels) {
    // 9.2 x 7 is 64.399999999999991 in binary: times 10 a hair below 644,
    // which must not truncate to 643.  Real fractions still truncate.
    UseDrawingTestState();
    RecordingCanvas canvas(10);
    SetDrawingTools(canvas, settings);
    const PageGeometry g = PageGeometry::Of(canvas);
    struct Case {
        double mm;
        int pix;
    };
    // 0.0999 mm is 0.999 pixel and must stay 0, which keeps the tolerance below a thousandth of a
    // pixel. -9.2 x 7 must reach -644, so for negative values the correction has to work away from
    // zero.
    for (const Case c : {Case{9.2 * 7, 644}, Case{9.7 * 7, 679}, Case{6.3 * 13, 819}, Case{6.3 * 20, 1260},
                         Case{-9.2 * 7, -644}, Case{0.0999, 0}, Case{64.39, 643}, Case{-0.19, -1}}) {
        EXPECT_EQ(g.PixX(c.mm), c.pix) << c.mm;
        EXPECT_EQ(g.PixY(c.mm), c.pix) << c.mm;
    }
    // A lost pixel in the pitch is multiplied by the step count: truncating to 643 first would
    // give 1286 here instead of 1288.
    EXPECT_EQ(g.StepY(9.2 * 7, 2), 1288);
}

TEST(PageUnits, OffsetsAreHeldWithinAMetreAndConversionsSaturate) {
    // Offsets beyond a metre, whoever stored them, place the sheet a metre
    // away, so that every sum a layout forms on the origin stays an int.
    UseDrawingTestState();
    RecordingCanvas canvas(10);
    SetDrawingTools(canvas, settings);
    const PageGeometry g = PageGeometry::Of(canvas);
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // The extremes of int are the hardest inputs for the limit: unlimited, either one times 10
    // pixels per millimetre would overflow an int.
    settings.pageOffsetXR = Max;
    settings.pageOffsetXL = Min;
    settings.pageOffsetY = Max;
    const PageOrigin right = GetPageOrigin(g, settings, "R", 2, 5);
    // Only the stored offset is limited. The 10 mm hole margin and the layout's own margin are
    // added afterwards, so the origin can lie a little beyond a metre.
    EXPECT_EQ(right.baseXpix, (PageOffsetLimit + 10 + 2) * 10);
    EXPECT_EQ(right.baseYpix, (PageOffsetLimit + 5) * 10);
    EXPECT_EQ(right.X(4, 43), (PageOffsetLimit + 10 + 2 + 4 + 43) * 10);
    const PageOrigin left = GetPageOrigin(g, settings, "L", 2, 0);
    EXPECT_EQ(left.baseXpix, (-PageOffsetLimit + 2) * 10);
    // The limit itself is accepted unchanged, and so is a value one millimetre inside it on the
    // negative side. The offset is cut only beyond the limit.
    settings.pageOffsetXL = PageOffsetLimit;
    EXPECT_EQ(GetPageOrigin(g, settings, "L", 0, 0).baseXpix, PageOffsetLimit * 10);
    settings.pageOffsetXL = -PageOffsetLimit + 1;
    EXPECT_EQ(GetPageOrigin(g, settings, "L", 0, 0).baseXpix, (-PageOffsetLimit + 1) * 10);
    // Converting a double outside int's range is undefined in C++, so the value must be held to
    // the range before the cast.
    EXPECT_EQ(g.PixX(1e300), Max);
    EXPECT_EQ(g.PixY(-1e300), Min);
    // The first conversion already exceeds int: 1e9 mm is 1e10 pixels. The multiplication by 1000
    // must then saturate too, not wrap round.
    EXPECT_EQ(g.StepY(1e9, 1000), Max);
}

// The two scales are independent: 3307 / 139 = 23.79 across and 4760 / 201 = 23.68 down. Code that
// used one scale for both directions would fail here.
TEST(PageFrame, TheGeometryIsMeasuredFromTheCanvasDevice) {
    UseDrawingTestState();
    RecordingCanvas canvas;
    canvas.SetDeviceCaps(139, 201, 3307, 4760);
    SetDrawingTools(canvas, settings);
    const PageGeometry g = PageGeometry::Of(canvas);
    EXPECT_EQ(g.paperXmm, 139);
    EXPECT_EQ(g.paperYmm, 201);
    EXPECT_EQ(g.paperXpix, 3307);
    EXPECT_EQ(g.paperYpix, 4760);
    EXPECT_NEAR(g.pixXmm, 23.7913669, 1e-6);
    EXPECT_NEAR(g.pixYmm, 23.6815920, 1e-6);
    // Positions scale by the measured area, not by the nominal 148 mm.
    EXPECT_EQ(g.PixX(4), 95);
    EXPECT_EQ(g.PixX(60), 1427);
    EXPECT_EQ(g.PixX(43), 1023);
}

TEST(PageFrame, SetDrawingToolsSetsTheStartingToolsWithoutClearing) {
    UseDrawingTestState();
    settings.fontName = "Some Face";
    RecordingCanvas canvas;
    // Font, pen and brush are first set to values that differ from the expected ones, so the
    // checks pass only if SetDrawingTools writes them itself.
    canvas.Font = CanvasFont{"Other", 20, fsBold, HolidayColor};
    canvas.Pen = CanvasPen{3, PenStyle::Dot, HolidayColor};
    canvas.Brush.Color = clGray;
    SetDrawingTools(canvas, settings);
    EXPECT_EQ(canvas.Font.Name, "Some Face");
    EXPECT_EQ(canvas.Font.Size, 8);
    EXPECT_EQ(canvas.Font.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    // Nothing is recorded, so the call can be made on a page that already has a drawing without
    // wiping it.
    EXPECT_TRUE(canvas.ops.empty());
}

TEST(PageFrame, ClearCanvasWhitensTheClipRectangleAndResetsTheTools) {
    RecordingCanvas canvas(10);
    canvas.Font = CanvasFont{"Other", 20, fsBold, HolidayColor};
    canvas.Pen = CanvasPen{3, PenStyle::Dot, HolidayColor};
    canvas.Brush.Color = clGray;
    // ClearCanvas takes no settings, so the font goes back to CanvasFont's defaults and not to the
    // user's font. SetDrawingTools has to come after it to bring that font in.
    ClearCanvas(canvas);
    ASSERT_EQ(canvas.ops.size(), 1u);
    const DrawOp& fill = canvas.ops[0];
    EXPECT_EQ(fill.kind, DrawOp::Fill);
    // A recorded operation keeps the brush in force when it was drawn. This shows that the fill
    // itself was white, which the brush left on the canvas afterwards would not prove.
    EXPECT_EQ(fill.brush.Color, clWhite);
    EXPECT_EQ(fill.rect.Left, 0);
    EXPECT_EQ(fill.rect.Top, 0);
    // The clip rectangle is the whole sheet, 148 x 210 mm at 10 pixels per millimetre.
    EXPECT_EQ(fill.rect.Right, 1480);
    EXPECT_EQ(fill.rect.Bottom, 2100);
    const CanvasFont font;
    EXPECT_EQ(canvas.Font.Name, font.Name);
    EXPECT_EQ(canvas.Font.Size, font.Size);
    EXPECT_EQ(canvas.Font.Style, font.Style);
    EXPECT_EQ(canvas.Font.Color, font.Color);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
    EXPECT_EQ(canvas.Brush.Color, clWhite);

    // The tools remain free to change after a clear, and the next operation carries the new size.
    canvas.Font.Size = 14;
    canvas.TextOut(1, 2, "x");
    EXPECT_EQ(canvas.ops.back().font.Size, 14);
}

// Recording metrics: a character is Font.Size wide, a line 2 x Font.Size high.
TEST(DrawIdioms, TextPlacementHalvesTowardZero) {
    UseDrawingTestState();
    RecordingCanvas canvas(10);
    SetDrawingTools(canvas, settings);
    // The odd width of 21 is what makes the halving visible: half of it is 10.5, which must become
    // 10.
    canvas.Font.Size = 7;   // "123": 21 x 14
    TextCentred(canvas, 100, 100, "123");
    TextCentredX(canvas, 100, 50, "123");
    TextRight(canvas, 100, 60, "123");
    // The gap is passed in pixels, 0.5 mm giving 5. The text's bottom edge therefore sits 5 pixels
    // above 300.
    TextAbove(canvas, 10, 300, PageGeometry::Of(canvas).PixY(0.5), "123");
    // The half width is truncated before it is subtracted, so a negative centre gives -100 - 10 =
    // -110. Rounding the whole -110.5 down would give -111.
    TextCentred(canvas, -100, -100, "123");
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].x, 90);   // 100 - 10
    EXPECT_EQ(texts[0].y, 93);   // 100 - 7
    EXPECT_EQ(texts[1].x, 90);
    EXPECT_EQ(texts[1].y, 50);
    EXPECT_EQ(texts[2].x, 79);
    EXPECT_EQ(texts[3].y, 281);   // 300 - 14 - 5
    EXPECT_EQ(texts[4].x, -110);
    EXPECT_EQ(texts[4].y, -107);
}

TEST(DrawIdioms, BoxIsOneClosedPathDownAcrossUpAndBack) {
    RecordingCanvas canvas;
    Box(canvas, 10, 20, 30, 40);
    ASSERT_EQ(canvas.ops.size(), 5u);
    EXPECT_EQ(canvas.ops[0].kind, DrawOp::Move);
    // The arguments are left, top, right, bottom. The last point repeats the first to close the
    // path, so a change in the order of the corners fails even if the box looks the same.
    const int expected[5][2] = {{10, 20}, {10, 40}, {30, 40}, {30, 20}, {10, 20}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(canvas.ops[i].x, expected[i][0]) << i;
        EXPECT_EQ(canvas.ops[i].y, expected[i][1]) << i;
    }
}

TEST(DrawIdioms, BarsAndLinesPutTheToolsBack) {
    RecordingCanvas canvas;
    FilledBar(canvas, TRect{1, 2, 3, 4}, 0x00B0B0B0);
    HeavyLine(canvas, 0, 0, 10, 0);
    DottedLine(canvas, 0, 5, 10, 5);
    // The fill is operation 0, and each line is a move followed by a stroke, which puts the
    // strokes at 2 and 4.
    ASSERT_EQ(canvas.ops.size(), 5u);
    EXPECT_EQ(canvas.ops[0].brush.Color, 0x00B0B0B0u);
    EXPECT_EQ(canvas.ops[2].pen.Width, 2);
    EXPECT_EQ(canvas.ops[4].pen.Style, PenStyle::Dot);
    // The restored values are those of a fresh canvas. Without the restoring, a later line would
    // come out heavy or dotted and a later fill grey.
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    EXPECT_EQ(canvas.Pen.Width, 1);
    EXPECT_EQ(canvas.Pen.Style, PenStyle::Solid);
}

TEST(DayColours, HolidayThenSundayThenSaturday) {
    struct Case {
        int dow;
        bool holiday;
        bool colourSaturday;
        TColor expected;
    };
    // DoW counts from 0 for Sunday to 6 for Saturday. A holiday on a Saturday takes the holiday
    // colour even when Saturdays are coloured, so the holiday test must come first. Sunday is
    // coloured whatever the Saturday switch says.
    const Case cases[] = {
        {0, false, false, HolidayColor}, {0, false, true, HolidayColor},  {3, true, false, HolidayColor},
        {6, true, true, HolidayColor},   {6, false, true, SaturdayColor}, {6, false, false, clBlack},
        {1, false, true, clBlack},
    };
    for (const Case& c : cases) {
        RECDAY d;
        d.DoW = c.dow;
        d.IsHoliday = c.holiday;
        EXPECT_EQ(DayColor(d, c.colourSaturday), c.expected) << c.dow << c.holiday;
    }
}

// The first argument is a column, not a day. With Monday first, column 6 is Sunday, column 5 is
// Saturday and column 0 is Monday, so the column must be turned into a day before a colour is
// chosen.
TEST(DayColours, HeadingColumnsOfBothWeekStarts) {
    EXPECT_EQ(WeekdayHeadingColor(0, false, true), HolidayColor);
    EXPECT_EQ(WeekdayHeadingColor(6, false, true), SaturdayColor);
    EXPECT_EQ(WeekdayHeadingColor(6, false, false), clBlack);
    EXPECT_EQ(WeekdayHeadingColor(6, true, false), HolidayColor);
    EXPECT_EQ(WeekdayHeadingColor(5, true, true), SaturdayColor);
    EXPECT_EQ(WeekdayHeadingColor(0, true, true), clBlack);
}

TEST(DayColours, Rokuyo) {
    EXPECT_EQ(RokuyoColor("大安"), TaianColor);
    EXPECT_EQ(RokuyoColor("仏滅"), clGray);
}

// Index 12 must give January again, so a layout that runs past December can pass the next month
// without reducing it. Weekdays are looked up by column: column 6 is SAT with Sunday first and SUN
// with Monday first.
TEST(PageNames, TablesChosenBySettingAndWeekStart) {
    struct Case {
        const char* je;
        bool mondayFirst;
        int column;
        std::string_view month0, month12, initial, shortName;
    };
    const Case cases[] = {
        {"J", false, 0, "睦月", "睦月", "日", "日"},
        {"J", true, 0, "睦月", "睦月", "月", "月"},
        {"J", true, 6, "睦月", "睦月", "日", "日"},
        {"E", false, 6, "January", "January", "S", "SAT"},
        {"E", true, 6, "January", "January", "S", "SUN"},
        {"", false, 1, "January", "January", "M", "MON"},   // anything but "J" is English
    };
    for (const Case& c : cases) {
        // Months and weekdays each have a language setting of their own. The table sets both
        // alike; the checks after the loop mix them.
        settings.monJE = c.je;
        settings.dayJE = c.je;
        SCOPED_TRACE(std::string(c.je) + (c.mondayFirst ? " Monday first" : " Sunday first"));
        EXPECT_EQ(MonthName(settings, TraditionalMonths, 0), c.month0);
        EXPECT_EQ(MonthName(settings, TraditionalMonths, 12), c.month12);
        EXPECT_EQ(WeekdayName(settings, WeekdayInitials, c.column, c.mondayFirst), c.initial);
        EXPECT_EQ(WeekdayName(settings, WeekdayShortNames, c.column, c.mondayFirst), c.shortName);
    }
    settings.monJE = "J";
    EXPECT_EQ(MonthName(settings, NumberedMonths, 11), "12月");
    settings.dayJE = "E";
    // WeekdayNameOf takes the day of the week itself, so 3 is Wednesday under either week start.
    // The name is English although the months are still set to Japanese.
    EXPECT_EQ(WeekdayNameOf(settings, WeekdayShortNames, 3), "WED");
}

}   // namespace
