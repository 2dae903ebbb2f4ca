// The fonts of files cut out of a whole job's PDF: each file embeds the
// outlines of the glyphs its own pages draw and no others, and it reads
// and renders as a file of those pages drawn on their own would.  The
// files are read back with libqpdf (objects and streams) and FreeType
// (the embedded fonts), independently of the code that writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QFont>
#include <QTemporaryDir>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "DrawingTestState.h"
#include "PdfFiles.h"
#include "PdfPixels.h"
#include "PdfTools.h"
#include "PrintJobs.h"
#include "PdfTypeface.h"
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

// The tables of a font file (its first face), by tag.
QByteArray TableOf(const QByteArray& font, const char* tag) {
    const auto u16 = [&](qsizetype at) {
        return (static_cast<quint32>(static_cast<uchar>(font[at])) << 8) | static_cast<uchar>(font[at + 1]);
    };
    for (quint32 i = 0; i < u16(4); ++i) {
        const qsizetype record = 12 + 16 * static_cast<qsizetype>(i);
        if (font.mid(record, 4) == tag)
            return font.mid((u16(record + 8) << 16) | u16(record + 10),
                            (u16(record + 12) << 16) | u16(record + 14));
    }
    return QByteArray();
}

class PdfGlyphsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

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

// The glyphs the composite glyph last loaded (without its parts) into
// `face` is built of.
std::set<FT_UInt> PartsOfLoadedGlyph(FT_Face face) {
    std::set<FT_UInt> parts;
    for (FT_UInt i = 0; i < face->glyph->num_subglyphs; ++i) {
        FT_Int index = 0, arg1 = 0, arg2 = 0;
        FT_UInt flags = 0;
        FT_Matrix transform{};
        if (FT_Get_SubGlyph_Info(face->glyph, i, &index, &flags, &arg1, &arg2, &transform) == 0)
            parts.insert(static_cast<FT_UInt>(index));
    }
    return parts;
}

// A font whose letters with accents are built of parts (DejaVu Sans): a
// letter kept keeps its parts, so it draws as before; the cut holds those
// glyphs alone, numbered anew in the font's order, the letter naming its
// parts by their new numbers.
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
    const std::set<FT_UInt> parts = PartsOfLoadedGlyph(face);
    ASSERT_EQ(parts.size(), 2u);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    // The font's tables as its file has them.
    const auto table = [&font](const char* tag) { return TableOf(font, tag); };
    const QByteArray glyf = table("glyf");
    const TrueTypeSource source{table,
                                [&](quint32 offset, quint32 length) { return glyf.mid(offset, length); }};
    const TrueTypeCut cut = TrueTypeForPdf(source, {accented});
    ASSERT_FALSE(cut.program.isEmpty());
    const std::string original(font.constData(), static_cast<std::size_t>(font.size()));
    const std::string kept(cut.program.constData(), static_cast<std::size_t>(cut.program.size()));
    const EmbeddedFont before = ReadFont(original), after = ReadFont(kept);
    // é (with its parts e and the accent, themselves outlines) and the
    // missing-glyph box, each as the font draws it, with its advance.
    EXPECT_EQ(after.outlines.size(), 4u);
    for (const std::string& outline : after.outlines) EXPECT_TRUE(before.outlines.count(outline)) << outline;
    // The font's notices go with it.
    EXPECT_EQ(after.names.count({3, 0}), 1u);

    // The four glyphs numbered 0 to 3 in the font's order (the box first),
    // a glyph not asked for numbered none.
    std::set<FT_UInt> four = parts;
    four.insert({0u, accented});
    ASSERT_EQ(four.size(), 4u);
    ASSERT_EQ(cut.glyphOf.size(), *four.rbegin() + 1u);
    std::map<FT_UInt, FT_UInt> numberOf;
    for (const FT_UInt glyph : four) {
        const auto number = static_cast<FT_UInt>(numberOf.size());
        numberOf[glyph] = number;
        EXPECT_EQ(cut.glyphOf[glyph], number) << glyph;
    }
    ASSERT_LT(plain, accented);
    EXPECT_EQ(cut.glyphOf[plain], 0);
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(cut.program.constData()),
                                 cut.program.size(), 0, &face),
              0);
    EXPECT_EQ(face->num_glyphs, 4);
    ASSERT_EQ(FT_Load_Glyph(face, numberOf[accented], FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE), 0);
    ASSERT_EQ(face->glyph->format, FT_GLYPH_FORMAT_COMPOSITE);
    EXPECT_EQ(PartsOfLoadedGlyph(face),
              (std::set<FT_UInt>{numberOf[*parts.begin()], numberOf[*parts.rbegin()]}));
    EXPECT_EQ(FT_Load_Glyph(face, numberOf[accented], FT_LOAD_NO_SCALE), 0);
    EXPECT_GT(face->glyph->outline.n_contours, 1);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const TrueTypeSource none{[](const char*) { return QByteArray("no font at all"); },
                              [](quint32, quint32) { return QByteArray(); }};
    EXPECT_TRUE(TrueTypeForPdf(none, {1}).program.isEmpty());
}

