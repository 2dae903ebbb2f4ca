// The settings file: defaults, the twelve keys in order, tolerant reading,
// other sections kept, and writes that fail without harming the old file.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#if __has_include(<sys/stat.h>) && __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Two places hang on this macro, the named pipe case and the wake-up in ReadWithin, so they come
// and go together.
#define HAVE_FIFO 1
#endif

#include "FullDisk.h"

#include "PrintSettings.h"
#include "Settings.h"
#include "UnitCalendar.h"

namespace {

// Opened without the Text flag, so the bytes come back untranslated and the tests can compare line
// endings exactly. A file that cannot be opened gives a marker text, which keeps it apart from an
// empty file in an equality check.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ASSERT macros need a function returning void, and they leave just this helper: a failed write is
// recorded, but the calling test goes on. The file closes on return, so a read that follows sees
// all the bytes.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Joins the values kept in the global settings with continuous, which the reader hands back in its
// result instead. One comparison then covers all twelve keys of the section.
struct Snapshot {
    std::string pageLR, monJE, dayJE, fontName;
    bool startMonday, printRokuyo, continuous;
    std::int32_t xl, xr, y;
    TColor color1, color2;
    // The defaulted comparison takes in a new field by itself, but Current, FirstRun and PrintTo
    // list the fields by hand and must be extended with it.
    bool operator==(const Snapshot&) const = default;
};

// The values are matched to Snapshot by position. The neighbouring strings, flags and numbers
// share their types, so two swapped entries would still compile and compare the wrong fields.
Snapshot Current(bool continuous) {
    // clang-format off
    return {settings.pageLR,      settings.monJE,       settings.dayJE,      settings.fontName,     settings.startMonday, settings.printRokuyo,
            continuous,  settings.pageOffsetXL, settings.pageOffsetXR, settings.pageOffsetY, settings.userColor1,  settings.userColor2};
    // clang-format on
}

// What the reader must give for anything it cannot use. The order is that of Snapshot: three flags
// off, both horizontal offsets 3, the vertical one 0, then the two colours.
const Snapshot FirstRun{"L", "J", "J", "Tahoma", false, false, false, 3, 3, 0, 0x000000, 0x000080};

// GoogleTest finds this through the namespace of Snapshot and uses it when a comparison fails, so
// it has to stay in that namespace.
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << s.pageLR << ' ' << s.monJE << ' ' << s.dayJE << ' ' << s.fontName << " mon=" << s.startMonday
        << " rok=" << s.printRokuyo << " con=" << s.continuous << " off=" << s.xl << ',' << s.xr << ',' << s.y
        << " col=" << s.color1 << ',' << s.color2;
}

// An empty optional means the save went well. Wrapping it puts the failure text into the test's
// message, and the result still converts to bool for EXPECT_FALSE and for plain assignment.
testing::AssertionResult Saved(const std::optional<FileFailure>& failure) {
    if (!failure) return testing::AssertionSuccess();
    return testing::AssertionFailure() << FailureText(*failure).toStdString();
}

class SettingsFile : public ::testing::Test {
protected:
    // Must be declared before path, whose initializer uses it, as members are built in order of
    // declaration. Each test gets a new folder, removed with its contents afterwards, while the
    // global settings live on from test to test.
    QTemporaryDir dir;
    QString path = dir.filePath("shiorigo.ini");
};

TEST_F(SettingsFile, MissingFileGivesTheFirstRunSettings) {
    // Spoils two values first, so that the comparison shows the reader resetting them and not
    // merely finding defaults already there.
    settings.pageLR = "R";
    settings.userColor2 = 7;
    const bool continuous = ReadSettingsFile(path).continuous;
    EXPECT_EQ(Current(continuous), FirstRun);
}

