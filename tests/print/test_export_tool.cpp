// shiorigo-export page N --out FILE.pdf and shiorigo-export job N: the
// sheets as printed, as PDF files with their text kept as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DocumentNames.h"
#include "PageTypes.h"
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
        "year",
        "year 4 --dir out",
        "year --dir out --continuous --continuous",
        "year --dir out --sheet 1",
    };
    for (const char* words : cases) {
        const ToolRun run = Export(words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << words << ": " << run.err;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(Path("out")));
}

// The files of a folder and its subfolders, as paths relative to it.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The year's set is each page type's job, as `job` writes it, in a folder
// named after the type's caption ("/" made "_", as in document names) and
// number; types without a job have no folder.  Sheet by sheet and
// continuous alike.
TEST_F(ExportToolTest, YearWritesEveryPageTypesJobInAFolderOfItsCaptionAndNumber) {
    for (const std::string mode : {"", " --continuous"}) {
        const ToolRun run = Export("year --year 2018 --dir set" + mode);
        ASSERT_EQ(run.status, 0) << mode << ": " << run.err;
        QStringList expected;
        for (int number = 1; number <= PageTypeCount; ++number) {
            if (!FindPrintJob(number, !mode.empty())) continue;
            const std::string type = std::to_string(number);
            const ToolRun job = Export("job " + type + " --year 2018 --dir job" + type + mode);
            ASSERT_EQ(job.status, 0) << type << mode << ": " << job.err;
            const QString folder =
                QString::fromStdString(FileStem(FindPageType(number)->caption) + "_" + type);
            for (const QString& file : FilesBelow(Path(QString::fromStdString("job" + type))))
                expected << folder + "/" + file;
        }
        expected.sort();
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(FilesBelow(Path("set")), expected) << mode;
        // Every file written is listed on standard output, one a line.
        QStringList listed = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
        for (QString& file : listed) file = QDir(Path("set")).relativeFilePath(file);
        listed.sort();
        EXPECT_EQ(listed, expected) << mode;
        QDir(Path("set")).removeRecursively();
    }
    // Folders for the captions with a "/" in them, once their types print.
    EXPECT_EQ(FileStem("予定表 月/1P") + "_4", "予定表 月_1P_4");
}

// One line per page type as it is done, in number order, then the summary
// whose figures add up the lines'.
const std::regex DoneLine(R"((\d+) files?, (\d+) sheets?, \d+\.\d\d s)");

TEST_F(ExportToolTest, YearReportsEachPageTypeAndSumsThemUp) {
    const ToolRun run = Export("year --year 2018 --dir set");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.err);
    std::string line;
    int types = 0, files = 0, sheets = 0;
    for (int number = 1; number <= PageTypeCount; ++number) {
        ASSERT_TRUE(std::getline(lines, line)) << run.err;
        const std::string head = "[" + std::to_string(number) + "/25] " +
                                 std::string(FindPageType(number)->caption) + " (" +
                                 std::to_string(number) + "): ";
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        const std::string rest = line.substr(head.size());
        if (!FindPrintJob(number, false)) {
            EXPECT_EQ(rest, "no print job yet");
            continue;
        }
        std::smatch figures;
        ASSERT_TRUE(std::regex_match(rest, figures, DoneLine)) << line;
        const int f = std::stoi(figures[1]), s = std::stoi(figures[2]);
        const QString folder = QString::fromStdString(FileStem(FindPageType(number)->caption) + "_" +
                                                      std::to_string(number));
        EXPECT_EQ(f, FilesBelow(Path("set/" + folder)).size()) << line;
        EXPECT_GE(s, f) << line;
        ++types;
        files += f;
        sheets += s;
    }
    ASSERT_TRUE(std::getline(lines, line)) << run.err;
    const std::string summary = "year 2018: " + std::to_string(types) + " page types, " +
                                std::to_string(files) + " files, " + std::to_string(sheets) +
                                " sheets in ";
    EXPECT_EQ(line.rfind(summary, 0), 0u) << line << "\nexpected: " << summary;
    EXPECT_FALSE(std::getline(lines, line)) << line;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), files);
}

TEST_F(ExportToolTest, YearIntoAFolderThatCannotBeMadeFailsWithStatus1) {
    QFile blocker(Path("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ToolRun run = Export("year --year 2018 --dir file/set");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("file/set"), std::string::npos) << run.err;
}

}  // namespace
