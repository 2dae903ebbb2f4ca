// Print jobs written as PDF without a printer (PdfPrinter): every sheet an
// A5 portrait page, the canvas the page frame measures being that whole
// page, so that a position the page frame converts from millimetres lands
// at that pixel of the page at 1200 dots per inch, counted from the
// paper's corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "DocumentFiles.h"
#include "DrawingTestState.h"
#include "JobSteps.h"
#include "PageUnits.h"
#include "PdfFiles.h"
#include "PdfPrinter.h"
#include "PdfDocument.h"
#include "PdfPages.h"
#include "PdfPixels.h"
#include "PdfTools.h"
#include "QtCanvas.h"

namespace {

constexpr double PointsPerPixel = 72.0 / PdfPrinter::Resolution;

// Two words at known millimetres from the page origin of the side of
// settings.pageLR, the canvas's device capabilities noted.
DeviceCaps capsSeen;
constexpr double MarkX = 20, MarkY = 30, EdgeX = 100, EdgeY = 180;

PageGeometry geometrySeen;   // of the canvas the last sheet was drawn on

void Marks(PrintContext& context) {
    SetUpPaper(context);
    PrintSheet(context, "marks", context.settings.pageLR, [](const PageContext& page) {
        Canvas& canvas = page.canvas;
        geometrySeen = page.geometry;
        capsSeen = {canvas.GetDeviceCaps(HORZSIZE), canvas.GetDeviceCaps(VERTSIZE),
                    canvas.GetDeviceCaps(HORZRES), canvas.GetDeviceCaps(VERTRES)};
        const PageOrigin origin = page.Origin(0, 0);
        canvas.Font.Size = 12;
        canvas.TextOut(origin.X(MarkX), origin.Y(MarkY), "Mark");
        canvas.TextOut(origin.X(EdgeX), origin.Y(EdgeY), "Edge");
    });
}

struct WordBox {
    double xMin = -1, yMin = -1, xMax = -1, yMax = -1;
};

// The box of the first word `word` on the first page, in points from the
// top-left corner of the page.
WordBox BoxOf(const QString& file, const std::string& word) {
    const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>/dev/null");
    const std::regex box(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">" + word +
        "</word>");
    std::smatch match;
    if (!std::regex_search(html, match, box)) return {};
    return {std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])};
}

class PdfPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseDrawingTestState(2018);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The canvas reports the A5 sheet in whole millimetres and the whole page
// in pixels: the page is A5 in whole points (420 x 595), so 7000 x 9917
// pixels at 1200 dots per inch.
TEST_F(PdfPrintTest, TheCanvasIsTheWholeA5PageAtTheWritersResolution) {
    ASSERT_EQ(WriteSheetPdf(Marks, 1, Path("marks.pdf")), 1);
    const std::string pageSize = PdfInfo(Path("marks.pdf"), "Page size");
    EXPECT_TRUE(IsA5Portrait(pageSize)) << pageSize;
    double widthPt = 0, heightPt = 0;
    ASSERT_EQ(std::sscanf(pageSize.c_str(), "%lf x %lf", &widthPt, &heightPt), 2) << pageSize;
    EXPECT_EQ(capsSeen.horzSizeMm, 148);
    EXPECT_EQ(capsSeen.vertSizeMm, 210);
    EXPECT_EQ(capsSeen.horzRes, std::lround(widthPt / PointsPerPixel));
    EXPECT_EQ(capsSeen.vertRes, std::lround(heightPt / PointsPerPixel));
    EXPECT_EQ(PdfInfo(Path("marks.pdf"), "Pages"), "1");
    EXPECT_EQ(PdfInfo(Path("marks.pdf"), "Title"), "marks");
}

