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
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "AnswerOk.h"
#include "DocumentNames.h"
#include "FakePrinter.h"
#include "PageTypes.h"
#include "PdfPixels.h"
#include "PdfTools.h"
#include "Settings.h"
#include "UnitCalendar.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ExportToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Runs the tool with a configuration folder of its own that holds no
    // settings file, so that the user's settings never reach the files.
    // `limits` are shell words run first, in the tool's own shell.
    ToolRun Export(const std::string& words, const std::string& limits = "") {
        const QString err = dir.filePath("stderr.txt");
        const std::string command = std::string("cd ") + Quoted(dir.path()) + " && (" + limits +
                                    " QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" +
                                    Quoted(dir.path()) + " XDG_CONFIG_HOME=" +
                                    Quoted(dir.filePath("config")) + " exec " + SHIORIGO_EXPORT +
                                    " " + words + ") 2>" + Quoted(err);
        ToolRun run;
        run.out = CommandOutput(command + "; echo \"exit=$?\"");
        const std::size_t at = run.out.rfind("exit=");
        run.status = std::stoi(run.out.substr(at + 5));
        run.out.erase(at);
        QFile file(err);
        if (file.open(QIODevice::ReadOnly)) run.err = file.readAll().toStdString();
        QFile::remove(err);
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

struct CalibrationCase {
    const char* words;   // side and offsets
    const char* title;
    double dx, dy;       // where the sheet's corner lands on the paper, mm
};

// The calibration sheet measures the paper: only the offsets of its side
// move it, the binder hole of right pages does not.
const CalibrationCase CalibrationSheets[] = {
    {"--side L --offsets 0,0,0", "オフセット確認_L", 0, 0},
    {"--side L --offsets 5,-9,-3", "オフセット確認_L", 5, -3},
    {"--side R --offsets 5,-4,2", "オフセット確認_R", -4, 2},
};

TEST_F(ExportToolTest, CalibrationSheetPdfPutsItsCentreCrossWhereTheOffsetsSay) {
    for (const CalibrationCase& c : CalibrationSheets) {
        SCOPED_TRACE(c.words);
        const ToolRun run = Export(std::string("calibration --out c.pdf ") + c.words);
        ASSERT_EQ(run.status, 0) << run.err;
        const QString pdf = Path("c.pdf");
        EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
        EXPECT_TRUE(IsA5Portrait(PdfInfo(pdf, "Page size"))) << PdfInfo(pdf, "Page size");
        EXPECT_EQ(PdfInfo(pdf, "Title"), c.title);
        const PagePixels page = RenderPage(pdf, 1, 254, 95, 115);   // 10 pixels per mm
        ASSERT_FALSE(page.Empty());
        // The centre cross at (74, 105) mm, 10 mm down the band: its arms
        // above and left of the centre (its label stands right of and below
        // it), and nothing else near them.
        const double x = 74 + c.dx, y = 10 + c.dy;
        EXPECT_GT(CountInk(page, x - 0.2, y - 4.5, x + 0.2, y - 0.5).ink, 30);
        EXPECT_EQ(CountInk(page, x - 4, y - 4.5, x - 0.3, y - 0.5).ink, 0);
        EXPECT_EQ(CountInk(page, x + 0.3, y - 4.5, x + 4, y - 0.5).ink, 0);
        EXPECT_GT(CountInk(page, x - 4.5, y - 0.2, x - 0.5, y + 0.2).ink, 30);
        EXPECT_EQ(CountInk(page, x - 4.5, y + 0.3, x - 0.5, y + 4).ink, 0);
    }
    // The same sheet as a PNG on the preview picture.
    const ToolRun png = Export("calibration --out c.png --side R");
    ASSERT_EQ(png.status, 0) << png.err;
    EXPECT_EQ(QImage(Path("c.png")).size(), QSize(524, 744));
    EXPECT_EQ(Export("calibration --out c.txt").status, 2);
    EXPECT_EQ(Export("calibration 3 --out c.pdf").status, 2);
}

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
        std::string words = c.words;
        if (*c.file) {
            QFile settings(Path("rules.ini"));
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
            settings.write(c.file);
            settings.close();
            words += " --settings rules.ini";
        }
        const ToolRun run = Export(words);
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

// What the tool says is one line in English (the paths here are ASCII).
bool OneEnglishLine(const std::string& err) {
    return std::count(err.begin(), err.end(), '\n') == 1 &&
           std::all_of(err.begin(), err.end(), [](unsigned char c) { return c < 0x80; });
}

TEST_F(ExportToolTest, BadWordsGiveOneLineAndStatus2) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    QFile(Path("empty.ini")).open(QIODevice::WriteOnly);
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
        "page 1 --out a.pdf --font --year 2018",
        "page 1 --out a.pdf --year 2018 --year 2019",
        // Years the program does not offer, the crashing ones first.
        "page 1 --out a.pdf --year 2147483647",
        "page 1 --out a.pdf --year 100000000",
        "page 1 --out a.pdf --year 99999999",
        "page 1 --out a.pdf --year -1",
        "page 1 --out a.pdf --year 0",
        "page 1 --out a.pdf --year 1999",
        "page 1 --out a.pdf --year 2100",
        // A settings file named that is none.
        "page 1 --out a.pdf --settings missing.ini",
        "page 1 --out a.pdf --settings folder.ini",
        "page 1 --out a.pdf --settings empty.ini",
        "job",
        "job 1",
        "job 26 --dir out",
        "job 1 --dir out --continuous --continuous",
        "job 1 --dir out --side X",
        "job 1 --dir out --sheet 1",
        "job 1 --dir out --year 2147483647",
        "job 1 --dir out --settings missing.ini",
        "year",
        "year 4 --dir out",
        "year --dir out --continuous --continuous",
        "year --dir out --sheet 1",
    };
    for (const char* words : cases) {
        const ToolRun run = Export(words);
        EXPECT_EQ(run.status, 2) << words;
        EXPECT_TRUE(OneEnglishLine(run.err)) << words << ": " << run.err;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(Path("out")));
}

