// Print jobs written as PDF without a printer (PdfPrinter): every sheet an
// A5 portrait page, the canvas the page frame measures being that whole
// page, so that a position the page frame converts from millimetres lands
// at that pixel of the page at 1200 dots per inch, counted from the
// paper's corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "DocumentFiles.h"
#include "DrawingTestState.h"
#include "JobSteps.h"
#include "PageUnits.h"
#include "PdfFiles.h"
#include "PdfPrinter.h"
#include "PdfSplit.h"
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

// A PDF of `pages` pages as QPdfWriter writes it, page N saying "pageN".
QByteArray PagesSaying(int pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle("whole");
        QPainter painter(&writer);
        painter.setFont(QFont("IPAexGothic", 20));
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) writer.newPage();
            painter.drawText(QPoint(500, 500), QString("page%1 暦").arg(page));
        }
    }
    return buffer.data();
}

// Pages cut out of a PDF are a PDF of their own: those pages only, in
// order, with their fonts, under their own title.
TEST_F(PdfPrintTest, PagesCutOutOfAPdfAreAPdfOfTheirOwn) {
    const QByteArray whole = PagesSaying(3);
    const PdfPageSource source(whole);
    ASSERT_EQ(source.PageCount(), 3);
    struct Case {
        int first, count;
        const char* title;
        std::vector<std::string> shows, hides;
    };
    const Case cases[] = {
        {0, 1, "first", {"page1"}, {"page2", "page3"}},
        {1, 2, "(two) \\ 予定表２_2_R", {"page2", "page3"}, {"page1"}},
        {0, 3, "", {"page1", "page2", "page3"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString file = Path("part.pdf");
        QFile part(file);
        ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
        part.write(source.Extract(c.first, c.count, QString::fromUtf8(c.title)));
        part.close();
        EXPECT_EQ(PdfInfo(file, "Pages"), std::to_string(c.count));
        EXPECT_EQ(PdfInfo(file, "Title"), c.title);
        const std::string text = PdfText(file);
        EXPECT_EQ(text.find("Syntax"), std::string::npos) << text;
        for (const std::string& word : c.shows) EXPECT_NE(text.find(word), std::string::npos) << word;
        for (const std::string& word : c.hides) EXPECT_EQ(text.find(word), std::string::npos) << word;
        EXPECT_NE(text.find("暦"), std::string::npos) << text;
        EXPECT_TRUE(AllFontsEmbedded(PdfFonts(file))) << PdfFonts(file);
    }
}

TEST_F(PdfPrintTest, WhatIsNoPdfOfQPdfWriterIsRefused) {
    const QByteArray whole = PagesSaying(2);
    const std::pair<const char*, QByteArray> refused[] = {
        {"no PDF", "hello"},
        {"cut short", whole.left(whole.size() / 2)},
        {"no table", QByteArray(whole).replace("xref", "xxxx")},
    };
    for (const auto& [what, bytes] : refused) EXPECT_THROW(PdfPageSource{bytes}, std::runtime_error) << what;
    const PdfPageSource source(whole);
    EXPECT_THROW(source.Extract(1, 2, "past the end"), std::runtime_error);
    EXPECT_THROW(source.Extract(-1, 1, "before the start"), std::runtime_error);
    EXPECT_THROW(source.Extract(0, 0, "nothing"), std::runtime_error);
}

}   // namespace
