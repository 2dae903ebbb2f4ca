// The canvas over a QPainter, checked on the pixels it leaves in an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <vector>

#include "PageFrame.h"
#include "QtCanvas.h"

namespace {

// A device whose engine records every text item it is given, where, and in
// which font: what a PDF or printer engine receives, before it writes any
// glyph.
class TextItemRecorder : public QPaintDevice {
public:
    // Two recordings match when their items agree in all four fields. The position goes through
    // QPointF's own comparison, which tolerates rounding noise, while the width must be equal to
    // the last bit.
    struct Item {
        QPointF at;
        QString text;
        QString family;
        qreal width;
        bool operator==(const Item&) const = default;
    };
    // In the order the engine was called, so two recordings can be compared index by index. It
    // belongs to the device and outlives the painter, and the test reads it after painting has
    // ended.
    std::vector<Item> items;

    // Qt asks for the engine through a const method but needs a pointer it can modify, hence the
    // mutable member below.
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The figures describe one device: 2000 pixels at 1200 dpi are 1.67 inches, or 42 mm.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1200;
        case PdmDepth: return 32;
        case PdmWidthMM:
        case PdmHeightMM: return 42;
        // Qt reads this metric as a fixed-point number and divides it by the scale. Returning the
        // scale itself means a ratio of 1, where the 1 of the default branch would mean a ratio
        // close to zero.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextItemRecorder& device) : device_(device) {}
        // QPainter refuses to start on a device whose engine returns false here, and nothing would
        // be recorded.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Copies the values out, because the item is the painter's own and is valid only during
        // the call. Fallback fonts show up here as separate calls with a family each.
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            device_.items.push_back({at, item.text(), item.font().family(), item.width()});
        }
        Type type() const override { return User; }

    private:
        TextItemRecorder& device_;
    };
    mutable Engine engine_{*this};
};

// Keeps one painter open on a small white image for the whole test, so a test draws through the
// canvas and then reads pixels straight from the image. The tests that need another resolution put
// a second canvas on the same painter.
class QtCanvasTest : public testing::Test {
protected:
    QtCanvasTest() : image(200, 100, QImage::Format_RGB32) {
        image.fill(Qt::white);
        painter.begin(&image);
        // The 96 dpi governs text sizes, while the caps describe an A5 page of 524 by 744 pixels,
        // about 90 dpi. Neither has to match the 200 by 100 image.
        canvas = std::make_unique<QtCanvas>(painter, 96, DeviceCaps{148, 210, 524, 744});
    }
    // The canvas draws through the painter, so it goes first; the painter must then let go of the
    // image before the image is destroyed.
    ~QtCanvasTest() override {
        canvas.reset();
        painter.end();
    }

    // Drops the alpha byte, which an RGB32 image reports as 0xFF, so that white compares as plain
    // 0xFFFFFF.
    QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    // Bounding box of every non-white pixel.
    QRect Ink() const {
        // Starts as a null rectangle, which a union ignores, and stays null when the image is all
        // white. Tests use isNull() to tell that nothing was drawn.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(x, y) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
        return box;
    }

    // Declared before the painter so that it is destroyed after it.
    QImage image;
    QPainter painter;
    std::unique_ptr<QtCanvas> canvas;
};

TEST_F(QtCanvasTest, ColoursAreBlueGreenRed) {
    EXPECT_EQ(ToQColor(HolidayColor), QColor(178, 34, 34));
    EXPECT_EQ(ToQColor(TaianColor), QColor(255, 140, 0));
    // A grey reads the same in either byte order, so the order itself is proved by the two colours
    // above.
    EXPECT_EQ(ToQColor(0x00B0B0B0), QColor(176, 176, 176));
}

TEST_F(QtCanvasTest, PointsBecomePixelsAtTheCanvasResolution) {
    // Points times dpi over 72, rounded to the nearest pixel: 12 x 96 / 72 = 16.
    EXPECT_EQ(canvas->PixelSize(12), 16);
    EXPECT_EQ(canvas->PixelSize(8), 11);   // 10.67
    EXPECT_EQ(canvas->PixelSize(7), 9);    // 9.33
    QtCanvas printer(painter, 600, DeviceCaps{});
    EXPECT_EQ(printer.PixelSize(8), 67);   // 66.67
}