// Words drawn at millimetres from the page origin sit on paper where the
// page frame put them: the pixel it converted, at 1200 dots per inch from
// the paper's corner, whatever the side and the offsets.  (The left edge is
// where the text starts; its top is the top of the line the canvas places,
// within the font's own leading.)  The millimetres of the page frame are
// those of the page to 0.15 %: the canvas reports the A5 sheet in whole
// millimetres as a printer does.
TEST_F(PdfPrintTest, PositionsOfThePageFrameLandOnThePaperAtTheirPixels) {
    struct Case {
        const char* side;
        int xl, xr, y;
        double leftMm, topMm;
    };
    const Case cases[] = {
        {"L", 0, 0, 0, 0, 0},
        {"L", 3, 0, 2, 3, 2},
        {"R", 0, 0, 0, 10, 0},   // the binder hole
        {"R", 3, -4, -1, 6, -1},
    };
    constexpr double PointsPerMm = 72 / 25.4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("side ") + c.side + " offsets " + std::to_string(c.xl) + "," +
                     std::to_string(c.xr) + "," + std::to_string(c.y));
        settings.pageLR = c.side;
        settings.pageOffsetXL = c.xl;
        settings.pageOffsetXR = c.xr;
        settings.pageOffsetY = c.y;
        const QString file = Path(QString("%1%2%3%4.pdf").arg(c.side).arg(c.xl).arg(c.xr).arg(c.y));
        ASSERT_EQ(WriteSheetPdf(Marks, 1, file), 1);
        const PageOrigin origin =
            GetPageOrigin(geometrySeen, settings, c.side, 0, 0);   // as the sheet had it
        for (const auto& [word, xMm, yMm] :
             {std::tuple{"Mark", MarkX, MarkY}, std::tuple{"Edge", EdgeX, EdgeY}}) {
            const WordBox box = BoxOf(file, word);
            ASSERT_GE(box.xMin, 0) << word << " not found";
            EXPECT_NEAR(box.xMin, origin.X(xMm) * PointsPerPixel, 0.02) << word;
            EXPECT_NEAR(box.yMin, origin.Y(yMm) * PointsPerPixel, 1.5) << word;
            const double mm = c.leftMm + xMm;
            EXPECT_NEAR(box.xMin, mm * PointsPerMm, 0.0015 * mm * PointsPerMm + 0.1) << word;
        }
    }
}

// Every document of a job is a file named after its title; a run printed
// as one document is one file of as many pages.
TEST_F(PdfPrintTest, AJobWritesEveryDocumentWithItsPages) {
    int sheets = 0;
    JobFileOptions options;
    options.sheets = &sheets;
    const QStringList written = WriteJobDocuments(Print004b, dir.path(), options);
    EXPECT_EQ(sheets, 12);
    const QDir folder(dir.path());
    EXPECT_EQ(written, (QStringList{folder.absoluteFilePath("01_予定表２_1_L.pdf"),
                                    folder.absoluteFilePath("02_予定表２_2_R.pdf")}));
    for (const QString& file : written) {
        EXPECT_EQ(PdfInfo(file, "Pages"), "6") << file.toStdString();
        EXPECT_TRUE(AllFontsEmbedded(PdfFonts(file))) << PdfFonts(file);
    }
}

// A one-page drawing as Qt's PDF writer writes it through the painting
// canvas, and as the PDF canvas writes it, each into `file`.
void WriteThroughQt(const QString& file, const std::function<void(Canvas&)>& draw) {
    QPdfWriter writer(file);
    writer.setPageLayout(PdfPrinter::PageLayout());
    writer.setResolution(PdfPrinter::Resolution);
    writer.setCreator(QString());
    writer.setTitle("drawing");
    QPainter painter(&writer);
    QtCanvas canvas(painter, PdfPrinter::Resolution, PrintableArea(writer));
    draw(canvas);
}

// The pages (a new page before each drawing after the first) as the PDF
// canvas writes them, titled `title`.
QByteArray OwnPdf(const QString& title, const std::vector<std::function<void(Canvas&)>>& pagesDrawn) {
    QPdfWriter device{QString()};
    device.setPageLayout(PdfPrinter::PageLayout());
    device.setResolution(PdfPrinter::Resolution);
    DrawnGlyphs drawn;
    PdfCanvas::Texts texts(device, PdfPrinter::Resolution, &drawn);
    PdfPages pages(texts, PdfPrinter::PageLayout(), PrintableArea(device));
    for (std::size_t page = 0; page < pagesDrawn.size(); ++page) {
        if (page > 0) pages.NewPage();
        pagesDrawn[page](pages.Canvas());
    }
    pages.End();
    GlyphNames names;
    pages.NameGlyphs(drawn, names);
    return pages.File(title, names);
}

void WriteFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