TEST_F(SettingsFile, WritesTheTwelveKeysInOrderAndReadsThemBack) {
    // Differs from FirstRun in every field, so a key that is not written or not read back shows up
    // in the last comparison.
    const Snapshot chosen{"R", "E", "E", "IPAexゴシック", true, true, true, -20, 7, 50, 0xFF8000, 0x123456};
    settings.pageLR = chosen.pageLR;
    settings.monJE = chosen.monJE;
    settings.dayJE = chosen.dayJE;
    settings.fontName = chosen.fontName;
    settings.startMonday = chosen.startMonday;
    settings.printRokuyo = chosen.printRokuyo;
    settings.pageOffsetXL = chosen.xl;
    settings.pageOffsetXR = chosen.xr;
    settings.pageOffsetY = chosen.y;
    settings.userColor1 = chosen.color1;
    settings.userColor2 = chosen.color2;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, true)));

    // Colours are written in decimal: 0xFF8000 is 16744448 and 0x123456 is 1193046. The whole file
    // is compared, so a window option, a start month other than January or an event file left set
    // would add a section and break the match.
    EXPECT_EQ(ReadAll(path),
              "[CONFIG]\nPageLR=R\nContinuous=1\nMonJE=E\nDayJE=E\n"
              "FontName=IPAexゴシック\nPageOffsetXL=-20\nPageOffsetXR=7\nPageOffsetY=50\n"
              "PrintRokuyo=1\nUserColor1=16744448\nUserColor2=1193046\nStartMonday=1\n"
              "[CALENDAR]\nRules=current\n");
    // Without this the settings would still hold the chosen values, and the check below would pass
    // even if the reader did nothing.
    ReadSettingsFile(dir.filePath("other.ini"));   // back to the defaults
    const bool continuous = ReadSettingsFile(path).continuous;
    EXPECT_EQ(Current(continuous), chosen);
}

TEST_F(SettingsFile, KeepsEveryOtherSectionAsItWas) {
    // The two bytes after Name= are not valid UTF-8. They survive only if foreign sections are
    // carried over as raw bytes, not decoded and encoded again.
    const QByteArray before = "; written by hand\r\n[Printer]\r\nName=\x82\xa0 Shift-JIS\r\n\r\n";
    const QByteArray after = "[Window]\r\nLeft=10\r\n";
    // The section sits in the middle and in small letters, to show that it is found whatever its
    // letter case and taken out from between its neighbours.
    WriteAll(path, before + "[config]\r\nPageLR=R\r\nObsolete=1\r\n\r\n" + after);
    ReadSettingsFile(path);
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));

    const QByteArray written = ReadAll(path);
    // The old section leaves no gap, not even its blank line: what stood before and after it now
    // joins directly, and the new section follows.
    EXPECT_TRUE(written.startsWith(before + after)) << written.toStdString();
    // The R comes from the settings filled by the read above. The line ends are CRLF because the
    // file had them, whereas a new file gets plain LF.
    EXPECT_TRUE(written.contains("[CONFIG]\r\nPageLR=R\r\nContinuous=0\r\n"));
    EXPECT_FALSE(written.contains("Obsolete"));
}

// The window options go to a section of their own, only while one is on.
TEST_F(SettingsFile, WindowOptionsSurviveARestartInTheirOwnSection) {
    windowOptions = {};
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    EXPECT_FALSE(ReadAll(path).contains("[VIEW]"));

    windowOptions.fitWindow = true;
    windowOptions.guidedPrint = true;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    // One option that is on brings all four keys into the file, those that are off as 0.
    EXPECT_TRUE(
        ReadAll(path).endsWith("[VIEW]\nPreviewFollows=0\nFitWindow=1\nStatusLine=0\nGuidedPrint=1\n"));
    windowOptions = {};
    ReadSettingsFile(path);
    EXPECT_EQ(windowOptions, (WindowOptions{false, true, false, true}));

    // The read has just switched two options on. With all of them off again, the save must remove
    // a section that is already in the file, not merely refrain from adding one.
    windowOptions = {};
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    EXPECT_FALSE(ReadAll(path).contains("[VIEW]")) << "all off: the section goes";
}

TEST_F(SettingsFile, CalendarRulesSurviveARestartInTheirOwnSection) {
    calendarRules = CalendarRules::Fixed2018;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(written.endsWith("StartMonday=0\n[CALENDAR]\nRules=2018\n")) << written.toStdString();

    // Set to the other value before the read, so that Fixed2018 can come from nowhere but the
    // file.
    calendarRules = CalendarRules::Current;
    ReadSettingsFile(path);
    EXPECT_EQ(calendarRules, CalendarRules::Fixed2018);
    // The global outlives this test, and other tests expect Rules=current in what they save.
    calendarRules = CalendarRules::Current;
}