TEST_F(QtCanvasTest, FillRectExcludesRightAndBottom) {
    canvas->Brush.Color = HolidayColor;
    // Covers columns 10 to 29 and rows 20 to 39; the checks take the corner pixels just inside and
    // their neighbours just outside.
    canvas->FillRect(TRect{10, 20, 30, 40});
    EXPECT_EQ(At(10, 20), qRgb(178, 34, 34) & 0xFFFFFF);
    EXPECT_EQ(At(29, 39), qRgb(178, 34, 34) & 0xFFFFFF);
    EXPECT_EQ(At(30, 39), 0xFFFFFFu);
    EXPECT_EQ(At(29, 40), 0xFFFFFFu);
    EXPECT_EQ(At(9, 20), 0xFFFFFFu);
}

TEST_F(QtCanvasTest, PenWidthStyleAndColour) {
    canvas->Pen.Color = SaturdayColor;
    canvas->MoveTo(10, 10);
    canvas->LineTo(110, 10);
    // A height of exactly one row also shows that the line is not smeared over two rows by
    // antialiasing.
    EXPECT_EQ(Ink().height(), 1);
    EXPECT_EQ(At(50, 10), qRgb(34, 178, 34) & 0xFFFFFF);

    // Ink() measures everything on the image, so the previous line has to be wiped before the next
    // is measured.
    image.fill(Qt::white);
    canvas->Pen.Width = 2;
    canvas->MoveTo(10, 50);
    canvas->LineTo(110, 50);
    EXPECT_EQ(Ink().height(), 2);

    image.fill(Qt::white);
    canvas->Pen.Width = 1;
    canvas->Pen.Style = PenStyle::Dot;
    canvas->MoveTo(10, 80);
    canvas->LineTo(110, 80);
    int inked = 0;
    // Of 100 pixels a solid line would ink all and a missing one none; the wide bounds leave the
    // exact dot pattern open.
    for (int x = 10; x < 110; ++x) inked += At(x, 80) != 0xFFFFFF;
    EXPECT_GT(inked, 20);
    EXPECT_LT(inked, 80);
}

// On a device denser than 300 dpi a pen width counts 300-dpi pixels, so
// that a line keeps its weight on paper; positions stay device pixels.
TEST_F(QtCanvasTest, PenWidthsKeepTheirWeightOnADenseDevice) {
    struct Case {
        int horzRes;
        int thin, heavy;
    };
    const Case cases[] = {
        {524, 1, 2},    // the preview, 90 dpi
        {1748, 1, 2},   // 300 dpi
        {3496, 2, 4},   // 600 dpi
        {6992, 4, 8},   // 1200 dpi
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("A5 at " + std::to_string(c.horzRes) + " pixels across");
        // The dpi argument stays 96 throughout, so the scaling can only come from the caps. For
        // instance 3496 pixels over 148 mm are 600 dpi, twice 300, and pen widths 1 and 2 become 2
        // and 4 pixels.
        QtCanvas dense(painter, 96, DeviceCaps{148, 210, c.horzRes, c.horzRes * 210 / 148});
        for (const auto& [width, pixels] : {std::pair{1, c.thin}, std::pair{2, c.heavy}}) {
            image.fill(Qt::white);
            dense.Pen.Width = width;
            dense.MoveTo(40, 50);
            dense.LineTo(160, 50);
            EXPECT_EQ(Ink().height(), pixels) << "pen width " << width;
            // The line covers its own row at either end, whatever its width.
            EXPECT_NE(At(40, 50), 0xFFFFFFu);
            // Column 159 is the last before the end point; whether 160 itself is inked is left
            // open.
            EXPECT_NE(At(159, 50), 0xFFFFFFu);
        }
    }
}

TEST_F(QtCanvasTest, TextSitsBelowAndRightOfItsTopLeftCorner) {
    canvas->Font.Name = "IPAexGothic";
    canvas->Font.Size = 14;
    const int width = canvas->TextWidth("睦月 2018");
    const int height = canvas->TextHeight("睦月 2018");
    EXPECT_GT(width, 40);
    // 14 points are 18.67 pixels at 96 dpi, so the line must be at least 19 pixels high.
    EXPECT_GE(height, canvas->PixelSize(14));
    canvas->TextOut(50, 30, "睦月 2018");
    const QRect ink = Ink();
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 50);
    EXPECT_LE(ink.right(), 50 + width);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LE(ink.bottom(), 30 + height);
    EXPECT_LT(ink.top(), 30 + height / 3);   // ascent is measured from the top
}