// One drawing of everything a canvas draws: lines of every pen (solid and
// dotted, thin and heavy, coloured), filled boxes, texts in Latin and
// Japanese, in the default typeface and a Japanese one, bold, at several
// sizes, and texts whose characters fall to a fallback font ("10月").
void DrawEverything(Canvas& canvas) {
    struct Stroke {
        int width;
        PenStyle style;
        TColor color;
    };
    const Stroke strokes[] = {{1, PenStyle::Solid, clBlack},
                              {3, PenStyle::Solid, 0x0000B2},
                              {1, PenStyle::Dot, clGray},
                              {2, PenStyle::Dot, 0x22B222}};
    int y = 300;
    for (const Stroke& stroke : strokes) {
        canvas.Pen.Width = stroke.width;
        canvas.Pen.Style = stroke.style;
        canvas.Pen.Color = stroke.color;
        canvas.MoveTo(300, y);
        canvas.LineTo(6000, y);
        canvas.LineTo(6000, y + 250);
        y += 400;
    }
    canvas.Brush.Color = 0xB0B0B0;
    canvas.FillRect(TRect{330, 2000, 5911, 2094});
    canvas.Brush.Color = 0x2222B2;
    canvas.FillRect(TRect{400, 2300, 900, 2800});
    struct Text {
        const char* typeface;
        int size;
        unsigned style;
        TColor color;
        const char* text;
    };
    const Text texts[] = {
        {"", 12, 0, clBlack, "2027 DIARY"},
        {"", 8, 0, 0x2222B2, "10月 11月 12月"},
        {"IPAexGothic", 10, 0, clBlack, "予定表 週 月曜日 元日"},
        {"IPAexGothic", 11, fsBold, 0x22B222, "行 備"},
        {"", 7, fsBold, clGray, "Sunday 31"},
    };
    y = 3200;
    for (const Text& text : texts) {
        canvas.Font.Name = text.typeface;
        canvas.Font.Size = text.size;
        canvas.Font.Style = text.style;
        canvas.Font.Color = text.color;
        canvas.TextOut(500, y, text.text);
        y += canvas.TextHeight(text.text) + 150;
    }
}

// The PDF canvas draws what the painting canvas draws on Qt's PDF writer:
// every word at the same place in the same font and size, every line and
// box at the same pixels.  The glyphs' edges may differ by a shade, since
// Qt's writer embeds its own tracing of each outline and the PDF canvas
// the font's own.
TEST_F(PdfPrintTest, ThePdfCanvasDrawsWhatThePaintingCanvasDrawsOnQtsWriter) {
    WriteThroughQt(Path("qt.pdf"), DrawEverything);
    WriteFile(Path("own.pdf"), OwnPdf("drawing", {DrawEverything}));

    // The words' boxes; their characters are those drawn (Qt's writer
    // names the glyph of 月 by the Kangxi radical ⽉, which maps to it too).
    const auto boxes = [](const QString& file) {
        const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>&1");
        static const std::regex word(">[^<]*</word>");
        return std::regex_replace(html.substr(std::min(html.size(), html.find("<body>"))), word, "/>");
    };
    EXPECT_EQ(boxes(Path("own.pdf")), boxes(Path("qt.pdf")));
    EXPECT_EQ(PdfText(Path("own.pdf")).find("⽉"), std::string::npos);
    for (const char* words :
         {"2027 DIARY", "10月 11月 12月", "予定表 週 月曜日 元日", "行", "備", "Sunday 31"})
        EXPECT_NE(PdfText(Path("own.pdf")).find(words), std::string::npos) << words;
    // The fonts by name, type and encoding, their object numbers aside.
    const auto fonts = [](const QString& file) {
        static const std::regex objectNumber(" +[0-9]+ +[0-9]+\\n");
        return std::regex_replace(PdfFonts(file), objectNumber, "\n");
    };
    EXPECT_EQ(fonts(Path("own.pdf")), fonts(Path("qt.pdf")));
    EXPECT_EQ(PdfInfo(Path("own.pdf"), "Page size"), PdfInfo(Path("qt.pdf"), "Page size"));
    EXPECT_EQ(PdfInfo(Path("own.pdf"), "Title"), "drawing");

    // The lines and boxes (above 62 mm) pixel for pixel; the texts below
    // them with no more than a glyph edge's pixels different.
    const auto different = [](const PagePixels& a, const PagePixels& b) {
        long count = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g ||
                a.pixels[i].b != b.pixels[i].b)
                ++count;
        return count;
    };
    struct Band {
        double topMm, bottomMm;
        double share;   // of the inked pixels that may differ
    };
    for (const Band band : {Band{0, 62, 0}, Band{62, 120, 0.01}}) {
        SCOPED_TRACE(band.topMm);
        const PagePixels a = RenderPage(Path("own.pdf"), 1, 100, band.topMm, band.bottomMm);
        const PagePixels b = RenderPage(Path("qt.pdf"), 1, 100, band.topMm, band.bottomMm);
        ASSERT_FALSE(a.Empty());
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        const auto inked = std::count_if(b.pixels.begin(), b.pixels.end(), IsInk);
        EXPECT_GT(inked, 1000);
        EXPECT_LE(different(a, b), static_cast<long>(band.share * static_cast<double>(inked)))
            << "a stroke, box or glyph is not where Qt's writer puts it";
    }
}