// The start month goes to a section of its own, only when it is not
// January, so a January user's file stays byte for byte as it was; a month
// that is none reads as January.
TEST_F(SettingsFile, TheStartMonthSurvivesARestartInItsOwnSection) {
    // Nothing exists at the path yet, so this brings the defaults, January among them.
    ReadSettingsFile(path);
    EXPECT_EQ(settings.startMonth, 1);
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    const QByteArray january = ReadAll(path);
    EXPECT_FALSE(january.contains("[YEAR]")) << january.toStdString();

    settings.startMonth = 4;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    const QByteArray april = ReadAll(path);
    EXPECT_TRUE(april.endsWith("[CALENDAR]\nRules=current\n[YEAR]\nStartMonth=4\n")) << april.toStdString();
    settings.startMonth = 1;
    ReadSettingsFile(path);
    EXPECT_EQ(settings.startMonth, 4);

    settings.startMonth = 1;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    // Compared with the first save as a whole, so a leftover blank line or a changed order would
    // fail too.
    EXPECT_EQ(ReadAll(path), january) << "back to January: the section goes";

    // 0 and 13 lie just outside the valid months 1 to 12; the others are negative, a word, empty
    // or not whole.
    for (const char* text : {"0", "13", "-4", "April", "", "4.5"}) {
        WriteAll(path, QByteArray("[CONFIG]\nPageLR=R\n[YEAR]\nStartMonth=") + text + "\n");
        // 7 is neither the expected month nor one from the list, so a reader that left the old
        // value alone would be caught.
        settings.startMonth = 7;
        ReadSettingsFile(path);
        EXPECT_EQ(settings.startMonth, 1) << text;
    }
    // The upper end of the range still counts as a month.
    WriteAll(path, "[CONFIG]\nPageLR=R\n[YEAR]\nStartMonth=12\n");
    ReadSettingsFile(path);
    EXPECT_EQ(settings.startMonth, 12);
    settings.startMonth = 1;
}

TEST_F(SettingsFile, TheEventFileAndItsColourSurviveARestartInTheirOwnSection) {
    ReadSettingsFile(path);   // the defaults: no file, no section
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    EXPECT_FALSE(ReadAll(path).contains("[EVENTS]")) << ReadAll(path).toStdString();

    // Spaces and Japanese characters in the path show that it is stored as it is, without quotes
    // or escapes.
    settings.eventFile = "/home/利用者/予定 2026.ics";
    settings.eventColor = 0x00123456;
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(
        written.contains("[CALENDAR]\nRules=current\n[EVENTS]\nFile=/home/利用者/予定 2026.ics\n"
                         "Color=1193046\n"))
        << written.toStdString();
    // The added section must not push the main one from the top of the file.
    EXPECT_TRUE(written.startsWith("[CONFIG]\nPageLR=")) << written.toStdString();

    settings.eventFile.clear();
    settings.eventColor = 0;
    ReadSettingsFile(path);
    EXPECT_EQ(settings.eventFile, "/home/利用者/予定 2026.ics");
    EXPECT_EQ(settings.eventColor, 0x00123456u);

    // Cleared in the window: the section goes and the next start has no file.
    settings.eventFile.clear();
    // No such file exists, so the read resets everything, the event colour included, before the
    // save that has to drop the section.
    ReadSettingsFile(dir.filePath("other.ini"));
    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    // A file without the section must clear the path, not leave the one from before in place.
    settings.eventFile = "left over";
    ReadSettingsFile(path);
    EXPECT_EQ(settings.eventFile, "");
    EXPECT_FALSE(ReadAll(path).contains("[EVENTS]"));
}