// The files of a folder and its subfolders, as paths relative to it.
std::vector<std::string> FilesBelow(const QString& folder) {
    std::vector<std::string> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.push_back(QDir(folder).relativeFilePath(it.next()).toStdString());
    std::sort(files.begin(), files.end());
    return files;
}

// What the year's set of 2018 holds for one page type: the folder named
// after its caption ("/" made "_", as in document names) and number, and
// in it the documents its job prints, named after their titles, with the
// sheets they hold.  Taken from the job itself on a fake printer, with the
// settings of a first start, as the tool has them from a missing file.
struct TypeInSet {
    std::string folder;
    std::vector<std::string> files;   // "folder/name.pdf"
    int sheets = 0;
};

std::vector<TypeInSet> ExpectedSet(bool continuous) {
    ReadSettingsFile(QString());
    ThisYear = 2018;
    MakeCalendar();
    std::vector<TypeInSet> set;
    for (int number = 1; number <= PageTypeCount; ++number) {
        const PrintJob job = FindPrintJob(number, continuous);
        if (!job) continue;
        FakePrinter printer;
        AnswerOk answers;
        PrintContext context{printer, answers, [](int) {}};
        job(context);
        TypeInSet type;
        type.folder = FileStem(FindPageType(number)->caption) + "_" + std::to_string(number);
        for (const std::string& name : DocumentFileNames(printer.Titles()))
            type.files.push_back(type.folder + "/" + name);
        for (const FakeDocument& document : printer.documents)
            type.sheets += static_cast<int>(document.pages.size());
        set.push_back(type);
    }
    DestroyCalendar();
    return set;
}

// The set is each page type's job in a folder of its own, every file
// listed on standard output; types without a job have no folder.  Sheet by
// sheet and continuous alike.
TEST_F(ExportToolTest, YearWritesEveryPageTypesJobInAFolderOfItsCaptionAndNumber) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "sheet by sheet");
        const ToolRun run =
            Export(std::string("year --year 2018 --dir set") + (continuous ? " --continuous" : ""));
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> expected;
        for (const TypeInSet& type : ExpectedSet(continuous))
            expected.insert(expected.end(), type.files.begin(), type.files.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(FilesBelow(Path("set")), expected);
        std::vector<std::string> listed;
        for (const QString& file : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts))
            listed.push_back(QDir(Path("set")).relativeFilePath(file).toStdString());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected);
        QDir(Path("set")).removeRecursively();
    }
    EXPECT_EQ(FileStem("予定表 月/1P") + "_4", "予定表 月_1P_4");
}

