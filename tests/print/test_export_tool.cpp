// shiorigo-export page N --out FILE.pdf and shiorigo-export job N: the
// sheets as printed, as PDF files with their text kept as text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PdfTools.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ExportToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Runs the tool on a settings file of its own that does not exist, so
    // that the user's settings never reach the files.
    ToolRun Export(const std::string& words) {
        const QString err = dir.filePath("stderr.txt");
        const std::string command = std::string("cd ") + Quoted(dir.path()) +
                                    " && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" +
                                    Quoted(dir.path()) + " " + SHIORIGO_EXPORT + " " + words +
                                    " --settings none.ini 2>" + Quoted(err);
        ToolRun run;
        run.out = CommandOutput(command + "; echo \"exit=$?\"");
        const std::size_t at = run.out.rfind("exit=");
        run.status = std::stoi(run.out.substr(at + 5));
        run.out.erase(at);
        QFile file(err);
        if (file.open(QIODevice::ReadOnly)) run.err = file.readAll().toStdString();
        return run;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Left edge in points of the first word `word` on the page, -1 when
    // there is none.
    double WordLeft(const QString& file, const std::string& word) {
        const std::string html = CommandOutput("pdftotext -bbox " + Quoted(file) + " - 2>/dev/null");
        const std::size_t at = html.find(">" + word + "</word>");
        if (at == std::string::npos) return -1;
        const std::size_t x = html.rfind("xMin=\"", at);
        return std::stod(html.substr(x + 6));
    }

    QTemporaryDir dir;
};

TEST_F(ExportToolTest, PagePdfIsOneA5PageOfSelectableText) {
    const ToolRun run = Export("page 1 --year 2018 --out a.pdf");
    ASSERT_EQ(run.status, 0) << run.err;
    const QString pdf = Path("a.pdf");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(IsA5Portrait(PdfInfo(pdf, "Page size"))) << PdfInfo(pdf, "Page size");
    EXPECT_EQ(PdfInfo(pdf, "Title"), "カレンダー１_L");
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("2018 DIARY"), std::string::npos) << text;
    EXPECT_NE(text.find("平成 30 年"), std::string::npos) << text;
    EXPECT_NE(text.find("睦月"), std::string::npos) << text;
    EXPECT_TRUE(AllFontsEmbedded(PdfFonts(pdf))) << PdfFonts(pdf);
}

TEST_F(ExportToolTest, PdfSheetHasNoMarginsAndFollowsSideAndOffsets) {
    // With no margins the page origin is the paper's edge: offsets and the
    // binder hole of right pages move the heading by whole millimetres.
    ASSERT_EQ(Export("page 1 --year 2018 --offsets 0,0,0 --out l0.pdf").status, 0);
    ASSERT_EQ(Export("page 1 --year 2018 --offsets 7,0,0 --out l7.pdf").status, 0);
    ASSERT_EQ(Export("page 1 --year 2018 --offsets 0,0,0 --side R --out r0.pdf").status, 0);
    const double mm = 72 / 25.4;
    const double l0 = WordLeft(Path("l0.pdf"), "DIARY");
    ASSERT_GT(l0, 0);
    EXPECT_NEAR(WordLeft(Path("l7.pdf"), "DIARY") - l0, 7 * mm, 0.5);
    EXPECT_NEAR(WordLeft(Path("r0.pdf"), "DIARY") - l0, 10 * mm, 0.5);
    EXPECT_EQ(PdfInfo(Path("r0.pdf"), "Title"), "カレンダー１_R");
}