// A calendar file deep in nested folders has a path far longer than any
// typeface name: it is read and written back like a short one, and the other
// settings of the file with it are read too.
TEST_F(SettingsFile, ALongCalendarPathIsReadAndKept) {
    // In UTF-8 the start has 15 bytes and each round adds 31, so the loop stops after 97 rounds at
    // 3022. The file name brings the path to 3033 bytes.
    std::string deep = "/home/利用者";
    while (deep.size() < 3000) deep += "/共有の予定表フォルダ";
    deep += "/家族.ics";
    WriteAll(path, QByteArray::fromStdString("[CONFIG]\nPageLR=R\n[EVENTS]\nFile=" + deep + "\n"));
    settings.eventFile.clear();
    const SettingsRead read = ReadSettingsFile(path);
    // The path must not run into the refusal that an overlong FontName meets. If it does, the
    // message gives the reason.
    EXPECT_EQ(read.state, SettingsRead::State::Read) << RefusalText(read).toStdString();
    EXPECT_EQ(settings.pageLR, "R");
    EXPECT_EQ(settings.eventFile, deep);

    ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));
    settings.eventFile.clear();
    ReadSettingsFile(path);
    EXPECT_EQ(settings.eventFile, deep);
    settings.eventFile.clear();
}

// The key counts only under its own section, and a word that is not known is treated like a
// missing one.
TEST_F(SettingsFile, WithoutAKnownRulesWordTheCalendarFollowsTheCurrentLaw) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"no file", ""},
        {"no section", "[CONFIG]\nPageLR=R\n"},
        {"key in CONFIG only", "[CONFIG]\nRules=2018\n"},
        {"unknown word", "[CALENDAR]\nRules=2030\n"},
        {"empty word", "[CALENDAR]\nRules=\n"},
    };
    for (const auto& [name, file] : cases) {
        // An empty entry stands for no file at all, so the file is removed instead of being
        // written empty.
        if (file.isEmpty())
            QFile::remove(path);
        else
            WriteAll(path, file);
        // Set anew for each case, since the read before has put it back to Current and a reader
        // that did nothing would then pass.
        calendarRules = CalendarRules::Fixed2018;
        ReadSettingsFile(path);
        EXPECT_EQ(calendarRules, CalendarRules::Current) << name;
    }
    // Section and key in small letters, with spaces around the equals sign, are accepted as well.
    WriteAll(path, "[calendar]\nrules = 2018\n");
    ReadSettingsFile(path);
    EXPECT_EQ(calendarRules, CalendarRules::Fixed2018);
    calendarRules = CalendarRules::Current;
}

struct TolerantCase {
    const char* name;
    QByteArray file;
    Snapshot expected;
};

// Starts from a copy of the defaults, so a case names just the values its file changes and all
// others are still checked against FirstRun.
Snapshot With(std::function<void(Snapshot&)> change) {
    Snapshot s = FirstRun;
    change(s);
    return s;
}

TEST_F(SettingsFile, ReadsAndKeepsFilesOfEveryLineEnding) {
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        // Shown in hex, 0d, 0a or 0d0a, because the characters themselves would be invisible in
        // the message.
        SCOPED_TRACE(end.toHex().toStdString());
        WriteAll(path, "[CONFIG]" + end + "PageLR=R" + end + "[OTHER]" + end + "keep=1" + end);
        EXPECT_EQ(Current(ReadSettingsFile(path).continuous), With([](Snapshot& s) { s.pageLR = "R"; }));
        ASSERT_TRUE(Saved(SaveSettingsFile(path, false)));

        const QByteArray written = ReadAll(path);
        // The foreign section moves to the front, as the main one is taken out and written anew
        // behind it.
        EXPECT_TRUE(written.startsWith("[OTHER]" + end + "keep=1" + end + "[CONFIG]" + end + "PageLR=R" +
                                       end + "Continuous=0" + end))
            << written.toStdString();
        // Every line ends as the file's lines did, and in nothing else:
        // OTHER and its key, CONFIG and its twelve, CALENDAR and its one.
        EXPECT_EQ(written.count(end), 17);
        // Catches a stray half of a pair, which the count above would miss. With CRLF the 17 lines
        // hold 34 such characters, with a single character 17.
        EXPECT_EQ(written.count('\r') + written.count('\n'), 17 * end.size());
    }
}

