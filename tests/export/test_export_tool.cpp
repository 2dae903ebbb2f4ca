// shiorigo-export page N --out FILE.pdf and shiorigo-export job N: the
// sheets as printed, as PDF files with their text kept as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zlib.h>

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
#include "ToolRun.h"
#include "UnitCalendar.h"

namespace {

class ExportToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Runs the tool with a configuration folder of its own that holds no
    // settings file, so that the user's settings never reach the files.
    // `limits` are shell words run first, in the tool's own shell.
    ToolRun Export(const std::string& words, const std::string& limits = "") {
        return RunTool(SHIORIGO_EXPORT, dir.path().toStdString(), words, limits);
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
    double dx, dy;   // where the sheet's corner lands on the paper, mm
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

// With A4に2面 in the settings the preview is the first A4 page of the
// print, shrunk to the picture's width and centred between grey bands: the
// two sheets it carries on its halves; without it, the A5 sheet.
TEST_F(ExportToolTest, ThePreviewShowsTheFirstA4PageOfTwoSheets) {
    for (const bool twoUp : {false, true}) {
        SCOPED_TRACE(twoUp ? "two on A4" : "A5");
        QFile settings(Path("layout.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(QByteArray("[CONFIG]\nFontName=IPAexGothic\n") +
                       (twoUp ? "[LAYOUT]\nA4TwoUp=1\n" : ""));
        settings.close();
        const ToolRun run = Export("page 4 --year 2027 --settings layout.ini --out p.png");
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(Path("p.png"));
        ASSERT_EQ(picture.size(), QSize(524, 744));
        const auto grey = [&](int y) { return picture.pixelColor(262, y) == QColor(128, 128, 128); };
        EXPECT_EQ(grey(5), twoUp);
        EXPECT_EQ(grey(738), twoUp);
        // Ink in the middle band on both halves: two sheets, or one A5 sheet.
        const auto ink = [&](int fromX, int toX) {
            int dark = 0;
            for (int y = 200; y < 540; ++y)
                for (int x = fromX; x < toX; ++x) dark += picture.pixelColor(x, y).lightness() < 128;
            return dark;
        };
        EXPECT_GT(ink(10, 250), 100);
        EXPECT_GT(ink(275, 515), 100);
    }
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
    struct Case {
        const char* options;
        const char* shows;
        const char* hides;
    };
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
    struct Case {
        const char* file;
        const char* words;
        const char* era;
    };
    const Case cases[] = {
        {"", "page 1 --year 2027 --out e.pdf", "令和 9 年"},
        {"", "page 1 --year 2027 --out e.pdf --calendar-rules 2018", "新元号 9 年"},
        {"[CALENDAR]\nRules=2018\n", "page 1 --year 2027 --out e.pdf", "新元号 9 年"},
        {"[CALENDAR]\nRules=2018\n", "page 1 --year 2027 --out e.pdf --calendar-rules current", "令和 9 年"},
        {"", "job 1 --year 2027 --dir out --calendar-rules 2018", "新元号 9 年"},
    };
    for (const Case& c : cases) {
        std::string words = c.words;
        if (*c.file) {
            QFile iniFile(Path("rules.ini"));
            ASSERT_TRUE(iniFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            iniFile.write(c.file);
            iniFile.close();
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
    EXPECT_EQ(files.front(), "01_予定表週_L.pdf");
    EXPECT_EQ(files.back(), "53_予定表週_L.pdf");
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
        // Start months: 1 to 12, and a year after January ends by 2099.
        "page 1 --out a.pdf --start-month 0",
        "page 1 --out a.pdf --start-month 13",
        "page 1 --out a.pdf --start-month April",
        "page 1 --out a.pdf --start-month",
        "page 1 --out a.pdf --start-month 4 --start-month 5",
        "page 1 --out a.pdf --start-month 2 --year 2099",
        "job 4 --dir out --start-month 12 --year 2099",
        "year --dir out --start-month -1",
        "print 4 --printer none --start-month 13",
        "planner --out a.pdf --start-month 0",
        // A settings file named that is none.
        "page 1 --out a.pdf --settings missing.ini",
        "page 1 --out a.pdf --settings folder.ini",
        "page 1 --out a.pdf --settings empty.ini",
        "job",
        "job 1",
        "job 1 --dir out --continuous --continuous",
        "job 1 --dir out --side X",
        "job 1 --dir out --sheet 1",
        "job 1 --dir out --year 2147483647",
        "job 1 --dir out --settings missing.ini",
        "year",
        "year 4 --dir out",
        "year --dir out --continuous --continuous",
        "year --dir out --sheet 1",
        // The print layout: two words only, for job, year and print.
        "job 1 --dir out --layout a3",
        "job 1 --dir out --duplex --duplex",
        "year --dir out --layout",
        "page 1 --out a.pdf --layout a4-2up",
        "page 1 --out a.pdf --duplex",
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
    calendar.ThisYear = 2018;
    MakeCalendar();
    std::vector<TypeInSet> set;
    for (int number = 1; number <= PageTypeCount; ++number) {
        const PrintJob job = FindPrintJob(number, continuous);
        FakePrinter printer;
        AnswerOk answers;
        PrintContext context{printer, answers, [](int) {}, settings, calendar, printEvents};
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

// The page types the commands take are the rows of the page-type table,
// however many it has: the last row's number draws, the next number is
// refused, and the messages name the table's range.
TEST_F(ExportToolTest, ThePageTypesTakenAreTheRowsOfTheTable) {
    const std::string last = std::to_string(PageTypeCount);
    const std::string next = std::to_string(PageTypeCount + 1);
    const struct {
        std::string words;
        std::string message;
    } refused[] = {
        // clang-format off
        {"page " + next + " --out a.png", "page type must be a number from 1 to " + last + ", not '" + next + "'"},
        {"job " + next + " --dir out", "page type must be a number from 1 to " + last + ", not '" + next + "'"},
        {"print " + next + " --printer Q", "page type must be a number from 1 to " + last + ", not '" + next + "'"},
        // clang-format on
        {"job 0 --dir out", "page type must be a number from 1 to " + last + ", not '0'"},
        {"page --out a.png", "page needs exactly one page type (1 to " + last + ") or library item"},
        {"job --dir out", "job needs exactly one page type (1 to " + last + ")"},
        {"print --printer Q", "print needs exactly one page type (1 to " + last + ")"},
    };
    for (const auto& c : refused) {
        const ToolRun run = Export(c.words);
        EXPECT_EQ(run.status, 2) << c.words;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.words << ": " << run.err;
    }
    EXPECT_FALSE(QFileInfo::exists(Path("a.png")));
    EXPECT_FALSE(QFileInfo::exists(Path("out")));

    const ToolRun drawn = Export("job " + last + " --year 2027 --dir out");
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(QDir(Path("out")).entryList({"*.pdf"}, QDir::Files).size(), 1) << drawn.out;
}

// The set is each page type's job in a folder of its own, every file
// listed on standard output.  Sheet by sheet and continuous alike.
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
        std::string expected = "[" + std::to_string(number) + "/" + std::to_string(PageTypeCount) + "] " +
                               std::string(FindPageType(number)->caption) + " (" + std::to_string(number) +
                               "): ";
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
    // A year that starts after January ends in the next one: 2098 is the last.
    const ToolRun run = Export("page 1 --out a.pdf --year 2098 --start-month 12");
    EXPECT_EQ(run.status, 0) << run.err;
    // The settings file's start month holds the same way.
    QFile april(Path("april.ini"));
    ASSERT_TRUE(april.open(QIODevice::WriteOnly | QIODevice::Truncate));
    april.write("[CONFIG]\nPageLR=L\n[YEAR]\nStartMonth=4\n");
    april.close();
    EXPECT_EQ(Export("page 1 --out a.pdf --year 2098 --settings april.ini").status, 0);
    const ToolRun refused = Export("page 1 --out a.pdf --year 2099 --settings april.ini");
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(OneEnglishLine(refused.err)) << refused.err;
    EXPECT_EQ(Export("page 1 --out a.pdf --year 2099 --settings april.ini --start-month 1").status, 0);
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
        EXPECT_NE(run.err.find(QDir(dir.path()).absoluteFilePath("missing").toStdString()), std::string::npos)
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
    // 8 KiB: less than any of the files (a sheet in the narrow default
    // typeface is about 16 KiB).
    const std::string fullDisk = "trap '' XFSZ; ulimit -f 8 || exit 77;";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_EQ(Export(c.words).status, 0);
        QFile file(Path(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        ASSERT_GT(good.size(), 8 * 1024);
        const QStringList before =
            QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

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
        EXPECT_EQ(
            QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
    }
}

TEST_F(ExportToolTest, MonthlyJobWritesAFilePerMonthOnAlternatingSides) {
    // Sheet by sheet from the side of the settings; continuous, the two
    // runs.  Listed by name, the files are in the order printed.
    struct Case {
        const char* words;
        QStringList files;
        const char* pages;
    };
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QString("%1_予定表２_%2_%3.pdf").arg(m, 2, 10, QChar('0')).arg(m).arg(m % 2 ? "R" : "L");
    const Case cases[] = {
        {"job 4 --year 2027 --side R --dir out", months, "1"},
        {"job 4 --year 2027 --continuous --dir out", {"01_予定表２_1_L.pdf", "02_予定表２_2_R.pdf"}, "6"},
        {"job 18 --year 2027 --continuous --dir out",
         {"01_予定表５左_1_L.pdf", "02_予定表５右_1_R.pdf"},
         "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        QDir(Path("out")).removeRecursively();
        const ToolRun run = Export(c.words);
        ASSERT_EQ(run.status, 0) << run.err;
        const QStringList written = QDir(Path("out")).entryList(QDir::Files, QDir::Name);
        QStringList listed;
        for (const QString& file : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts))
            listed << QFileInfo(file).fileName();
        EXPECT_EQ(written, c.files);
        EXPECT_EQ(listed, c.files) << "listed in the order printed";
        for (const QString& file : c.files)
            EXPECT_EQ(PdfInfo(QDir(Path("out")).filePath(file), "Pages"), c.pages) << file.toStdString();
    }
}

TEST_F(ExportToolTest, EverySheetOfAScheduleJobIsASheetOfTheExport) {
    // Sheet 24 of the month on two sheets is December's second half, on the
    // right page; its Japanese text stays text.
    struct Case {
        const char* words;
        const char* title;
        std::vector<std::string> shows;
    };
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

}   // namespace

namespace {

// Every file below `folder` with its bytes, the holding folders included.
std::map<std::string, QByteArray> ContentsBelow(const QString& folder) {
    std::map<std::string, QByteArray> contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        contents[QDir(folder).relativeFilePath(path).toStdString()] =
            QFileInfo(path).isDir() ? QByteArray("(folder)")
                                    : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The biggest file of a folder.
qint64 Biggest(const QString& folder) {
    qint64 biggest = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        biggest = std::max(biggest, file.size());
    return biggest;
}

// The folders of a year set by page type (the number after the last "_").
std::map<int, QString> TypeFolders(const QString& set) {
    std::map<int, QString> folders;
    for (const QString& name : QDir(set).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int type = name.mid(name.lastIndexOf('_') + 1).toInt(&number);
        if (number) folders[type] = name;
    }
    return folders;
}

// The data of a stream packed with zlib; empty when it is not.
QByteArray Unpacked(const QByteArray& packed) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    z.avail_in = static_cast<uInt>(packed.size());
    QByteArray data;
    char piece[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        result = inflate(&z, Z_NO_FLUSH);
        data.append(piece, static_cast<qsizetype>(sizeof piece - z.avail_out));
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? data : QByteArray();
}

// What a PDF file says, whatever moment it was drawn at: its streams in
// order, unpacked, with the drawing time (the document information's
// /CreationDate, to the second) blotted out.  Their lengths and places in
// the file, and the cross-reference stream that lists them, follow from
// them and are left out: runs a second apart differ there and only there.
std::vector<QByteArray> StreamsWithoutDrawingTime(const QByteArray& pdf) {
    static const QRegularExpression date(R"(/CreationDate ?\([^)]*\))");
    std::vector<QByteArray> streams;
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at)) {
        qsizetype body = at + 6;
        if (pdf.mid(body, 2) == "\r\n")
            body += 2;
        else if (pdf.mid(body, 1) == "\n")
            ++body;
        else {
            at = body;   // "endstream", or "stream" in a dictionary
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", body);
        if (end < 0) break;
        const qsizetype object = pdf.lastIndexOf(" obj", at);
        at = end + 9;
        if (pdf.mid(object, body - object).contains("/XRef")) continue;
        const QByteArray packed = pdf.mid(body, end - body);
        QByteArray data = Unpacked(packed);
        if (data.isEmpty()) data = packed;   // stored unpacked
        streams.push_back(
            QString::fromLatin1(data).replace(date, QStringLiteral("/CreationDate ()")).toLatin1());
    }
    return streams;
}

// The page types of the year are drawn and written side by side: the set
// holds, file for file and stream for stream, what each page type's job
// writes on its own (`job N`, one page type after the other), sheet by
// sheet and continuous alike.  Qt orders a file's fonts by a hash seeded
// afresh in every process unless told otherwise; all runs here are told
// the same.
TEST_F(ExportToolTest, TheYearSetIsEachPageTypesJobFileForFile) {
    const std::string SameFontOrder = "export QT_HASH_SEED=0;";
    for (const std::string mode : {"", " --continuous"}) {
        SCOPED_TRACE(mode);
        const ToolRun year = Export("year --year 2027 --dir set" + mode, SameFontOrder);
        ASSERT_EQ(year.status, 0) << year.err;
        const std::map<int, QString> folders = TypeFolders(Path("set"));
        ASSERT_EQ(folders.size(), static_cast<std::size_t>(PageTypeCount));
        std::size_t compared = 0;
        for (const auto& [type, name] : folders) {
            // A continuous job that is the sheet-by-sheet one was compared
            // with that.
            if (!mode.empty() && FindPrintJob(type, true) == FindPrintJob(type, false)) {
                QDir(QDir(Path("set")).filePath(name)).removeRecursively();
                continue;
            }
            const ToolRun job = Export("job " + std::to_string(type) + " --year 2027 --dir " +
                                           ShellWord("jobs/" + name.toStdString()) + mode,
                                       SameFontOrder);
            ASSERT_EQ(job.status, 0) << job.err;
            ++compared;
        }
        ASSERT_GT(compared, 1u);
        const auto set = ContentsBelow(Path("set")), jobs = ContentsBelow(Path("jobs"));
        std::vector<std::string> setFiles, jobFiles;
        for (const auto& entry : set) setFiles.push_back(entry.first);
        for (const auto& entry : jobs) jobFiles.push_back(entry.first);
        ASSERT_EQ(setFiles, jobFiles);
        std::size_t pdfs = 0;
        for (const auto& [file, bytes] : set) {
            if (!file.ends_with(".pdf")) continue;
            ++pdfs;
            const std::vector<QByteArray> streams = StreamsWithoutDrawingTime(bytes);
            ASSERT_GE(streams.size(), 2u) << file;
            EXPECT_TRUE(streams == StreamsWithoutDrawingTime(jobs.at(file))) << file;
        }
        EXPECT_GE(pdfs, compared);
        QDir(Path("set")).removeRecursively();
        QDir(Path("jobs")).removeRecursively();
    }
}

// The disk fills up while the year is written: the page types done before
// are delivered whole and listed, the one that fails and all after it keep
// their old sets byte for byte, and the failure stands on a line of its own.
// The disk takes files as big as those of the types before the first type
// with a bigger file (measured on a set of the same year).
TEST_F(ExportToolTest, AYearCutShortByAFullDiskDeliversWholeSetsOnly) {
    ASSERT_EQ(Export("year --year 2027 --dir probe").status, 0);
    const std::map<int, QString> folders = TypeFolders(Path("probe"));
    ASSERT_EQ(folders.size(), static_cast<std::size_t>(PageTypeCount));
    // ulimit -f counts blocks of 512 bytes in a POSIX shell.
    int failing = 0;
    qint64 fits = 0, limit = 0;
    for (const auto& [type, name] : folders) {
        const qint64 biggest = Biggest(QDir(Path("probe")).filePath(name));
        limit = (fits + 256 + 511) / 512;
        if (type > 1 && limit * 512 + 256 < biggest) {
            failing = type;
            break;
        }
        fits = std::max(fits, biggest);
    }
    ASSERT_GT(failing, 1) << "sizes changed: no page type's files are bigger than all before";

    ASSERT_EQ(Export("year --year 2028 --dir set").status, 0);
    const auto before = ContentsBelow(Path("set"));
    const QDir set(Path("set"));
    const ToolRun run = Export("year --year 2027 --dir set",
                               "trap '' XFSZ; ulimit -f " + std::to_string(limit) + " || exit 77;");
    if (run.status == 77) GTEST_SKIP() << "no file-size limit here";
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<std::string> err = Lines(run.err);
    ASSERT_EQ(err.size(), static_cast<std::size_t>(failing) + 1) << run.err;
    const std::string failed = err[static_cast<std::size_t>(failing) - 1];
    EXPECT_EQ(failed.rfind("[" + std::to_string(failing) + "/" + std::to_string(PageTypeCount) + "] ", 0), 0u)
        << failed;
    const std::string ending = "(" + std::to_string(failing) + "): failed";
    EXPECT_TRUE(failed.size() > ending.size() && failed.substr(failed.size() - ending.size()) == ending)
        << failed;
    EXPECT_EQ(err.back().rfind("shiorigo-export: cannot write the file '" +
                                   QDir(set.filePath(folders.at(failing))).absolutePath().toStdString(),
                               0),
              0u)
        << err.back();

    // A file of a type delivered (whose old set's extra files go with it).
    const auto delivered = [&](const std::string& file) {
        for (const auto& [type, name] : folders)
            if (type < failing && file.rfind(name.toStdString() + "/", 0) == 0) return true;
        return false;
    };
    const auto after = ContentsBelow(Path("set"));
    std::vector<std::string> changed, listed;
    for (const auto& [file, bytes] : after) {
        if (delivered(file)) {
            changed.push_back(file);
            EXPECT_FALSE(before.count(file) && before.at(file) == bytes) << file << " is the old file";
        } else {
            EXPECT_TRUE(before.count(file) && before.at(file) == bytes) << file << " changed";
        }
    }
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(delivered(file) || after.count(file)) << file << " is gone";
    for (const std::string& line : Lines(run.out))
        listed.push_back(set.relativeFilePath(QString::fromStdString(line)).toStdString());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, changed) << "the output lists exactly what was delivered";
}

// 2028 has 54 weekly sheets, 2027 53: the 54th goes with the new set, the
// user's own files stay.
TEST_F(ExportToolTest, AJobsFolderHoldsExactlyTheSetJustWritten) {
    ASSERT_EQ(Export("job 9 --year 2028 --dir weeks").status, 0);
    ASSERT_TRUE(QFileInfo::exists(Path("weeks/54_予定表週_L.pdf")));
    for (const char* note : {"weeks/notes.txt", "weeks/予定表週_メモ.pdf"}) {
        QFile file(Path(note));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    const ToolRun run = Export("job 9 --year 2027 --dir weeks");
    ASSERT_EQ(run.status, 0) << run.err;
    const QStringList files =
        QDir(Path("weeks"))
            .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(files.size(), 53 + 2) << files.join(' ').toStdString();
    EXPECT_FALSE(files.contains("54_予定表週_L.pdf"));
    EXPECT_TRUE(files.contains("notes.txt"));
    EXPECT_TRUE(files.contains("予定表週_メモ.pdf"));
    EXPECT_EQ(Lines(run.out).size(), 53u);

    // The continuous job of the page type takes the place of the sheets.
    ASSERT_EQ(Export("job 9 --continuous --year 2027 --dir weeks").status, 0);
    EXPECT_EQ(QDir(Path("weeks")).entryList(QDir::Files, QDir::Name),
              (QStringList{"notes.txt", "予定表週_L.pdf", "予定表週_メモ.pdf"}));
}

// A rename that fails while the set goes in (a folder where the sixth
// month's file goes) leaves the old set as it was and lists nothing.
TEST_F(ExportToolTest, AJobThatCannotPutItsSetInLeavesTheOldOne) {
    ASSERT_EQ(Export("job 4 --year 2028 --dir months").status, 0);
    ASSERT_TRUE(QFile::remove(Path("months/06_予定表２_6_R.pdf")));
    ASSERT_TRUE(QDir(Path("months")).mkdir("06_予定表２_6_R.pdf"));
    const auto before = ContentsBelow(Path("months"));
    const ToolRun run = Export("job 4 --year 2027 --dir months");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("06_予定表２_6_R.pdf"), std::string::npos) << run.err;
    EXPECT_TRUE(ContentsBelow(Path("months")) == before) << "the old set changed";
}

// What the shell saw of a run stopped by a signal once its holding folder
// is there, and the folder afterwards.
struct Stopped {
    int status = -1;
    std::vector<std::string> left;   // what the folder holds, holding folders included
};

class SignalTest : public ExportToolTest {
protected:
    Stopped StopWith(const char* signal, const std::string& words, const std::string& folder) {
        const std::string script =
            "cd " + Quoted(dir.path()) +
            " || exit 1; QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + Quoted(dir.path()) +
            " XDG_CONFIG_HOME=" + Quoted(dir.filePath("config")) + " env --default-signal=INT " +
            SHIORIGO_EXPORT + " " + words +
            " >/dev/null 2>&1 & pid=$!; i=0; "
            // The holding folder counts once its lock is taken: a run
            // killed before that leaves a folder young enough to be kept.
            "until ls " +
            folder +
            "/.shiorigo-print-*/lock >/dev/null 2>&1; do "
            "  i=$((i+1)); [ $i -gt 1000 ] && break; sleep 0.02; done; "
            "kill -" +
            signal + " $pid; wait $pid; echo $?";
        Stopped stopped;
        stopped.status = std::stoi(CommandOutput(script));
        for (const QString& entry : QDir(Path(QString::fromStdString(folder)))
                                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            stopped.left.push_back(entry.toStdString());
        return stopped;
    }
};

// Ctrl-C or the end of the session: the run stops, removes its holding
// folder and leaves the folder as it was, with the status of the signal.
TEST_F(SignalTest, InterruptedRunsCleanUpAndEndWithTheSignalsStatus) {
    struct Case {
        const char* signal;
        int status;
    };
    for (const Case c : {Case{"INT", 128 + 2}, Case{"TERM", 128 + 15}}) {
        SCOPED_TRACE(c.signal);
        const Stopped stopped = StopWith(c.signal, "job 9 --year 2027 --dir weeks", "weeks");
        EXPECT_EQ(stopped.status, c.status);
        EXPECT_EQ(stopped.left, std::vector<std::string>{}) << stopped.left.front();
    }
}

// A run killed outright leaves its holding folder; the next run into the
// folder removes it.
TEST_F(SignalTest, TheNextRunRemovesWhatAKilledRunLeft) {
    const Stopped killed = StopWith("KILL", "job 9 --year 2027 --dir weeks", "weeks");
    ASSERT_EQ(killed.status, 128 + 9);
    ASSERT_FALSE(QDir(Path("weeks")).entryList({".shiorigo-print-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    ASSERT_EQ(Export("job 1 --year 2027 --dir weeks").status, 0);
    EXPECT_EQ(QDir(Path("weeks")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"カレンダー１_L.pdf"});
}

// A settings file named with --settings that is no settings file, or
// holds a value no setting has, is refused with one line and status 2.
TEST_F(ExportToolTest, WhatIsNoSettingsFileIsRefused) {
    ASSERT_EQ(Export("page 1 --year 2018 --out sheet.pdf").status, 0);
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n");
    write("nul.ini", QByteArray(1000, '\0'));
    write("font.ini", "[CONFIG]\nFontName=" + QByteArray(900 * 1024, 'x') + "\n");
    write("side.ini", "[CONFIG]\nPageLR=" + QByteArray(300, 'L') + "\n");
    write("binary.ini", "[CONFIG]\nPageLR=R\n\x01\x02\x03\n");
    const std::string words = "page 1 --year 2018 --out a.pdf --settings ";
    for (const std::string& file : {std::string("sheet.pdf"), std::string(SHIORIGO_EXPORT),
                                    std::string("passwd"), std::string("nul.ini"), std::string("font.ini"),
                                    std::string("side.ini"), std::string("binary.ini")}) {
        SCOPED_TRACE(file);
        const ToolRun run = Export(words + file);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(OneEnglishLine(run.err)) << run.err;
        EXPECT_LT(run.err.size(), 400u);
    }
    const ToolRun font = Export("page 1 --year 2018 --out a.pdf --font " + std::string(300, 'F'));
    EXPECT_EQ(font.status, 2);
    EXPECT_TRUE(OneEnglishLine(font.err)) << font.err;
    EXPECT_FALSE(QFileInfo::exists(Path("a.pdf")));
    // A file of other sections and no settings is none either; one with
    // just the holiday rules is.
    write("other.ini", "[Other]\nKey=1\n");
    EXPECT_EQ(Export(words + "other.ini").status, 2);
    write("rules.ini", "[CALENDAR]\nRules=2018\n");
    EXPECT_EQ(Export(words + "rules.ini").status, 0);
}

// The program's own settings file holding binary data: the defaults, with
// a word about it, as the window does.
TEST_F(ExportToolTest, ABinaryProgramSettingsFileGivesTheDefaultsAndAWarning) {
    ASSERT_TRUE(QDir().mkpath(Path("config/KAZEMORI")));
    QFile file(Path("config/KAZEMORI/shiorigo.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CONFIG]\nMonJE=E\n" + QByteArray(100, '\0'));
    file.close();
    const ToolRun run = Export("page 2 --year 2018 --out a.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(OneEnglishLine(run.err)) << run.err;
    EXPECT_GE(WordLeft(Path("a.pdf"), "睦月"), 0) << "Japanese month names, the default";
}

// Standard output that cannot be written: status 1 and a line that says
// so, and the year stops before its summary.
TEST_F(ExportToolTest, AnOutputThatCannotBeWrittenFails) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    struct Case {
        const char* words;
    };
    for (const Case c : {Case{"job 1 --year 2027 --dir out >/dev/full"}, Case{"days --year 2027 >/dev/full"},
                         Case{"year --year 2027 --dir set >/dev/full"}}) {
        SCOPED_TRACE(c.words);
        const ToolRun run = Export(c.words);
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> err = Lines(run.err);
        ASSERT_FALSE(err.empty());
        EXPECT_NE(err.back().find("standard output: No space left on device"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("year 2027:"), std::string::npos) << "no summary: " << run.err;
    }
}

// A symbolic link at --out is replaced by the file, never written through,
// for PDF and PNG alike.
TEST_F(ExportToolTest, ALinkAtTheOutputIsReplaced) {
    for (const char* out : {"link.pdf", "link.png"}) {
        SCOPED_TRACE(out);
        QFile target(Path("target"));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write("keep");
        target.close();
        QFile::remove(Path(out));
        ASSERT_TRUE(QFile::link(Path("target"), Path(out)));
        ASSERT_EQ(Export(std::string("page 1 --year 2018 --out ") + out).status, 0);
        EXPECT_FALSE(QFileInfo(Path(out)).isSymLink());
        EXPECT_GT(QFileInfo(Path(out)).size(), 1000);
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), "keep");
        target.close();
    }
}

// A word of absurd length shows in a message cut short.
TEST_F(ExportToolTest, LongWordsAreCutInMessages) {
    const std::string huge(100 * 1024, '7');
    for (const std::string& words :
         {"page 1 --out a.pdf --year " + huge, "page 1 --out a.pdf --" + huge, "job " + huge + " --dir out",
          "page 1 --out a.pdf --ruled-color " + huge}) {
        const ToolRun run = Export(words);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(OneEnglishLine(run.err)) << run.err.substr(0, 300);
        EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
    }
}

}   // namespace

namespace {

// Paths whose bytes are no UTF-8 are written under exactly those bytes:
// the file, the folder of a job, and a settings file to read.
TEST_F(ExportToolTest, PathsAreTheBytesGiven) {
    const std::string bad = "bad\xff\xfe";
    const std::filesystem::path base(dir.path().toStdString());
    std::filesystem::create_directory(base / "names");
    for (const char* extension : {".pdf", ".png"}) {
        SCOPED_TRACE(extension);
        const ToolRun run = Export("page 1 --year 2018 --out 'names/" + bad + extension + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(base / "names" / (bad + extension)));
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(base / "names"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{bad + ".pdf", bad + ".png"}));

    const ToolRun job = Export("job 4 --year 2018 --dir 'out" + bad + "'");
    ASSERT_EQ(job.status, 0) << job.err;
    const std::filesystem::path folder = base / ("out" + bad);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "01_予定表２_1_L.pdf"));
    EXPECT_EQ(Lines(job.out).front(), (folder / "01_予定表２_1_L.pdf").string());
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
        12);
    // No holding folder left above the folder either.
    for (const auto& entry : std::filesystem::directory_iterator(base))
        EXPECT_EQ(entry.path().filename().string().find(".shiorigo-print-"), std::string::npos);

    std::ofstream(base / ("ext" + bad + ".ini")) << "[CONFIG]\nMonJE=E\n";
    const ToolRun exported = Export("page 2 --year 2018 --out e.pdf --settings 'ext" + bad + ".ini'");
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_GE(WordLeft(Path("e.pdf"), "January"), 0) << "the settings file was read";
}

}   // namespace
