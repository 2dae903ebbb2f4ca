// The settings file: defaults, the twelve keys in order, tolerant reading,
// other sections kept, and writes that fail without harming the old file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

#include "PrintSettings.h"
#include "Settings.h"
#include "UnitCalendar.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Snapshot {
    std::string pageLR, monJE, dayJE, fontName;
    bool startMonday, printRokuyo, continuous;
    std::int32_t xl, xr, y;
    TColor color1, color2;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Current(bool continuous) {
    return {pageLR,      monJE,       dayJE,      fontName,     startMonday, printRokuyo,
            continuous,  pageOffsetXL, pageOffsetXR, pageOffsetY, userColor1,  userColor2};
}

const Snapshot FirstRun{"L", "J", "J", "Tahoma", false, false, false, 3, 3, 0, 0x000000, 0x000080};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << s.pageLR << ' ' << s.monJE << ' ' << s.dayJE << ' ' << s.fontName << " mon="
        << s.startMonday << " rok=" << s.printRokuyo << " con=" << s.continuous << " off=" << s.xl
        << ',' << s.xr << ',' << s.y << " col=" << s.color1 << ',' << s.color2;
}

class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("shiorigo.ini");
};

TEST_F(SettingsFile, MissingFileGivesTheFirstRunSettings) {
    pageLR = "R";
    userColor2 = 7;
    const bool continuous = ReadSettingsFile(path);
    EXPECT_EQ(Current(continuous), FirstRun);
}

TEST_F(SettingsFile, WritesTheTwelveKeysInOrderAndReadsThemBack) {
    const Snapshot chosen{"R", "E", "E", "IPAexゴシック", true, true, true, -20, 7, 50, 0xFF8000, 0x123456};
    pageLR = chosen.pageLR;
    monJE = chosen.monJE;
    dayJE = chosen.dayJE;
    fontName = chosen.fontName;
    startMonday = chosen.startMonday;
    printRokuyo = chosen.printRokuyo;
    pageOffsetXL = chosen.xl;
    pageOffsetXR = chosen.xr;
    pageOffsetY = chosen.y;
    userColor1 = chosen.color1;
    userColor2 = chosen.color2;
    ASSERT_TRUE(SaveSettingsFile(path, true));

    EXPECT_EQ(ReadAll(path),
              "[CONFIG]\nPageLR=R\nContinuous=1\nMonJE=E\nDayJE=E\n"
              "FontName=IPAexゴシック\nPageOffsetXL=-20\nPageOffsetXR=7\nPageOffsetY=50\n"
              "PrintRokuyo=1\nUserColor1=16744448\nUserColor2=1193046\nStartMonday=1\n"
              "[CALENDAR]\nRules=current\n");
    ReadSettingsFile(dir.filePath("other.ini"));   // back to the defaults
    const bool continuous = ReadSettingsFile(path);
    EXPECT_EQ(Current(continuous), chosen);
}

TEST_F(SettingsFile, KeepsEveryOtherSectionAsItWas) {
    const QByteArray before = "; written by hand\r\n[Printer]\r\nName=\x82\xa0 Shift-JIS\r\n\r\n";
    const QByteArray after = "[Window]\r\nLeft=10\r\n";
    WriteAll(path, before + "[config]\r\nPageLR=R\r\nObsolete=1\r\n\r\n" + after);
    ReadSettingsFile(path);
    ASSERT_TRUE(SaveSettingsFile(path, false));

    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(written.startsWith(before + after)) << written.toStdString();
    EXPECT_TRUE(written.contains("[CONFIG]\r\nPageLR=R\r\nContinuous=0\r\n"));
    EXPECT_FALSE(written.contains("Obsolete"));
}

TEST_F(SettingsFile, CalendarRulesSurviveARestartInTheirOwnSection) {
    calendarRules = CalendarRules::Fixed2018;
    ASSERT_TRUE(SaveSettingsFile(path, false));
    const QByteArray written = ReadAll(path);
    EXPECT_TRUE(written.endsWith("StartMonday=0\n[CALENDAR]\nRules=2018\n")) << written.toStdString();

    calendarRules = CalendarRules::Current;
    ReadSettingsFile(path);
    EXPECT_EQ(calendarRules, CalendarRules::Fixed2018);
    calendarRules = CalendarRules::Current;
}