TEST_F(SettingsFile, ReadsWhatItCanAndTakesDefaultsForTheRest) {
    // The binary entry passes its length because the text begins with a zero byte, which would
    // otherwise end it. Two kinds of excess differ: 99999999999 does not fit 32 bits and gives the
    // default 3, while 2147483647 fits and is held to 1000. 4294967296 must give the default
    // colour, not wrap round to 0. Of repeated keys the first counts, and so does the first of
    // repeated sections: MonJE=E in the second is ignored.
    const TolerantCase cases[] = {
        {"empty file", "", FirstRun},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x00PageLR", 16), FirstRun},
        {"no section", "PageLR=R\nContinuous=1\n", FirstRun},
        {"numbers that are none",
         "[CONFIG]\nPageOffsetXL=abc\nPageOffsetXR=\nPageOffsetY=1.5\nUserColor1=red\nStartMonday=yes\n",
         FirstRun},
        {"numbers beyond 32 bits", "[CONFIG]\nPageOffsetXL=99999999999\nUserColor2=4294967296\n", FirstRun},
        {"out of range taken unchanged", "[CONFIG]\nPageLR=X\nPageOffsetXL=50\nPageOffsetY=-1000\n",
         With([](Snapshot& s) { s.pageLR = "X", s.xl = 50, s.y = -1000; })},
        // A sheet moved by more than a metre is off the paper; beyond that
        // the sums of the layouts would overflow.
        {"offsets held within a metre",
         "[CONFIG]\nPageOffsetXL=45500000\nPageOffsetXR=2147483647\nPageOffsetY=-2147483648\n",
         With([](Snapshot& s) { s.xl = 1000, s.xr = 1000, s.y = -1000; })},
        {"offsets just past a metre", "[CONFIG]\nPageOffsetXL=1001\nPageOffsetXR=-1001\nPageOffsetY=999\n",
         With([](Snapshot& s) { s.xl = 1000, s.xr = -1000, s.y = 999; })},
        {"any nonzero integer is true", "[CONFIG]\nContinuous=2\nPrintRokuyo=-1\nStartMonday=0\n",
         With([](Snapshot& s) { s.continuous = true, s.printRokuyo = true; })},
        {"hexadecimal, spaces, quotes, letter case",
         "\xEF\xBB\xBF [ config ] \r\n userColor1 = 0xFF \r\nUSERCOLOR2=$10\r\nfontname=\" Sans \"\r\n",
         With([](Snapshot& s) { s.color1 = 0xFF, s.color2 = 0x10, s.fontName = " Sans "; })},
        {"empty text kept empty", "[CONFIG]\nMonJE=\nFontName=\n",
         With([](Snapshot& s) { s.monJE = "", s.fontName = ""; })},
        {"first of repeated keys", "[CONFIG]\nPageLR=R\nPageLR=L\n[CONFIG]\nMonJE=E\n",
         With([](Snapshot& s) { s.pageLR = "R"; })},
    };
    for (const TolerantCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(path, c.file);
        // Nothing is reset between the cases, so a value that the reader failed to set would carry
        // over from the case before and show here.
        const bool continuous = ReadSettingsFile(path).continuous;
        EXPECT_EQ(Current(continuous), c.expected);
    }
}

TEST_F(SettingsFile, CreatesTheFoldersThatLeadToTheFile) {
    // Ends in a slash, and three folders of this path do not exist yet.
    const QString kazemori = dir.filePath("home/.config/KAZEMORI/");
    EXPECT_TRUE(Saved(WriteSettingsFile(kazemori, "shiorigo.ini", false)));
    EXPECT_TRUE(ReadAll(kazemori + "shiorigo.ini").startsWith("[CONFIG]\nPageLR="));
    // Again, with every folder there.
    EXPECT_TRUE(Saved(WriteSettingsFile(kazemori, "shiorigo.ini", true)));
}