// One line per page type as it is done, in number order, with its files
// and sheets, then the summary that adds them up.
TEST_F(ExportToolTest, YearReportsEachPageTypeAndSumsThemUp) {
    const ToolRun run = Export("year --year 2018 --dir set");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<TypeInSet> set = ExpectedSet(false);
    auto type = set.begin();
    std::istringstream lines(run.err);
    std::string line;
    std::size_t files = 0;
    int sheets = 0;
    const auto plural = [](std::size_t n, const std::string& word) {
        return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
    };
    for (int number = 1; number <= PageTypeCount; ++number) {
        ASSERT_TRUE(std::getline(lines, line)) << run.err;
        std::string expected = "[" + std::to_string(number) + "/25] " +
                               std::string(FindPageType(number)->caption) + " (" +
                               std::to_string(number) + "): ";
        if (!FindPrintJob(number, false)) {
            EXPECT_EQ(line, expected + "no print job yet");
            continue;
        }
        ASSERT_NE(type, set.end());
        expected += plural(type->files.size(), "file") + ", " + plural(type->sheets, "sheet") + ", ";
        EXPECT_EQ(line.substr(0, expected.size()), expected);
        EXPECT_TRUE(std::regex_match(line.substr(std::min(line.size(), expected.size())),
                                     std::regex(R"(\d+\.\d\d s)")))
            << line;
        files += type->files.size();
        sheets += type->sheets;
        ++type;
    }
    ASSERT_TRUE(std::getline(lines, line)) << run.err;
    const std::string summary = "year 2018: " + plural(set.size(), "page type") + ", " +
                                plural(files, "file") + ", " + plural(sheets, "sheet") + " in ";
    EXPECT_EQ(line.substr(0, summary.size()), summary);
    EXPECT_FALSE(std::getline(lines, line)) << line;
}