TEST_F(QtCanvasTest, TextTakesTheFontColourAndGrowsWithSize) {
    canvas->Font.Name = "IPAexGothic";
    canvas->Font.Size = 8;
    const int small = canvas->TextHeight("1");
    canvas->Font.Size = 18;
    EXPECT_GT(canvas->TextHeight("1"), small);
    canvas->Font.Color = HolidayColor;
    // Glyph edges are blended with the background, so thin strokes may never reach the full
    // colour. A solid square has inner pixels that do, which lets the search below ask for the
    // exact value.
    canvas->TextOut(10, 10, "■");
    bool red = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(x, y) == (qRgb(178, 34, 34) & 0xFFFFFF)) red = true;
    EXPECT_TRUE(red);
}

TEST_F(QtCanvasTest, JapaneseGlyphsAreDistinctNotPlaceholderBoxes) {
    canvas->Font.Name = "IPAexGothic";
    canvas->Font.Size = 24;
    canvas->TextOut(0, 0, "睦");
    // Kept before the image is wiped for the second glyph. A font without these characters would
    // draw the same box for both, and the two images would be equal.
    const QImage first = image.copy();
    image.fill(Qt::white);
    canvas->TextOut(0, 0, "師");
    EXPECT_FALSE(Ink().isNull());
    EXPECT_NE(first, image);
}

// The canvas keeps what it laid out and draws a text again from that: the
// pixels must be those QPainter::drawText leaves with the baseline at the
// font's ascent below the top, the first time and every later time, for
// fallback glyphs of another height, styles and a tab as well.
TEST_F(QtCanvasTest, TextDrawnAgainLeavesThePixelsOfDrawText) {
    struct Case {
        const char* font;
        int size;
        unsigned style;
        const char* text;
    };
    const Case cases[] = {
        {"IPAexGothic", 14, 0, "睦月 2018"},
        {"IPAexGothic", 7, 0, "8:30 定例会議（第3会議室）…"},
        {"DejaVu Sans", 12, 0, "Meeting 会議 ⽉ ✓"},   // glyphs from fallback fonts
        {"Nimbus Roman", 13, fsBold | fsItalic, "Sunday 日"},
        {"IPAexMincho", 12, fsUnderline, "下線 under"},
        {"IPAexGothic", 12, fsStrikeOut, "取消 struck"},
        {"DejaVu Sans", 11, 0, "a\tb  trailing  "},
        {"IPAexGothic", 10, 0, "+12"},
    };
    // Same size and format as the canvas's image, so that the two can be compared as whole images.
    QImage expected(image.size(), image.format());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.text);
        QFont font(QString::fromUtf8(c.font));
        font.setPixelSize(canvas->PixelSize(c.size));
        font.setBold(c.style & fsBold);
        font.setItalic(c.style & fsItalic);
        font.setUnderline(c.style & fsUnderline);
        font.setStrikeOut(c.style & fsStrikeOut);
        expected.fill(Qt::white);
        {
            QPainter reference(&expected);
            reference.setRenderHint(QPainter::TextAntialiasing, true);
            reference.setFont(font);
            reference.setPen(ToQColor(HolidayColor));
            // drawText takes the baseline and TextOut the top edge, so the reference adds the
            // ascent to reach the same place.
            const int ascent = reference.fontMetrics().ascent();
            for (const QPoint at : {QPoint(3, 5), QPoint(20, 50)})
                reference.drawText(QPoint(at.x(), at.y() + ascent), QString::fromUtf8(c.text));
        }
        image.fill(Qt::white);
        canvas->Font.Name = c.font;
        canvas->Font.Size = c.size;
        canvas->Font.Style = c.style;
        canvas->Font.Color = HolidayColor;
        canvas->TextOut(3, 5, c.text);
        // The second call repeats the text in an unchanged font at another place, which is the
        // case of drawing from what was kept.
        canvas->TextOut(20, 50, c.text);
        // Without this, two blank images would pass as equal.
        EXPECT_FALSE(Ink().isNull());
        EXPECT_TRUE(image == expected);
    }
}