// A file on the way to the folder is a real failure.
TEST_F(SettingsFile, AFileOnTheWayToTheFolderIsAFailure) {
    WriteAll(dir.filePath("home"), "not a folder");
    const auto failure = WriteSettingsFile(dir.filePath("home/.config/KAZEMORI/"), "shiorigo.ini", false);
    // Has to stop the test, as the next line looks into the optional.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FileFailure::Kind::Folder);
    EXPECT_EQ(ReadAll(dir.filePath("home")), "not a folder");
}

TEST_F(SettingsFile, FailsWhereTheFileIsAFolderOrTheFolderAFile) {
    // A folder with the very name of the file: the save must fail and leave the folder in place.
    ASSERT_TRUE(QDir(dir.path()).mkdir("shiorigo.ini"));
    EXPECT_FALSE(Saved(SaveSettingsFile(path, false)));
    EXPECT_TRUE(QFileInfo(path).isDir());

    WriteAll(dir.filePath("KAZEMORI"), "not a folder");
    EXPECT_FALSE(Saved(WriteSettingsFile(dir.filePath("KAZEMORI/"), "shiorigo.ini", false)));
    EXPECT_EQ(ReadAll(dir.filePath("KAZEMORI")), "not a folder");
}

// Reads the settings file, giving up after a while: a reader that opens a
// pipe waits for a writer, so one comes and goes to let it finish.
SettingsRead ReadWithin(const QString& path, bool& hung) {
    // Runs on a thread of its own so that the test can time the wait. The lambda holds path by
    // reference, which works because get below waits for the thread before this function returns.
    auto reading = std::async(std::launch::async, [&] { return ReadSettingsFile(path); });
    hung = reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
#ifdef HAVE_FIFO
    // Opening the write end lets the blocked reader's open succeed, and closing it gives the
    // reader an end of file. O_NONBLOCK keeps this open from waiting in turn if no reader is
    // there. Without the wake-up, get would wait on the stuck thread.
    if (hung) close(open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
#endif
    return reading.get();
}

// What is at the settings path and must stay as it was.
std::string Describe(const QString& path) {
    const QFileInfo info(path);
    // Asked first because isDir and isFile follow a link and would describe its target.
    if (info.isSymLink()) return "link to " + info.symLinkTarget().toStdString();
    if (info.isDir()) return "folder";
    // A pipe or device ends here and is never opened, since reading one could block or go on
    // without end. The caller can then compare it by kind alone.
    if (!info.isFile()) return info.exists() ? "special file" : "nothing";
    // Size and hash stand for the content, so a changed byte is noticed while the message stays
    // short even for the largest case.
    return "file of " + std::to_string(info.size()) + " bytes, " +
           QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha1).toHex().toStdString();
}