// A PDF of pages holds those pages in order under its title, with its
// fonts embedded and its text readable, whatever characters the title has.
TEST_F(PdfPrintTest, APdfOfPagesHoldsItsPagesUnderItsTitle) {
    for (const char* title : {"first", "(two) \\ 予定表２_2_R", ""}) {
        SCOPED_TRACE(title);
        std::vector<std::function<void(Canvas&)>> drawings;
        for (int page = 1; page <= 3; ++page)
            drawings.push_back([page](Canvas& canvas) {
                canvas.Font.Name = "IPAexGothic";
                canvas.TextOut(500, 500, "page" + std::to_string(page) + " 暦");
            });
        const QString file = Path("pages.pdf");
        WriteFile(file, OwnPdf(QString::fromUtf8(title), drawings));
        EXPECT_EQ(PdfInfo(file, "Pages"), "3");
        EXPECT_EQ(PdfInfo(file, "Title"), title);
        for (int page = 1; page <= 3; ++page) {
            const std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " +
                                                   std::to_string(page) + " " + Quoted(file) + " - 2>&1");
            EXPECT_EQ(text.find("Syntax"), std::string::npos) << text;
            EXPECT_NE(text.find("page" + std::to_string(page) + " 暦"), std::string::npos) << text;
        }
        EXPECT_TRUE(AllFontsEmbedded(PdfFonts(file))) << PdfFonts(file);
    }
}

// A typeface of PostScript outlines (Nimbus Sans) is drawn where Qt's
// writer draws it: embedded traced as a TrueType font where Qt gives its
// font file's tables (OpenType), else as shapes (Type 1), whose text does
// not read.  Either way its ink covers the box Qt's does, to a pixel.
TEST_F(PdfPrintTest, ATypefaceOfPostScriptOutlinesIsDrawnWhereQtDrawsIt) {
    const QString family = QStringLiteral("Nimbus Sans");
    const QStringList families = QFontDatabase::families();
    if (std::none_of(families.begin(), families.end(),
                     [&](const QString& f) { return f.startsWith(family); }))
        GTEST_SKIP() << "Nimbus Sans (PostScript outlines) is not installed";
    const auto draw = [&](Canvas& canvas) {
        canvas.Font.Name = family.toStdString();
        canvas.Font.Size = 24;
        canvas.TextOut(500, 500, "Nimbus 2027");
    };
    WriteThroughQt(Path("qt.pdf"), draw);
    WriteFile(Path("own.pdf"), OwnPdf("traced", {draw}));

    const auto body = [](const QString& file) {
        const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>&1");
        return html.substr(std::min(html.size(), html.find("<body>")));
    };
    if (PdfFonts(Path("own.pdf")).find("Nimbus") != std::string::npos) {
        EXPECT_EQ(body(Path("own.pdf")), body(Path("qt.pdf")));
        EXPECT_TRUE(AllFontsEmbedded(PdfFonts(Path("own.pdf")))) << PdfFonts(Path("own.pdf"));
    }
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };
    const auto inkBox = [](const PagePixels& p) {
        Box box;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (IsInk(p.At(x, y))) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    };
    const Box a = inkBox(RenderPage(Path("own.pdf"), 1, 100, 0, 30));
    const Box b = inkBox(RenderPage(Path("qt.pdf"), 1, 100, 0, 30));
    ASSERT_GT(b.right - b.left, 100);
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.top, b.top, 1);
    EXPECT_NEAR(a.right, b.right, 1);
    EXPECT_NEAR(a.bottom, b.bottom, 1);
}

}   // namespace
