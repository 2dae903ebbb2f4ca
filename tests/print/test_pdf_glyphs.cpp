// The fonts of files cut out of a whole job's PDF: each file embeds the
// outlines of the glyphs its own pages draw and no others, and it reads
// and renders as a file of those pages drawn on their own would.  The
// files are read back with libqpdf (objects and streams) and FreeType
// (the embedded fonts), independently of the code that writes them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "DrawingTestState.h"
#include "PdfFiles.h"
#include "PdfPixels.h"
#include "PdfSplit.h"
#include "PdfTextLayer.h"
#include "PdfTools.h"
#include "PrintJobs.h"
#include "TrueTypeGlyphs.h"

namespace {

// What an embedded font holds: the outlines it draws (each as its points,
// their on-curve flags and contour ends, whatever glyph number it has) and
// its names by platform and name number.
struct EmbeddedFont {
    std::set<std::string> outlines;
    std::map<std::pair<int, int>, std::string> names;   // (platform, name id) → bytes
};

EmbeddedFont ReadFont(const std::string& data) {
    EmbeddedFont font;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return font;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data.data()),
                           static_cast<FT_Long>(data.size()), 0, &face) == 0) {
        for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
            if (FT_Load_Glyph(face, static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
                continue;
            const FT_Outline& outline = face->glyph->outline;
            if (outline.n_points == 0) continue;
            std::string print = std::to_string(face->glyph->metrics.horiAdvance) + ":";
            for (int i = 0; i < outline.n_points; ++i)
                print += std::to_string(outline.points[i].x) + "," + std::to_string(outline.points[i].y) +
                         (outline.tags[i] & 1 ? "o" : "c") + " ";
            for (int i = 0; i < outline.n_contours; ++i) print += "|" + std::to_string(outline.contours[i]);
            font.outlines.insert(print);
        }
        for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(face); ++i) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
            font.names[{name.platform_id, name.name_id}] +=
                std::string(reinterpret_cast<const char*>(name.string), name.string_len);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return font;
}

// The embedded TrueType fonts of the pages `first` to `last` (from 1) of
// a PDF file by their /BaseFont names, every outline their pages' fonts
// hold together.
std::map<std::string, EmbeddedFont> FontsOf(const QString& file, int first = 1, int last = 1000) {
    std::map<std::string, EmbeddedFont> fonts;
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    for (int page = first; page <= last && page <= static_cast<int>(pages.size()); ++page) {
        QPDFObjectHandle resources =
            pages[static_cast<std::size_t>(page - 1)].getAttribute("/Resources", false);
        QPDFObjectHandle fontDictionary = resources.getKey("/Font");
        if (!fontDictionary.isDictionary()) continue;
        for (const std::string& key : fontDictionary.getKeys()) {
            QPDFObjectHandle font = fontDictionary.getKey(key);
            QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
            if (!descendants.isArray() || descendants.getArrayNItems() != 1) continue;
            QPDFObjectHandle file2 =
                descendants.getArrayItem(0).getKey("/FontDescriptor").getKey("/FontFile2");
            if (!file2.isStream()) continue;
            const auto data = file2.getStreamData(qpdf_dl_generalized);
            const EmbeddedFont read =
                ReadFont(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
            EmbeddedFont& into = fonts[font.getKey("/BaseFont").getName()];
            into.outlines.insert(read.outlines.begin(), read.outlines.end());
            into.names.insert(read.names.begin(), read.names.end());
        }
    }
    return fonts;
}

std::string PageText(const QString& file, int page) {
    return CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
                         " " + Quoted(file) + " - 2>&1");
}

// How many pixels of two renderings differ; -1 when their sizes do, or
// either is missing.
long DifferentPixels(const PagePixels& a, const PagePixels& b) {
    if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return -1;
    long different = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i].r != b.pixels[i].r || a.pixels[i].g != b.pixels[i].g ||
            a.pixels[i].b != b.pixels[i].b)
            ++different;
    return different;
}

void Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

struct Line {
    const char* family;
    QString text;
};

// A PDF as QPdfWriter writes it, each page drawing its lines.
QByteArray PagesDrawing(const std::vector<std::vector<Line>>& pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle("whole");
        QPainter painter(&writer);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0) writer.newPage();
            int y = 500;
            for (const Line& line : pages[page]) {
                painter.setFont(QFont(line.family, 20));
                painter.drawText(QPoint(500, y), line.text);
                y += 600;
            }
        }
    }
    return buffer.data();
}

class PdfGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Pages cut out of a PDF embed the outlines of their own glyphs only:
// those QPdfWriter embeds when it writes those pages alone.  The cut file
// reads and renders as that file does, and its fonts keep their notices.
TEST_F(PdfGlyphsTest, ACutFileEmbedsTheGlyphsOfItsOwnPagesOnly) {
    const std::vector<std::vector<Line>> pages = {
        {{"IPAexGothic", "睦月 1 2 3"}, {"DejaVu Sans", "café"}},
        {{"IPAexGothic", "如月 4 5 6 暦"}},
        {{"IPAexGothic", "弥生"}, {"DejaVu Sans", "xyz"}},
    };
    const QByteArray whole = PagesDrawing(pages);
    const PdfPageSource source(whole);
    ASSERT_EQ(source.PageCount(), 3);
    Write(Path("whole.pdf"), whole);
    const std::map<std::string, EmbeddedFont> wholeFonts = FontsOf(Path("whole.pdf"));

    struct Case {
        int first, count;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{1, 2}, Case{0, 3}}) {
        SCOPED_TRACE("pages " + std::to_string(c.first + 1) + " to " + std::to_string(c.first + c.count));
        const QString cut = Path("cut.pdf"), alone = Path("alone.pdf");
        Write(cut, source.Extract(c.first, c.count, "cut"));
        Write(alone, PagesDrawing({pages.begin() + c.first, pages.begin() + c.first + c.count}));

        const std::map<std::string, EmbeddedFont> cutFonts = FontsOf(cut), aloneFonts = FontsOf(alone);
        ASSERT_FALSE(aloneFonts.empty());
        for (const auto& [name, font] : aloneFonts) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(cutFonts.count(name));
            EXPECT_EQ(cutFonts.at(name).outlines, font.outlines);
            if (c.count < 3) {
                EXPECT_LT(font.outlines.size(), wholeFonts.at(name).outlines.size());
            }
            // Every name and notice of the font in its Unicode records.
            const std::map<std::pair<int, int>, std::string>& cutNames = cutFonts.at(name).names;
            for (const auto& [key, text] : font.names) {
                if (key.first != TT_PLATFORM_MICROSOFT) continue;
                const auto found = cutNames.find(key);
                EXPECT_TRUE(found != cutNames.end() && found->second == text) << "name " << key.second;
            }
            for (const auto& [key, text] : cutFonts.at(name).names)
                EXPECT_NE(key.first, TT_PLATFORM_MACINTOSH) << "name " << key.second;
        }
        EXPECT_EQ(cutFonts.size(), aloneFonts.size());
        EXPECT_TRUE(AllFontsEmbedded(PdfFonts(cut))) << PdfFonts(cut);
        for (int page = 1; page <= c.count; ++page) {
            EXPECT_EQ(PageText(cut, page), PageText(alone, page));
            EXPECT_EQ(DifferentPixels(RenderPage(cut, page, 60), RenderPage(alone, page, 60)), 0);
        }
    }
}

// The files of a job are cut from one source, one after the other or on
// several threads at once: a file comes out byte for byte the same
// whatever was cut before it, with or without a text map given anew for
// a font (which then names the characters the file reads as).
TEST_F(PdfGlyphsTest, AFileComesOutTheSameWhateverWasCutBeforeIt) {
    const QByteArray whole = PagesDrawing({
        {{"IPAexGothic", "こよみ 1 2 3"}},
        {{"IPAexGothic", "しおり 1 2 3"}},
        {{"IPAexGothic", "こよみ 4 5 6"}},
    });
    // A text map given anew: every character of the font read as 'X'.
    const PdfPageSource reader(whole);
    std::map<int, QByteArray> given;
    for (const PdfPageSource::UnicodeMap& map : reader.UnicodeMaps()) {
        std::map<quint32, std::u16string> entries = ReadCMap(reader.PlainStream(map.cmap));
        for (auto& [code, text] : entries) text = u"X";
        given[map.cmap] = WriteCMap(entries);
    }
    ASSERT_FALSE(given.empty());

    struct Case {
        int first, count;
        bool given;
    };
    const std::vector<Case> cases = {{0, 1, false}, {1, 1, false}, {0, 1, true},
                                     {2, 1, true},  {0, 3, false}, {2, 1, false}};
    const auto cutAll = [&](const std::vector<Case>& order) {
        const PdfPageSource source(whole);
        std::map<std::tuple<int, int, bool>, QByteArray> cut;
        for (const Case& c : order)
            cut[{c.first, c.count, c.given}] =
                source.Extract(c.first, c.count, "cut", c.given ? given : std::map<int, QByteArray>{});
        return cut;
    };
    const auto forward = cutAll(cases);
    const auto backward = cutAll({cases.rbegin(), cases.rend()});
    for (const auto& [key, bytes] : forward) {
        SCOPED_TRACE("pages from " + std::to_string(std::get<0>(key) + 1) + ", " +
                     std::to_string(std::get<1>(key)) + (std::get<2>(key) ? ", text map given" : ""));
        EXPECT_EQ(bytes, backward.at(key));
    }

    // The text map given is the one the file reads with; without it, the
    // font's own.
    Write(Path("given.pdf"), forward.at({0, 1, true}));
    Write(Path("own.pdf"), forward.at({0, 1, false}));
    EXPECT_EQ(PageText(Path("given.pdf"), 1).find("こよみ"), std::string::npos)
        << PageText(Path("given.pdf"), 1);
    EXPECT_NE(PageText(Path("given.pdf"), 1).find("XX"), std::string::npos) << PageText(Path("given.pdf"), 1);
    EXPECT_NE(PageText(Path("own.pdf"), 1).find("こよみ"), std::string::npos) << PageText(Path("own.pdf"), 1);
}