TEST_F(ExportToolTest, SettingOptionsOverrideTheSettings) {
    // Words on the sheet with each option, and words gone with it.
    struct Case { const char* options; const char* shows; const char* hides; };
    const Case cases[] = {
        {"", "睦月", "January"},
        {"--english-months", "January", "睦月"},
        {"", "火", "M"},
        {"--english-days", "M", "火"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Export(std::string("page 2 --year 2018 --out o.pdf ") + c.options);
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
        EXPECT_GE(WordLeft(Path("o.pdf"), c.shows), 0) << c.options << " shows " << c.shows;
        EXPECT_LT(WordLeft(Path("o.pdf"), c.hides), 0) << c.options << " hides " << c.hides;
    }
    // Sunday heads January's grid unless weeks start on Monday.
    ASSERT_EQ(Export("page 2 --year 2018 --out sunday.pdf").status, 0);
    ASSERT_EQ(Export("page 2 --year 2018 --out monday.pdf --monday").status, 0);
    EXPECT_LT(WordLeft(Path("sunday.pdf"), "日"), WordLeft(Path("sunday.pdf"), "月"));
    EXPECT_GT(WordLeft(Path("monday.pdf"), "日"), WordLeft(Path("monday.pdf"), "月"));

    ASSERT_EQ(Export("page 2 --year 2018 --out mincho.pdf --font IPAexMincho").status, 0);
    EXPECT_NE(PdfFonts(Path("mincho.pdf")).find("IPAexMincho"), std::string::npos);
}

// The era of the year calendars under the current law (the default), under
// the rules of 2018 from the settings file or the option, and the option
// over the file; the job command takes the option too.
TEST_F(ExportToolTest, CalendarRulesFromTheSettingsFileOrTheOption) {
    struct Case { const char* file; const char* words; const char* era; };
    const Case cases[] = {
        {"", "page 1 --year 2027 --out e.pdf", "令和 9 年"},
        {"", "page 1 --year 2027 --out e.pdf --calendar-rules 2018", "新元号 9 年"},
        {"[CALENDAR]\nRules=2018\n", "page 1 --year 2027 --out e.pdf", "新元号 9 年"},
        {"[CALENDAR]\nRules=2018\n", "page 1 --year 2027 --out e.pdf --calendar-rules current",
         "令和 9 年"},
        {"", "job 1 --year 2027 --dir out --calendar-rules 2018", "新元号 9 年"},
    };
    for (const Case& c : cases) {
        QFile settings(Path("none.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(c.file);
        settings.close();
        const ToolRun run = Export(c.words);
        ASSERT_EQ(run.status, 0) << c.words << ": " << run.err;
        const QString pdf = QString(c.words).startsWith("job")
                                ? QDir(Path("out")).absoluteFilePath("カレンダー１_L.pdf")
                                : Path("e.pdf");
        const std::string text = PdfText(pdf);
        EXPECT_NE(text.find(c.era), std::string::npos) << c.file << c.words << ": " << text;
    }
}

TEST_F(ExportToolTest, JobWritesEveryDocumentNamedByItsTitle) {
    const ToolRun run = Export("job 2 --year 2018 --side R --dir out");
    ASSERT_EQ(run.status, 0) << run.err;
    const QString file = QDir(Path("out")).absoluteFilePath("カレンダー２_R.pdf");
    EXPECT_EQ(run.out, file.toStdString() + "\n");
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"カレンダー２_R.pdf"});
    EXPECT_EQ(PdfInfo(file, "Pages"), "1");
}

TEST_F(ExportToolTest, WeeklyJobWritesAFilePerWeekOrOneDocumentOfAllWeeks) {
    // 2027: 53 weeks from Friday 1 January to the week of 26 December.
    const ToolRun sheets = Export("job 9 --year 2027 --dir weeks");
    ASSERT_EQ(sheets.status, 0) << sheets.err;
    const QStringList files = QDir(Path("weeks")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 53);
    EXPECT_EQ(files.front(), "予定表週_L_01.pdf");
    EXPECT_EQ(files.back(), "予定表週_L_53.pdf");
    EXPECT_NE(PdfText(QDir(Path("weeks")).filePath(files.back())).find("師走"), std::string::npos);

    const ToolRun run = Export("job 9 --continuous --year 2027 --dir run");
    ASSERT_EQ(run.status, 0) << run.err;
    const QString document = QDir(Path("run")).absoluteFilePath("予定表週_L.pdf");
    EXPECT_EQ(run.out, document.toStdString() + "\n");
    EXPECT_EQ(PdfInfo(document, "Pages"), "53");

    // Sheet K of the page is week K: the second is Sunday 3 to Saturday 9 January.
    ASSERT_EQ(Export("page 9 --year 2027 --sheet 2 --out week2.pdf").status, 0);
    const std::string week2 = PdfText(Path("week2.pdf"));
    EXPECT_NE(week2.find("3\n\n日\n\n4\n\n月"), std::string::npos) << week2;
    EXPECT_NE(week2.find("9\n\n土"), std::string::npos) << week2;
    EXPECT_EQ(week2.find("元日"), std::string::npos) << week2;
    EXPECT_EQ(Export("page 9 --year 2027 --sheet 54 --out none.pdf").status, 2);
}

TEST_F(ExportToolTest, BadWordsGiveOneLineAndStatus2) {
    const char* cases[] = {
        "page 1 --out a.pdf --sheet 2",
        "page 1 --out a.pdf --sheet 0",
        "page 1 --out a.pdf --offsets 1,2",
        "page 1 --out a.pdf --offsets 1,2,21",
        "page 1 --out a.pdf --offsets 1,,2",
        "page 1 --out a.pdf --ruled-color fff",
        "page 1 --out a.pdf --record-color 0000000G",
        "page 1 --out a.pdf --monday --monday",
        "page 1 --out a.pdf --font",
        "page 1 --out a.pdf --calendar-rules 2019",
        "page 1 --out a.pdf --calendar-rules",
        "job",
        "job 1",
        "job 26 --dir out",
        "job 1 --dir out --continuous --continuous",
        "job 1 --dir out --side X",
        "job 1 --dir out --sheet 1",
    };
    for (const char* words : cases) {
        const ToolRun run = Export(words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << words << ": " << run.err;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(Path("out")));
}

}  // namespace