// No settings file this program wrote: read as the defaults without
// hanging or filling the memory, and never replaced.
TEST_F(SettingsFile, ReadsOnlyARegularFileOfSaneSize) {
    using Refusal = SettingsRead::Refusal;
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;   // false: cannot be made here
        Refusal refusal;
    };
    const Case cases[] = {
        {"folder", [](const QString& p) { return QDir().mkdir(p); }, Refusal::NotAFile},
        {"link to an endless device",
         [](const QString& p) { return QFileInfo::exists("/dev/zero") && QFile::link("/dev/zero", p); },
         Refusal::NotAFile},
#ifdef HAVE_FIFO
        {"named pipe", [](const QString& p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         Refusal::NotAFile},
#endif
        {"larger than the limit",
         [](const QString& p) {
             QFile file(p);
             // Begins with a valid section of 18 bytes and then adds as many as the limit allows,
             // so the file is 18 over. A reader that merely stopped at the limit would have picked
             // up PageLR=R and failed the check for defaults.
             return file.open(QIODevice::WriteOnly) && file.write("[CONFIG]\nPageLR=R\n") > 0 &&
                    file.write(QByteArray(MaxSettingsFileSize, ';')) == MaxSettingsFileSize;
         },
         Refusal::TooLarge},
        // A binary file that happens to hold the section: a program's own
        // file, a picture, a PDF.
        {"binary",
         [](const QString& p) {
             QFile file(p);
             // The readable section comes first here too: the zero bytes after it must rule out
             // the whole file, not just the lines they stand in.
             return file.open(QIODevice::WriteOnly) &&
                    file.write(QByteArray("[CONFIG]\nPageLR=R\n") + QByteArray(1000, '\0')) > 0;
         },
         Refusal::NotText},
        // Every text drawn would take ages in a typeface of that name.
        {"a value of absurd length",
         [](const QString& p) {
             QFile file(p);
             // One byte over the limit; ValuesUpToTheLimitAreRead covers the length that just
             // fits.
             return file.open(QIODevice::WriteOnly) &&
                    file.write("[CONFIG]\nPageLR=R\nFontName=" + QByteArray(MaxSettingValueSize + 1, 'x') +
                               "\n") > 0;
         },
         Refusal::ValueTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.make(path)) {
            ADD_FAILURE() << "could not make the " << c.name;
            continue;
        }
        const std::string before = Describe(path);
        // X is neither the default L nor the R in the files. An untouched value would show X and a
        // partly applied file R, so only a full reset passes.
        settings.pageLR = "X";
        bool hung = false;
        const SettingsRead read = ReadWithin(path, hung);
        EXPECT_FALSE(hung) << "reading waited";
        EXPECT_EQ(read.state, SettingsRead::State::Refused);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_EQ(Current(read.continuous), FirstRun);

        // A refused file blocks saving as well: it may belong to something else, so it must not be
        // overwritten by the defaults just read.
        EXPECT_FALSE(Saved(SaveSettingsFile(path, false)));
        EXPECT_EQ(Describe(path), before);
        // All cases share one path, so it must be free for the next. A link to a folder would also
        // count as a folder, hence the second check; remove takes away the link and not its
        // target.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir().rmdir(path);
        else
            QFile::remove(path);
    }
}

// The longest value that is read, and a typeface name of many characters
// that fits in it.
TEST_F(SettingsFile, ValuesUpToTheLimitAreRead) {
    // Exactly the limit, one byte less than the length refused in ReadsOnlyARegularFileOfSaneSize.
    const std::string longest(MaxSettingValueSize, 'x');
    const std::string japanese = "ＭＳ Ｐ明朝 とても長い書体の名前";
    for (const std::string& font : {longest, japanese}) {
        WriteAll(path, QByteArray::fromStdString("[CONFIG]\nFontName=" + font + "\n"));
        const SettingsRead read = ReadSettingsFile(path);
        EXPECT_EQ(read.state, SettingsRead::State::Read);
        EXPECT_EQ(settings.fontName, font);
    }
}

// Which of the two failed, and where.
TEST_F(SettingsFile, AFailureNamesTheFolderOrTheFile) {
    WriteAll(dir.filePath("KAZEMORI"), "not a folder");
    const auto folder = WriteSettingsFile(dir.filePath("KAZEMORI/"), "shiorigo.ini", false);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->kind, FileFailure::Kind::Folder);
    // The folder is reported without the trailing slash it was passed with.
    EXPECT_EQ(folder->path, dir.filePath("KAZEMORI"));

    // The folder is fine this time, but the link leads into one that does not exist, so the
    // failure has to be laid on the file.
    ASSERT_TRUE(QFile::link(dir.filePath("missing/settings.ini"), path));   // dangling
    const auto file = WriteSettingsFile(dir.path(), "shiorigo.ini", false);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kind, FileFailure::Kind::File);
    // Names the settings path itself, not the target of the link.
    EXPECT_EQ(file->path, path);
    EXPECT_FALSE(file->reason.isEmpty());
}

#ifdef RLIMIT_FSIZE
TEST_F(SettingsFile, AFullDiskKeepsTheOldFileWhole) {
    const QByteArray old = "[CONFIG]\nPageLR=R\n";
    WriteAll(path, old);
    // The name alone is longer than the 64 allowed below, so the new content cannot fit.
    settings.fontName = std::string(200, 'x');
    bool saved = true;
    {
        // Lives in a block of its own, so that it is gone before the checks and their messages
        // run.
        FullDisk full(64);
        saved = Saved(SaveSettingsFile(path, false));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(path), old);
    // A save that broke off must not leave a half-written second file beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shiorigo.ini"});
}
#endif

}   // namespace
