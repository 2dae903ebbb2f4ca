// The text layer of the PDF files: searching and copying give the
// characters the program drew, whatever else the font maps to the same
// glyphs (IPAexGothic draws 月 and the Kangxi radical ⽉ with one glyph, and
// every font the space and the tab).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "DrawingTestState.h"
#include "JobSteps.h"
#include "PageTypes.h"
#include "PdfFiles.h"
#include "PdfTextLayer.h"
#include "PdfTools.h"

namespace {

constexpr const char* Week = "月 日 火 水 木 金 土";
constexpr const char* Diary = "2027 DIARY";

void Words(PrintContext& context) {
    SetUpPaper(context);
    PrintSheet(context, "words", "L", [](const PageContext& page) {
        Canvas& canvas = page.canvas;
        canvas.Font.Size = 12;
        canvas.TextOut(200, 200, Week);
        canvas.TextOut(200, 600, Diary);
    });
}

// What is wrong with a text layer: a tab (no page draws one) or a Kangxi
// radical (no page draws one either); empty when nothing is.
std::string Faults(const std::string& text) {
    if (text.find('\t') != std::string::npos) return "a tab";
    for (const uint c : QString::fromStdString(text).toUcs4())
        if (c >= 0x2F00 && c <= 0x2FDF)
            return "a Kangxi radical U+" + QString::number(c, 16).toUpper().toStdString();
    return {};
}

class PdfTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UseDrawingTestState(2027);
    }
    QTemporaryDir dir;
};

// A sheet and every document of a job, in the typeface the tests use and
// in the one the settings default to (which falls back to the system's
// fonts here): the words drawn are the words found.
TEST_F(PdfTextTest, SearchingFindsTheCharactersDrawn) {
    struct Case {
        const char* font;
        PrintJob job;
        bool wholeJob;                    // every document, else the first sheet
        std::vector<std::string> words;   // each found in every file
    };
    const Case cases[] = {
        {"IPAexGothic", Words, false, {"月", "日", "火", "水", "木", "金", "土", Diary}},
        {"Tahoma", Words, false, {"月", "日", "火", "水", "木", "金", "土", Diary}},
        {"IPAexGothic", FindPrintJob(4, false), false, {"睦月", "月", "火", "水", "木", "金", "土", "日"}},
        {"IPAexGothic", FindPrintJob(4, false), true, {"月", "日", "火", "水", "木", "金", "土"}},
        {"IPAexGothic", FindPrintJob(1, false), true, {Diary}},
        {"Tahoma", FindPrintJob(1, false), true, {Diary, "月"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("case ") + std::to_string(n) + ", font " + c.font);
        settings.fontName = c.font;
        const QString folder = dir.filePath(QString::number(n++));
        ASSERT_TRUE(QDir().mkpath(folder));
        QStringList files;
        if (c.wholeJob) {
            files = WriteJobDocuments(c.job, folder);
        } else {
            files = {folder + "/sheet.pdf"};
            ASSERT_GE(WriteSheetPdf(c.job, 1, files.front()), 1);
        }
        ASSERT_FALSE(files.isEmpty());
        for (const QString& file : files) {
            const std::string text = PdfText(file);
            EXPECT_EQ(Faults(text), "") << file.toStdString() << ":\n" << text;
            for (const std::string& word : c.words)
                EXPECT_NE(text.find(word), std::string::npos)
                    << word << " not in " << file.toStdString() << ":\n"
                    << text;
        }
    }
}

// A CMap in the forms a PDF writer uses reads as code → text and is
// written back as the same entries.
TEST(CMapTest, ReadsEveryFormAndWritesItBack) {
    struct Case {
        const char* cmap;
        std::map<quint32, std::u16string> entries;
    };
    const Case cases[] = {
        {"2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<0031> <7766> <2F49> ]\nendbfrange",
         {{0, std::u16string(1, u'\0')}, {1, u"1"}, {2, u"睦"}, {3, u"\u2F49"}}},
        {"1 beginbfrange\n<0010> <0012> <0041>\nendbfrange\n"
         "2 beginbfchar\n<0020> <0009>\n<0021> <D83DDE00>\nendbfchar",
         {{0x10, u"A"}, {0x11, u"B"}, {0x12, u"C"}, {0x20, u"\t"}, {0x21, u"\U0001F600"}}},
        {"no sections", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmap);
        const std::map<quint32, std::u16string> read = ReadCMap(c.cmap);
        EXPECT_EQ(read, c.entries);
        EXPECT_EQ(ReadCMap(WriteCMap(read)), c.entries);
    }
}

}   // namespace