// A font of PostScript outlines (Nimbus Sans, OpenType) traced as a
// TrueType one: each glyph kept has the box and advance of the original,
// to a unit of its em; the others are empty.
TEST_F(PdfGlyphsTest, PostScriptOutlinesAreTracedAsTrueTypeOnes) {
    QFile file("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf");
    if (!file.open(QIODevice::ReadOnly)) GTEST_SKIP() << "Nimbus Sans (OpenType) is not installed";
    const QByteArray font = file.readAll();
    ASSERT_FALSE(TableOf(font, "CFF ").isEmpty());
    QRawFont raw(font, 1000);
    ASSERT_TRUE(raw.isValid());
    raw.setPixelSize(raw.unitsPerEm());
    const QList<quint32> letters = raw.glyphIndexesForString(QStringLiteral("aQ8"));
    ASSERT_EQ(letters.size(), 3);
    std::map<quint32, QPainterPath> outlines;
    for (const quint32 glyph : letters) outlines[glyph] = raw.pathForGlyph(glyph);
    const TrueTypeSource source{[&](const char* tag) { return TableOf(font, tag); },
                                [](quint32, quint32) { return QByteArray(); }};
    const quint32 count = (static_cast<quint32>(static_cast<uchar>(TableOf(font, "maxp")[4])) << 8) |
                          static_cast<uchar>(TableOf(font, "maxp")[5]);
    const QByteArray traced = TrueTypeTracedForPdf(source, count, outlines);
    ASSERT_FALSE(traced.isEmpty());

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face original = nullptr, cut = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.constData()), font.size(), 0,
                                 &original),
              0);
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(traced.constData()), traced.size(),
                                 0, &cut),
              0);
    const auto box = [](FT_Face face, quint32 glyph) {
        FT_BBox bbox{};
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
            FT_Outline_Get_CBox(&face->glyph->outline, &bbox);
        return std::tuple(static_cast<double>(bbox.xMin), static_cast<double>(bbox.yMin),
                          static_cast<double>(bbox.xMax), static_cast<double>(bbox.yMax),
                          static_cast<double>(face->glyph->metrics.horiAdvance));
    };
    for (const quint32 glyph : letters) {
        SCOPED_TRACE(glyph);
        const auto [x0, y0, x1, y1, advance] = box(original, glyph);
        const auto [tx0, ty0, tx1, ty1, tracedAdvance] = box(cut, glyph);
        EXPECT_NEAR(tx0, x0, 1);
        EXPECT_NEAR(ty0, y0, 1);
        EXPECT_NEAR(tx1, x1, 1);
        EXPECT_NEAR(ty1, y1, 1);
        EXPECT_EQ(tracedAdvance, advance);
        EXPECT_GT(cut->glyph->outline.n_contours, 0);
    }
    // A glyph not asked for (the one after the first kept) is empty.
    const quint32 first = *std::min_element(letters.begin(), letters.end());
    EXPECT_EQ(FT_Load_Glyph(cut, first + 1, FT_LOAD_NO_SCALE), 0);
    EXPECT_EQ(cut->glyph->outline.n_points, 0);
    FT_Done_Face(original);
    FT_Done_Face(cut);
    FT_Done_FreeType(library);

    // A PDF file's font of it is such a tracing.
    const PdfTypeface* typeface = PdfTypeface::Of(raw);
    ASSERT_NE(typeface, nullptr);
    EXPECT_EQ(typeface->BaseFont(), "NimbusSans-Regular");
    EXPECT_FALSE(typeface->Program({letters[0]}).isEmpty());
}

}   // namespace