TEST_F(SettingsFile, WithoutAKnownRulesWordTheCalendarFollowsTheCurrentLaw) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"no file", ""},
        {"no section", "[CONFIG]\nPageLR=R\n"},
        {"key in CONFIG only", "[CONFIG]\nRules=2018\n"},
        {"unknown word", "[CALENDAR]\nRules=2030\n"},
        {"empty word", "[CALENDAR]\nRules=\n"},
    };
    for (const auto& [name, file] : cases) {
        if (file.isEmpty()) QFile::remove(path);
        else WriteAll(path, file);
        calendarRules = CalendarRules::Fixed2018;
        ReadSettingsFile(path);
        EXPECT_EQ(calendarRules, CalendarRules::Current) << name;
    }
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

Snapshot With(std::function<void(Snapshot&)> change) {
    Snapshot s = FirstRun;
    change(s);
    return s;
}

TEST_F(SettingsFile, ReadsWhatItCanAndTakesDefaultsForTheRest) {
    const TolerantCase cases[] = {
        {"empty file", "", FirstRun},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x00PageLR", 16), FirstRun},
        {"no section", "PageLR=R\nContinuous=1\n", FirstRun},
        {"numbers that are none",
         "[CONFIG]\nPageOffsetXL=abc\nPageOffsetXR=\nPageOffsetY=1.5\nUserColor1=red\nStartMonday=yes\n",
         FirstRun},
        {"numbers beyond 32 bits", "[CONFIG]\nPageOffsetXL=99999999999\nUserColor2=4294967296\n",
         FirstRun},
        {"out of range taken unchanged", "[CONFIG]\nPageLR=X\nPageOffsetXL=50\nPageOffsetY=-2147483648\n",
         With([](Snapshot& s) { s.pageLR = "X", s.xl = 50, s.y = INT32_MIN; })},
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
        const bool continuous = ReadSettingsFile(path);
        EXPECT_EQ(Current(continuous), c.expected);
    }
}

TEST_F(SettingsFile, CreatesItsOwnFolderButNotTheOneAbove) {
    const QString kazemori = dir.filePath("config/KAZEMORI/");
    EXPECT_FALSE(WriteSettingsFile(kazemori, "shiorigo.ini", false));
    EXPECT_FALSE(QDir(dir.filePath("config")).exists());

    ASSERT_TRUE(QDir(dir.path()).mkdir("config"));
    EXPECT_TRUE(WriteSettingsFile(kazemori, "shiorigo.ini", false));
    EXPECT_TRUE(ReadAll(kazemori + "shiorigo.ini").startsWith("[CONFIG]\nPageLR="));
}

TEST_F(SettingsFile, FailsWhereTheFileIsAFolderOrTheFolderAFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("shiorigo.ini"));
    EXPECT_FALSE(SaveSettingsFile(path, false));
    EXPECT_TRUE(QFileInfo(path).isDir());

    WriteAll(dir.filePath("KAZEMORI"), "not a folder");
    EXPECT_FALSE(WriteSettingsFile(dir.filePath("KAZEMORI/"), "shiorigo.ini", false));
    EXPECT_EQ(ReadAll(dir.filePath("KAZEMORI")), "not a folder");
}

#ifdef RLIMIT_FSIZE
// A disk that fills up mid-write: files may grow to a few bytes only.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsFile, AFullDiskKeepsTheOldFileWhole) {
    const QByteArray old = "[CONFIG]\nPageLR=R\n";
    WriteAll(path, old);
    fontName = std::string(200, 'x');
    bool saved = true;
    {
        FullDisk full(64);
        saved = SaveSettingsFile(path, false);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"shiorigo.ini"});
}
#endif

}  // namespace