TEST_F(ExportToolTest, YearIntoAFolderThatCannotBeMadeFailsWithStatus1) {
    QFile blocker(Path("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ToolRun run = Export("year --year 2018 --dir file/set");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("file/set"), std::string::npos) << run.err;
}
TEST_F(ExportToolTest, TheFirstAndLastYearOfTheYearDialogAreAccepted) {
    for (const char* year : {"2000", "2099"}) {
        const ToolRun run = Export(std::string("page 1 --out a.pdf --year ") + year);
        EXPECT_EQ(run.status, 0) << year << ": " << run.err;
        EXPECT_NE(PdfText(Path("a.pdf")).find(std::string(year) + " DIARY"), std::string::npos);
    }
}

TEST_F(ExportToolTest, TheExtensionMayBeInCapitals) {
    for (const char* out : {"upper.PDF", "upper.PNG"}) {
        const ToolRun run = Export(std::string("page 1 --year 2018 --out ") + out);
        EXPECT_EQ(run.status, 0) << out << ": " << run.err;
        EXPECT_GT(QFileInfo(Path(out)).size(), 1000) << out;
    }
    EXPECT_EQ(PdfInfo(Path("upper.PDF"), "Pages"), "1");
}

TEST_F(ExportToolTest, AMissingFolderIsNamed) {
    for (const char* out : {"missing/a.pdf", "missing/a.png"}) {
        const ToolRun run = Export(std::string("page 1 --year 2018 --out ") + out);
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_TRUE(OneEnglishLine(run.err)) << run.err;
        EXPECT_NE(run.err.find(QDir(dir.path()).absoluteFilePath("missing").toStdString()),
                  std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

// The program's own settings file in a state the window would not read
// either: the defaults, with a word about it.
TEST_F(ExportToolTest, AnUnreadableProgramSettingsFileGivesTheDefaultsAndAWarning) {
    ASSERT_TRUE(QDir().mkpath(Path("config/KAZEMORI/shiorigo.ini")));
    const ToolRun run = Export("page 2 --year 2018 --out a.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(OneEnglishLine(run.err)) << run.err;
    EXPECT_NE(run.err.find("shiorigo.ini"), std::string::npos) << run.err;
    EXPECT_GE(WordLeft(Path("a.pdf"), "睦月"), 0) << "Japanese month names, the default";
}

// On a disk that fills up, every kind of file fails with status 1, the
// file of the last good run stays whole, and nothing else is left behind.
// The disk is a file-size limit of the tool's own shell.
TEST_F(ExportToolTest, AFullDiskFailsAndKeepsTheOldFile) {
    struct Case {
        const char* words;
        const char* file;
    };
    const Case cases[] = {
        {"page 1 --year 2018 --out p.pdf", "p.pdf"},
        {"page 1 --year 2018 --out p.png", "p.png"},
        {"job 1 --year 2018 --dir j", "j/カレンダー１_L.pdf"},
    };
    const std::string fullDisk = "trap '' XFSZ; ulimit -f 16 || exit 77;";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_EQ(Export(c.words).status, 0);
        QFile file(Path(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        ASSERT_GT(good.size(), 16 * 1024);
        const QStringList before = QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const ToolRun run = Export(c.words, fullDisk);
        if (run.status == 77) GTEST_SKIP() << "no file-size limit here";
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_TRUE(run.out.empty()) << "no file named: " << run.out;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(QFileInfo(file).absoluteFilePath().toStdString()), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("Unknown error"), std::string::npos) << "the cause is named";
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == good) << "the old file changed";
        file.close();
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
}


TEST_F(ExportToolTest, MonthlyJobWritesAFilePerMonthOnAlternatingSides) {
    // Sheet by sheet from the side of the settings; continuous, the two runs.
    struct Case { const char* words; QStringList files; const char* pages; };
    QStringList months;
    for (int m = 1; m <= 12; ++m) months << QString("予定表２_%1_%2.pdf").arg(m).arg(m % 2 ? "R" : "L");
    const Case cases[] = {
        {"job 4 --year 2027 --side R --dir out", months, "1"},
        {"job 4 --year 2027 --continuous --dir out", {"予定表２_1_L.pdf", "予定表２_2_R.pdf"}, "6"},
        {"job 18 --year 2027 --continuous --dir out", {"予定表５右_1_R.pdf", "予定表５左_1_L.pdf"}, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        QDir(Path("out")).removeRecursively();
        const ToolRun run = Export(c.words);
        ASSERT_EQ(run.status, 0) << run.err;
        QStringList written = QDir(Path("out")).entryList(QDir::Files);
        QStringList expected = c.files;
        written.sort();
        expected.sort();
        EXPECT_EQ(written, expected);
        for (const QString& file : expected)
            EXPECT_EQ(PdfInfo(QDir(Path("out")).filePath(file), "Pages"), c.pages) << file.toStdString();
    }
}

TEST_F(ExportToolTest, EverySheetOfAScheduleJobIsASheetOfTheExport) {
    // Sheet 24 of the month on two sheets is December's second half, on the
    // right page; its Japanese text stays text.
    struct Case { const char* words; const char* title; std::vector<std::string> shows; };
    const Case cases[] = {
        {"page 3 --sheet 24", "予定表１_12_R", {"2027", "師走", "31"}},
        {"page 18 --sheet 2", "予定表５右_1_R", {"2027", "木", "日"}},
        {"page 13 --sheet 2", "予定表４_下旬_R", {"７月", "12月", "文化の日"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const ToolRun run = Export(std::string(c.words) + " --year 2027 --out s.pdf");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(PdfInfo(Path("s.pdf"), "Title"), c.title);
        const std::string text = PdfText(Path("s.pdf"));
        for (const std::string& word : c.shows) EXPECT_NE(text.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(Export("page 3 --sheet 25 --year 2027 --out s.pdf").status, 2);
}

}  // namespace