// Each file of a job holds the outlines its sheets draw: those of the
// sheets printed one by one, and no outline of the job's other files; the
// sheets read and render alike.
TEST_F(PdfGlyphsTest, EachFileOfAJobEmbedsTheGlyphsOfItsOwnSheets) {
    UseDrawingTestState(2018);
    const QStringList written = WriteJobDocuments(Print004b, dir.path());
    ASSERT_EQ(written.size(), 2);   // sheets 1-6, then 7-12
    constexpr int SheetsAFile = 6;
    std::map<std::string, std::set<std::string>> job;
    for (int file = 0; file < 2; ++file) {
        SCOPED_TRACE(written[file].toStdString());
        std::map<std::string, std::set<std::string>> sheets;
        for (int page = 1; page <= SheetsAFile; ++page) {
            const int sheet = file * SheetsAFile + page;
            const QString alone = Path(QString("sheet%1.pdf").arg(sheet));
            ASSERT_GE(WriteSheetPdf(Print004b, sheet, alone), sheet);
            for (const auto& [name, font] : FontsOf(alone)) {
                sheets[name].insert(font.outlines.begin(), font.outlines.end());
                job[name].insert(font.outlines.begin(), font.outlines.end());
            }
            EXPECT_EQ(PageText(written[file], page), PageText(alone, 1)) << "sheet " << sheet;
            EXPECT_EQ(DifferentPixels(RenderPage(written[file], page, 60), RenderPage(alone, 1, 60)), 0)
                << "sheet " << sheet;
        }
        std::map<std::string, std::set<std::string>> cut;
        for (const auto& [name, font] : FontsOf(written[file])) cut[name] = font.outlines;
        EXPECT_EQ(cut, sheets);
    }
    // The two files draw glyphs of their own: neither file could do with
    // the whole job's glyphs.
    std::map<std::string, std::set<std::string>> first;
    for (const auto& [name, font] : FontsOf(written[0])) first[name] = font.outlines;
    EXPECT_NE(first, job);
}

// A font whose letters with accents are built of parts (DejaVu Sans): a
// letter kept keeps its parts, so it draws as before; other glyphs lose
// their outlines and keep their numbers.
TEST_F(PdfGlyphsTest, ALetterKeptKeepsThePartsItIsBuiltOf) {
    QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "DejaVu Sans is not installed";
    const QByteArray font = file.readAll();
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.constData()), font.size(), 0,
                                 &face),
              0);
    const FT_UInt accented = FT_Get_Char_Index(face, U'é'), plain = FT_Get_Char_Index(face, U'x');
    ASSERT_EQ(FT_Load_Glyph(face, accented, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE), 0);
    ASSERT_EQ(face->glyph->format, FT_GLYPH_FORMAT_COMPOSITE) << "é is no composite glyph here";
    const long glyphs = face->num_glyphs;
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const QByteArray cut = TrueTypeKeeping(font, {accented});
    ASSERT_FALSE(cut.isEmpty());
    const std::string original(font.constData(), static_cast<std::size_t>(font.size()));
    const std::string kept(cut.constData(), static_cast<std::size_t>(cut.size()));
    const EmbeddedFont before = ReadFont(original), after = ReadFont(kept);
    // é (with its parts e and the accent, themselves outlines) and the
    // missing-glyph box.
    EXPECT_EQ(after.outlines.size(), 4u);
    for (const std::string& outline : after.outlines) EXPECT_TRUE(before.outlines.count(outline));
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(cut.constData()), cut.size(), 0, &face),
        0);
    EXPECT_EQ(face->num_glyphs, glyphs);
    EXPECT_EQ(FT_Load_Glyph(face, plain, FT_LOAD_NO_SCALE), 0);
    EXPECT_EQ(face->glyph->outline.n_points, 0);
    EXPECT_EQ(FT_Load_Glyph(face, accented, FT_LOAD_NO_SCALE), 0);
    EXPECT_GT(face->glyph->outline.n_contours, 1);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    EXPECT_TRUE(TrueTypeKeeping("no font at all", {1}).isEmpty());
}

}   // namespace