// What a PDF or printer engine is given for a text drawn again from what the
// canvas kept: the same items at the same fractional positions as
// QPainter::drawText gives it, one item for each run of a fallback font.
TEST(QtCanvasText, EnginesGetTheItemsDrawTextGivesThem) {
    struct Case {
        const char* font;
        int size;
        const char* text;
    };
    const Case cases[] = {
        {"IPAexGothic", 7, "8:30 定例会議（第3会議室）…"},
        {"DejaVu Sans", 9, "Meeting 会議 ⽉ ✓"},
        {"Nimbus Roman", 11, "Sunday 日 a\tb "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.text);
        TextItemRecorder expected;
        {
            QPainter reference(&expected);
            QFont font(QString::fromUtf8(c.font));
            // The rounding the canvas applies, written out: 7 points at 1200 dpi are 116.67, so
            // 117 pixels.
            font.setPixelSize(static_cast<int>(std::lround(c.size * 1200 / 72.0)));
            reference.setFont(font);
            const int ascent = reference.fontMetrics().ascent();
            for (const QPoint at : {QPoint(31, 57), QPoint(1003, 777)})
                reference.drawText(QPoint(at.x(), at.y() + ascent), QString::fromUtf8(c.text));
        }
        TextItemRecorder drawn;
        {
            QPainter painter(&drawn);
            QtCanvas canvas(painter, 1200, DeviceCaps{42, 42, 2000, 2000});
            canvas.Font.Name = c.font;
            canvas.Font.Size = c.size;
            canvas.TextOut(31, 57, c.text);
            canvas.TextOut(1003, 777, c.text);
        }
        // Each of the two TextOut calls must yield at least one item, so two empty recordings
        // cannot pass. The size check that follows also keeps the loop from indexing past the end
        // of the expected items.
        ASSERT_GE(drawn.items.size(), 2u);
        ASSERT_EQ(drawn.items.size(), expected.items.size());
        for (std::size_t i = 0; i < drawn.items.size(); ++i) {
            // Unpacked only for the failure message; the comparison is on the whole item.
            const auto& [at, text, family, width] = drawn.items[i];
            EXPECT_EQ(drawn.items[i], expected.items[i])
                << "item " << i << " drawn " << text.toStdString() << " in " << family.toStdString() << " at "
                << at.x() << "," << at.y() << " width " << width << "; drawText gave "
                << expected.items[i].text.toStdString() << " at " << expected.items[i].at.x() << ","
                << expected.items[i].at.y();
        }
    }
}

// A width read off the line laid out for drawing is the width the font's
// metrics give, trailing spaces, fallback glyphs and control characters
// included, at the preview's and the PDF's resolutions.
TEST_F(QtCanvasTest, WidthsAreThoseOfTheFontMetrics) {
    const char* texts[] = {
        "睦月 2018",
        "8:30 定例会議（第3会議室）…",
        "Meeting 会議 ⽉ ✓",
        "trailing  ",
        "  leading",
        "a\tb",
        "soft\u00ADhyphen",
        "¥1,000",
        "iiiii",
        "WAVE AV.",
        "+12",
    };
    for (const int dpi : {96, 1200}) {
        // Only the dpi changes between the two rounds; the caps stay the preview's, since text is
        // sized by dpi alone.
        QtCanvas dense(painter, dpi, DeviceCaps{148, 210, 524, 744});
        for (const char* family : {"IPAexGothic", "DejaVu Sans", "Nimbus Roman"}) {
            dense.Font.Name = family;
            dense.Font.Size = 9;
            QFont font(QString::fromUtf8(family));
            font.setPixelSize(dense.PixelSize(9));
            painter.setFont(font);
            // Taken from the painter after setting the font, so the metrics are those for the
            // device being painted on.
            const QFontMetrics metrics = painter.fontMetrics();
            for (const char* text : texts) {
                EXPECT_EQ(dense.TextWidth(text), metrics.horizontalAdvance(QString::fromUtf8(text)))
                    << family << " at " << dpi << " dpi: " << text;
            }
        }
    }
}

TEST_F(QtCanvasTest, ClipRectAndDeviceCaps) {
    // The clip is the extent of the painted image, 200 by 100, whereas the caps below come back
    // just as the fixture passed them in, so the two disagree here.
    const TRect clip = canvas->ClipRect();
    EXPECT_EQ(clip.Left, 0);
    EXPECT_EQ(clip.Top, 0);
    EXPECT_EQ(clip.Right, 200);
    EXPECT_EQ(clip.Bottom, 100);
    EXPECT_EQ(canvas->GetDeviceCaps(HORZSIZE), 148);
    EXPECT_EQ(canvas->GetDeviceCaps(VERTSIZE), 210);
    EXPECT_EQ(canvas->GetDeviceCaps(HORZRES), 524);
    EXPECT_EQ(canvas->GetDeviceCaps(VERTRES), 744);
}

}   // namespace
