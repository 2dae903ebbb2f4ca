// Page-type libraries without a window: comma texts, the text area, the
// search and loading of real libraries with their failures, the calls with
// the block, and the drawing table on a recording canvas.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommaText.h"
#include "DrawingExpect.h"
#include "PdfTools.h"
#include "platform/PathLimit.h"
#include "platform/PluginSuffix.h"
#include "DrawingTestState.h"
#include "ParamBlock.h"
#include "PluginFolder.h"
#include "PluginHost.h"
#include "PluginLibraries.h"
#include "PrintSettings.h"
#include "RecordingCanvas.h"
#include "UnitKyureki.h"

namespace {

// --- Comma texts and the text area ------------------------------------------

TEST(CommaText, SplitsAsLibrariesWriteTheirLists) {
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"Year,Week", {"Year", "Week"}},
        {"\"Year plan\",Week", {"Year plan", "Week"}},   // a quoted caption keeps its space
        {"Year plan,Week", {"Year", "plan", "Week"}},    // an unquoted space ends an item
        {"  Year ,\tWeek  ", {"Year", "Week"}},          // blanks around separators skipped
        {"a\x01"
         "b\nc",
         {"a", "b", "c"}},         // control characters end items too
        {"Year,", {"Year", ""}},   // a trailing comma adds an empty item
        {",", {"", ""}},
        {"a,,b", {"a", "", "b"}},
        {"a, ,b", {"a", "", "b"}},
        {"", {}},
        {"   ", {}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},   // a doubled quote stands for one
        {"\"\",x", {"", "x"}},
        {"\"open to the end", {"open to the end"}},
        {"\"ab\"cd", {"ab", "cd"}},   // a closing quote ends the item
        {"ab\"cd\"", {"ab\"cd\""}},   // quotes inside an item stay
        {"年間カレンダー,ドット方眼", {"年間カレンダー", "ドット方眼"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> items;
        for (const QString& item : SplitCommaText(QString::fromUtf8(c.text)))
            items.push_back(item.toStdString());
        EXPECT_EQ(items, c.items);
    }
    EXPECT_EQ(SplitCommaText(QStringLiteral("a,b") + QChar(u'\0') + QStringLiteral(",c")),
              (QStringList{"a", "b"}));
}

TEST(PluginText, AFullAreaIsReadToItsLastByteAndNoFurther) {
    PluginFolder folder;
    QLibrary library(folder.Add("fixture_full_area", "full"));
    auto captions = reinterpret_cast<ShiorigoTextFunction>(library.resolve("GetCaptions"));
    ASSERT_NE(captions, nullptr);
    const QString text = ReadPluginText(captions);
    EXPECT_EQ(text.size(), 255);
    const QStringList items = SplitCommaText(text);
    ASSERT_EQ(items.size(), 64);
    EXPECT_EQ(items.front(), "A00");
    EXPECT_EQ(items.back(), "ZZZ");
    library.unload();
}

TEST(PluginText, TheLengthByteCountsAndAZeroEndsTheText) {
    static const struct {
        unsigned char length;
        const char* bytes;
        const char* text;
    } cases[] = {{3, "abcdef", "abc"}, {6, "ab\0def", "ab"}, {0, "abcdef", ""}};
    for (const auto& c : cases) {
        static const char* bytes;
        static unsigned char length;
        bytes = c.bytes;
        length = c.length;
        const QString text = ReadPluginText([](unsigned char* area) {
            area[0] = length;
            for (int i = 0; i < 6; ++i) area[1 + i] = static_cast<unsigned char>(bytes[i]);
        });
        EXPECT_EQ(text.toStdString(), c.text);
    }
}

// A text longer than the area loses whole characters only.
TEST(PluginText, PutTextCutsAtACharacterBoundary) {
    const auto repeat = [](const std::string& piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    const struct {
        const char* what;
        std::string text;
        std::size_t kept;   // bytes
    } cases[] = {
        {"fits", "年間カレンダー", 21},
        {"85 kanji fill the area", repeat("日", 85), 255},
        {"a letter and 85 kanji: the last kanji goes", "A" + repeat("日", 85), 253},
        {"two letters and 85 kanji", "AB" + repeat("日", 85), 254},
        {"a two-byte letter cut", repeat("a", 254) + "é", 254},
        {"a four-byte character cut", repeat("a", 252) + "😀", 252},
        {"a four-byte character that fits", repeat("a", 251) + "😀", 255},
        {"letters only", repeat("a", 300), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unsigned char area[SHIORIGO_TEXT_AREA] = {};
        ShiorigoPutText(area, c.text.c_str());
        EXPECT_EQ(area[0], c.kept);
        const std::string written(reinterpret_cast<const char*>(area + 1), area[0]);
        EXPECT_EQ(written, c.text.substr(0, c.kept));
        EXPECT_FALSE(QString::fromUtf8(written).contains(QChar::ReplacementCharacter));
    }
}

TEST(PluginText, ItemNamesAreIdentifiers) {
    const std::pair<const char*, bool> cases[] = {
        // clang-format off
        {"calendars0V", true}, {"_x1P", true},   {"年間0V", true}, {"1up0V", false},
        {"my plug0V", false},  {"my-plug0V", false}, {"my.plug0V", false}, {"", false},
        // clang-format on
    };
    for (const auto& [name, valid] : cases) EXPECT_EQ(IsItemName(QString::fromUtf8(name)), valid) << name;
}

// --- Finding and loading ------------------------------------------------------

struct Loaded {
    std::vector<PluginItem> items;
    QStringList reports;
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const PluginItem& item : items) names.push_back(item.name.toStdString());
        return names;
    }
};

Loaded Load(PluginLibraries& libraries, const QString& folder,
            const PluginLibraries::AddItem& refuse = nullptr) {
    Loaded loaded;
    libraries.Load(
        folder,
        [&](const PluginItem& item) {
            if (refuse) refuse(item);
            loaded.items.push_back(item);
        },
        [&](const QString& text) { loaded.reports << text; });
    return loaded;
}

using Names = std::vector<std::string>;

TEST(PluginLoading, FilesBelowTheFolderAtAnyDepthSortedByPathIgnoringCase) {
    PluginFolder folder;
    for (const char* name : {"sub/deeper/c", "B", "a", "sub/A", ".hidden"})
        folder.AddText(QString::fromLatin1(name));
    QFile other(folder.Path() + "/d.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    QStringList expected;
    for (const char* name : {"a", "B", "sub/A", "sub/deeper/c"})
        expected << folder.File(QString::fromLatin1(name));
    EXPECT_EQ(PluginFiles(folder.Path()), expected);
}

TEST(PluginLoading, EachCommandGivesAPreviewAndAPrintItemNamedAfterTheFile) {
    PluginFolder folder;
    folder.Add("fixture_year_week", "calendars");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    EXPECT_TRUE(loaded.reports.isEmpty()) << loaded.reports.join('\n').toStdString();
    ASSERT_EQ(loaded.Names(), (Names{"calendars0V", "calendars0P", "calendars1V", "calendars1P"}));
    const struct {
        const char* caption;
        int command;
        bool preview;
    } expected[] = {{"Year", 0, true}, {"Year", 0, false}, {"Week", 1, true}, {"Week", 1, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded.items[i].caption.toStdString(), expected[i].caption);
        EXPECT_EQ(loaded.items[i].command, expected[i].command);
        EXPECT_EQ(loaded.items[i].preview, expected[i].preview);
        EXPECT_NE(loaded.items[i].entry, nullptr);
        for (size_t k = 0; k < i; ++k) EXPECT_NE(loaded.items[i].entry, loaded.items[k].entry);
    }
    // GetCaptions once, the other two once and once more per caption.
    const FixtureCall& state = folder.State("calendars");
    EXPECT_EQ(state.captionCalls, 1);
    EXPECT_EQ(state.previewCalls, 3);
    EXPECT_EQ(state.printCalls, 3);
    EXPECT_EQ(libraries.Files(), QStringList{folder.File("calendars")});
}

TEST(PluginLoading, QuotedAndUnquotedCaptionsWithASpace) {
    PluginFolder folder;
    folder.Add("fixture_quoted", "q");
    folder.Add("fixture_unquoted", "u");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    EXPECT_TRUE(loaded.reports.isEmpty()) << loaded.reports.join('\n').toStdString();
    QStringList previewCaptions;
    for (const PluginItem& item : loaded.items)
        if (item.preview) previewCaptions << item.name + ":" + item.caption;
    EXPECT_EQ(previewCaptions,
              (QStringList{"q0V:Year plan", "q1V:Week", "u0V:Year", "u1V:plan", "u2V:Week"}));
}

TEST(PluginLoading, AnEntryNameTheLibraryLacksGivesAnItemWithoutEntry) {
    PluginFolder folder;
    folder.Add("fixture_missing_entry", "m");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    EXPECT_TRUE(loaded.reports.isEmpty());
    ASSERT_EQ(loaded.Names(), (Names{"m0V", "m0P", "m1V", "m1P"}));
    EXPECT_NE(loaded.items[0].entry, nullptr);
    EXPECT_EQ(loaded.items[2].entry, nullptr);
    EXPECT_NE(loaded.items[3].entry, nullptr);
}

TEST(PluginLoading, FilesThatAreNoLibrariesAreNamedInOneReportAndNeverCalled) {
    PluginFolder folder;
    folder.AddText("broken");
    folder.Add("fixture_no_exports", "bare");
    folder.Add("fixture_year_week", "good");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    EXPECT_EQ(loaded.Names(), (Names{"good0V", "good0P", "good1V", "good1P"}));
    ASSERT_EQ(loaded.reports.size(), 1);
    const QString report = loaded.reports[0];
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(folder.File("broken")))) << report.toStdString();
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(folder.File("bare")))) << report.toStdString();
    EXPECT_FALSE(report.contains(QDir::toNativeSeparators(folder.File("good"))));
    EXPECT_EQ(libraries.Files(), QStringList{folder.File("good")});
}

// However many files cannot be loaded, the report names a few and counts
// the rest, so the window's box fits the screen.
TEST(PluginLoading, AReportOfManyUnusableFilesNamesTheFirstAndCountsTheRest) {
    PluginFolder folder;
    QStringList files;
    for (int i = 0; i < 25; ++i)
        files << QDir::toNativeSeparators(folder.AddText(QStringLiteral("bad%1").arg(i, 2, 10, QChar(u'0'))));
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    ASSERT_EQ(loaded.reports.size(), 1);
    const QStringList lines = loaded.reports[0].split(u'\n');
    ASSERT_EQ(lines.size(), 1 + PluginLibraries::SkippedListed + 1) << loaded.reports[0].toStdString();
    for (int i = 0; i < PluginLibraries::SkippedListed; ++i)
        EXPECT_TRUE(lines[1 + i].startsWith(files[i] + ": ")) << lines[1 + i].toStdString();
    EXPECT_EQ(lines.back(), "ほか 15 個のファイル");
}

// The window reports in Japanese, the export tool in English.
TEST(PluginLoading, ReportsAreInTheLanguageAsked) {
    PluginFolder folder;
    folder.AddText("broken");
    folder.Add("fixture_no_exports", "bare");
    folder.Add("fixture_too_few", "few");
    const auto japanese = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
    };
    for (const auto wording : {PluginLibraries::Wording::Japanese, PluginLibraries::Wording::English}) {
        PluginLibraries libraries(wording);
        const Loaded loaded = Load(libraries, folder.Path());
        ASSERT_EQ(loaded.reports.size(), 2);   // the stop, then the unusable files
        for (const QString& report : loaded.reports)
            EXPECT_EQ(japanese(report), wording == PluginLibraries::Wording::Japanese)
                << report.toStdString();
        if (wording == PluginLibraries::Wording::English) {
            EXPECT_TRUE(loaded.reports[0].contains("command 2 (\"Week\") has no preview entry name"))
                << loaded.reports[0].toStdString();
            EXPECT_TRUE(loaded.reports[1].contains(
                "GetCaptions, GetPreviewFunctions or GetPrintFunctions is missing"))
                << loaded.reports[1].toStdString();
        }
    }
}

// Folders and files whose paths are longer than the system opens (made
// one step at a time) are named, not passed over in silence.
TEST(PluginLoading, PathsTooLongForTheSystemAreNamed) {
    PluginFolder folder;
    const QString library = folder.Add("fixture_year_week", "short");
    // Folders of 100 characters down to 50 to 150 bytes short of the limit.
    QDir deep(folder.Path());
    const QString step(100, u'd');
    while (QFile::encodeName(deep.path()).size() < PathLimit - 150) {
        ASSERT_TRUE(deep.mkdir(step));
        deep.setPath(deep.path() + "/" + step);
    }
    ASSERT_FALSE(PathTooLong(deep.path()));
    ASSERT_TRUE(QDir::setCurrent(deep.path()));
    // A file whose full path is too long, in a folder that is not.
    const QString longName = QString(200, u'x') + QLatin1String(PluginSuffix);
    ASSERT_TRUE(QFile::copy(library, longName));
    // A folder whose path is too long, with a library in it.
    const QString far(200, u'f');
    ASSERT_TRUE(QDir().mkdir(far));
    ASSERT_TRUE(QFile::copy(library, far + "/hidden" + QLatin1String(PluginSuffix)));
    QDir::setCurrent(QDir::rootPath());
    const QString tooLong = deep.path() + "/" + far;
    ASSERT_TRUE(PathTooLong(tooLong));

    PluginLibraries libraries(PluginLibraries::Wording::English);
    const Loaded loaded = Load(libraries, folder.Path());
    EXPECT_EQ(loaded.Names(), (Names{"short0V", "short0P", "short1V", "short1P"}));
    ASSERT_EQ(loaded.reports.size(), 1);
    const QString report = loaded.reports[0];
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(tooLong) +
                                ": the folder's path is longer than the system allows"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(longName + ": the path is longer than the system allows"))
        << report.toStdString();
    // The temporary folder cannot remove what it cannot reach: clear it from inside.
    ASSERT_TRUE(QDir::setCurrent(deep.path()));
    QDir(far).removeRecursively();
    QFile::remove(longName);
    QDir::setCurrent(QDir::rootPath());
}

// Loading stops at the first command it cannot make items for; the items
// made before stay, the libraries after are not loaded.
TEST(PluginLoading, LoadingStopsWhereItemsCannotBeMade) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> libraries;   // fixture, file name
        Names items;
        const char* stoppedAt;   // the file named in the report
    } cases[] = {
        {"too few entry names",
         {{"fixture_year_week", "a"}, {"fixture_too_few", "b"}, {"fixture_year_week", "c"}},
         {"a0V", "a0P", "a1V", "a1P", "b0V", "b0P"},
         "b"},
        {"a file name beginning with a digit",
         {{"fixture_year_week", "1up"}, {"fixture_year_week", "a"}},
         {},
         "1up"},
        {"a file name with a hyphen", {{"fixture_year_week", "my-plug"}}, {}, "my-plug"},
        {"the same file name in two folders",
         {{"fixture_year_week", "one/a"}, {"fixture_year_week", "two/a"}},
         {"a0V", "a0P", "a1V", "a1P"},
         "two/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PluginFolder folder;
        for (const auto& [fixture, name] : c.libraries) folder.Add(fixture, QString::fromLatin1(name));
        PluginLibraries libraries;
        const Loaded loaded = Load(libraries, folder.Path());
        EXPECT_EQ(loaded.Names(), c.items);
        ASSERT_EQ(loaded.reports.size(), 1);
        EXPECT_TRUE(loaded.reports[0].contains(
            QDir::toNativeSeparators(folder.File(QString::fromLatin1(c.stoppedAt)))))
            << loaded.reports[0].toStdString();
        // The library that stopped the loading stays loaded; none after it is.
        EXPECT_EQ(libraries.Files().back(), folder.File(QString::fromLatin1(c.stoppedAt)));
    }
}

TEST(PluginLoading, AnItemTheMenuRefusesStopsTheLoading) {
    PluginFolder folder;
    folder.Add("fixture_year_week", "a");
    folder.Add("fixture_year_week", "b");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path(), [](const PluginItem& item) {
        if (item.name == "a1P") throw std::runtime_error("no room");
    });
    EXPECT_EQ(loaded.Names(), (Names{"a0V", "a0P", "a1V"}));
    ASSERT_EQ(loaded.reports.size(), 1);
    EXPECT_TRUE(loaded.reports[0].contains("no room"));
    EXPECT_EQ(libraries.Files(), QStringList{folder.File("a")});
}

TEST(PluginLoading, AnEmptyOrMissingFolderLoadsNothing) {
    PluginFolder folder;
    PluginLibraries libraries;
    for (const QString& path : {folder.Path(), folder.Path() + "/missing"}) {
        const Loaded loaded = Load(libraries, path);
        EXPECT_TRUE(loaded.items.empty());
        EXPECT_TRUE(loaded.reports.isEmpty());
    }
    EXPECT_TRUE(libraries.Files().isEmpty());
}

TEST(PluginLoading, UnloadingLetsTheLibrariesGo) {
    PluginFolder folder;
    folder.Add("fixture_year_week", "a");
    folder.Add("fixture_year_week", "b");
    PluginLibraries libraries;
    Load(libraries, folder.Path());
    EXPECT_TRUE(QLibrary(folder.File("a")).isLoaded());
    libraries.Unload();
    EXPECT_TRUE(libraries.Files().isEmpty());
    EXPECT_FALSE(QLibrary(folder.File("a")).isLoaded());
    EXPECT_FALSE(QLibrary(folder.File("b")).isLoaded());
}

// --- Calls and the drawing table ----------------------------------------------

// A printing service that records what it is asked and hands out a
// recording page; `decline` and `fail` stand for a cancelled dialog and a
// printer that cannot start.
class FakePrinting : public PluginPrinting {
public:
    Canvas* BeginDocument(const std::string& title) override {
        log += "begin " + title + ";";
        if (fail) throw std::runtime_error("印刷を開始できませんでした");
        if (decline) return nullptr;
        // A printer draws every document on the same page object.
        if (!page || !samePage) page = std::make_unique<RecordingCanvas>(20);
        return page.get();
    }
    void NewPage() override { log += "page;"; }
    void EndDocument() override { log += "end;"; }
    void AbandonDocument() noexcept override { log += "abandon;"; }

    std::string log;
    bool decline = false;
    bool fail = false;
    bool samePage = false;
    std::unique_ptr<RecordingCanvas> page;
};

class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseDrawingTestState(2027);
        current = this;
    }
    void TearDown() override { current = nullptr; }

    const ShiorigoCanvasApi& Api() { return *ShiorigoCanvasApiOf(block.get()); }

    static PluginHostTest* current;
    RecordingCanvas preview{10};
    ParamBlock block{&preview};
    FakePrinting printing;
    PluginHost host{block, &printing};
};

PluginHostTest* PluginHostTest::current = nullptr;

TEST_F(PluginHostTest, TheBlockLeadsToTheDrawingTable) {
    const ShiorigoCanvasApi* api = ShiorigoCanvasApiOf(block.get());
    EXPECT_EQ(api, &PluginCanvasApi());
    EXPECT_EQ(api->size, sizeof(ShiorigoCanvasApi));
    EXPECT_EQ(reinterpret_cast<const ShiorigoHost*>(block.get())->size, sizeof(ShiorigoHost));
    // A plug-in tells the entries of an older program from the size.
    EXPECT_TRUE(SHIORIGO_OFFERS(api, dayInfo));
    ShiorigoCanvasApi older = *api;
    older.size = offsetof(ShiorigoCanvasApi, setFontStyle);
    EXPECT_TRUE(SHIORIGO_OFFERS(&older, endPrint));
    EXPECT_FALSE(SHIORIGO_OFFERS(&older, setFontStyle));
    EXPECT_FALSE(SHIORIGO_OFFERS(&older, dayInfo));
}

// The start month is the table's last entry: the block's ThisYear stays the
// year of the planner year's first month.
TEST_F(PluginHostTest, TheStartMonthIsTheTablesLastEntry) {
    const ShiorigoCanvasApi& api = Api();
    EXPECT_EQ(offsetof(ShiorigoCanvasApi, startMonth) + sizeof api.startMonth, sizeof(ShiorigoCanvasApi));
    ASSERT_TRUE(SHIORIGO_OFFERS(&api, startMonth));
    ShiorigoCanvasApi older = api;
    older.size = offsetof(ShiorigoCanvasApi, startMonth);
    EXPECT_TRUE(SHIORIGO_OFFERS(&older, dayInfo));
    EXPECT_FALSE(SHIORIGO_OFFERS(&older, startMonth));

    EXPECT_EQ(api.startMonth(block.get()), 1);
    block.StoreYear(2027);
    block.StoreStartMonth(4);
    EXPECT_EQ(api.startMonth(block.get()), 4);
    EXPECT_EQ(block.block().ThisYear, 2027);
    ParamBlock stranger{&preview};
    EXPECT_EQ(api.startMonth(stranger.get()), 0) << "a block no host serves";
    EXPECT_EQ(api.startMonth(nullptr), 0);
}

TEST_F(PluginHostTest, BoldTextUntilSetBackAndEverySheetStartsRegular) {
    const ShiorigoCanvasApi& api = Api();
    ShiorigoCanvas c = api.beginPreview(block.get());
    api.setFontStyle(c, SHIORIGO_FONT_BOLD);
    api.textOut(c, 0, 0, "原稿");
    api.setFontStyle(c, 0);
    api.textOut(c, 0, 0, "用紙");
    api.setFontStyle(c, SHIORIGO_FONT_BOLD);
    ASSERT_EQ(api.beginPreview(block.get()), c);
    api.textOut(c, 0, 0, "次");
    const std::pair<const char*, unsigned> cases[] = {{"原稿", fsBold}, {"用紙", 0u}, {"次", 0u}};
    for (const auto& [text, style] : cases) {
        const auto found = preview.FindTexts(text);
        ASSERT_EQ(found.size(), 1u) << text << preview.Dump();
        EXPECT_EQ(found[0]->font.Style, style) << text;
    }
}

// The origin of a sheet as the program's own pages place it: the side's
// offset, the 10 mm binder margin of a right page and the page type's
// margins, at the canvas's own scale (10 pixels a millimetre here).
TEST_F(PluginHostTest, SheetOriginAndMillimetresAsTheProgramsPages) {
    settings.pageOffsetXL = 3;
    settings.pageOffsetXR = 5;
    settings.pageOffsetY = 2;
    const ShiorigoCanvasApi& api = Api();
    const struct {
        const char* side;   // the settings' side
        int32_t asked;
        double marginX, marginY;
        MmPoint origin;
    } cases[] = {
        {"L", SHIORIGO_SIDE_SETTING, 2, 4, {3 + 2, 2 + 4}},
        {"R", SHIORIGO_SIDE_SETTING, 2, 4, {5 + 10 + 2, 2 + 4}},
        {"L", SHIORIGO_SIDE_RIGHT, 2, 0, {5 + 10 + 2, 2}},
        {"R", SHIORIGO_SIDE_LEFT, 2.5, 0, {3 + 2.5, 2}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.side) + " asked " + std::to_string(k.asked));
        settings.pageLR = k.side;
        block.StoreSettings(settings);
        ShiorigoCanvas c = api.beginPreview(block.get());
        ShiorigoSheet sheet{};
        ASSERT_EQ(api.sheetOrigin(c, k.asked, k.marginX, k.marginY, &sheet), 1);
        EXPECT_EQ(std::pair(sheet.originX, sheet.originY),
                  std::pair(PxX(preview, k.origin.x), PxY(preview, k.origin.y)));
        EXPECT_EQ(std::pair(sheet.pixelsPerMmX, sheet.pixelsPerMmY), std::pair(10.0, 10.0));
        EXPECT_EQ(sheet.canvas, c);
        EXPECT_EQ(ShiorigoSheetX(&sheet, 12.5), PxX(preview, k.origin.x + 12.5));
        EXPECT_EQ(ShiorigoSheetY(&sheet, 0.25), PxY(preview, k.origin.y) + 2);   // truncated
    }
    ShiorigoCanvas c = block.get()->CP;
    // 9.2 × 7 mm is 644 pixels, though the product comes out a hair below.
    EXPECT_EQ(api.mmToX(c, 9.2 * 7), 644);
    EXPECT_EQ(api.mmToY(c, 0.19), 1);
    EXPECT_EQ(api.mmToX(c, -0.15), -1);   // toward zero
    // A canvas the program did not hand out has no sheet.
    RecordingCanvas stranger;
    ShiorigoSheet untouched{};
    EXPECT_EQ(api.sheetOrigin(&stranger, SHIORIGO_SIDE_LEFT, 0, 0, &untouched), 0);
    EXPECT_EQ(untouched.api, nullptr);
    EXPECT_EQ(api.sheetOrigin(c, SHIORIGO_SIDE_LEFT, 0, 0, nullptr), 0);
    EXPECT_EQ(api.mmToX(&stranger, 10), 0);
}

// What a plug-in learns of a day, under the rules in force.
TEST_F(PluginHostTest, DayInformationAsTheProgramsPagesPrintIt) {
    const struct {
        CalendarRules rules;
        int year, month, day;
        int weekday;
        const char* holiday;
        bool isHoliday;
        int lunisolar[4];   // year, month, day, leap
        const char* rokuyo;
        const char* era;
        const char* eraShort;
        TColor color, colorSaturdays, rokuyoColor;
    } cases[] = {
        {CalendarRules::Current,
         2027,
         1,
         1,
         5,
         "元日",
         true,
         {2026, 11, 24, 0},
         "仏滅",
         "令和 9 年",
         "R9",
         HolidayColor,
         HolidayColor,
         clGray},
        {CalendarRules::Current,
         2027,
         1,
         2,
         6,
         "",
         false,
         {2026, 11, 25, 0},
         "大安",
         "令和 9 年",
         "R9",
         clBlack,
         SaturdayColor,
         TaianColor},
        {CalendarRules::Current,
         2027,
         1,
         3,
         0,
         "",
         false,
         {2026, 11, 26, 0},
         "赤口",
         "令和 9 年",
         "R9",
         HolidayColor,
         HolidayColor,
         clGray},
        {CalendarRules::Current,
         2027,
         1,
         11,
         1,
         "成人の日",
         true,
         {2026, 12, 4, 0},
         "先負",
         "令和 9 年",
         "R9",
         HolidayColor,
         HolidayColor,
         clGray},
        // The last day of the second month and the first of the leap one
        // after it, and a 大安 in another year.
        {CalendarRules::Current,
         2023,
         3,
         21,
         2,
         "春分の日",
         true,
         {2023, 2, 30, 0},
         "先勝",
         "令和 5 年",
         "R5",
         HolidayColor,
         HolidayColor,
         clGray},
        {CalendarRules::Current,
         2023,
         3,
         22,
         3,
         "",
         false,
         {2023, 2, 1, 1},
         "友引",
         "令和 5 年",
         "R5",
         clBlack,
         clBlack,
         clGray},
        {CalendarRules::Current,
         2023,
         1,
         26,
         4,
         "",
         false,
         {2023, 1, 5, 0},
         "大安",
         "令和 5 年",
         "R5",
         clBlack,
         clBlack,
         TaianColor},
        // The rules of 2018: the Emperor's Birthday stays in December, the
        // new era has no name yet.
        {CalendarRules::Fixed2018,
         2027,
         12,
         23,
         4,
         "天皇誕生日",
         true,
         {2027, 11, 26, 0},
         "赤口",
         "新元号 9 年",
         "新元号 9",
         HolidayColor,
         HolidayColor,
         clGray},
        {CalendarRules::Current,
         2027,
         12,
         23,
         4,
         "",
         false,
         {2027, 11, 26, 0},
         "赤口",
         "令和 9 年",
         "R9",
         clBlack,
         clBlack,
         clGray},
    };
    const ShiorigoCanvasApi& api = Api();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.year) + "-" + std::to_string(k.month) + "-" + std::to_string(k.day));
        calendarRules = k.rules;
        ShiorigoDayInfo info{};
        info.size = sizeof info;
        ASSERT_EQ(api.dayInfo(k.year, k.month, k.day, &info), 1);
        EXPECT_EQ(info.size, sizeof info);
        EXPECT_EQ(info.weekday, k.weekday);
        EXPECT_STREQ(info.holiday, k.holiday);
        EXPECT_EQ(info.isHoliday, k.isHoliday ? 1 : 0);
        EXPECT_EQ(
            (std::array{info.lunisolarYear, info.lunisolarMonth, info.lunisolarDay, info.lunisolarLeap}),
            (std::array{k.lunisolar[0], k.lunisolar[1], k.lunisolar[2], k.lunisolar[3]}));
        EXPECT_STREQ(info.rokuyo, k.rokuyo);
        EXPECT_STREQ(info.era, k.era);
        EXPECT_STREQ(info.eraShort, k.eraShort);
        EXPECT_EQ(info.color, k.color);
        EXPECT_EQ(info.colorSaturdays, k.colorSaturdays);
        EXPECT_EQ(info.rokuyoColor, k.rokuyoColor);
    }
    calendarRules = CalendarRules::Current;
    // Asking about other years leaves the calendar in use as it was.
    EXPECT_EQ(calendar.ThisYear, 2027);
    ASSERT_EQ(calendar.ARDAYS.size(), 365u + 31u);
    EXPECT_EQ(calendar.ARDAYS[0].Holiday, "元日");
    EXPECT_EQ(calendar.ARMONTHS2[11][22].Holiday, "");

    // Dates the program does not cover, and records too small, are refused untouched.
    const struct {
        int year, month, day;
        uint32_t size;
    } refused[] = {
        {1999, 12, 31, sizeof(ShiorigoDayInfo)},
        {2100, 1, 1, sizeof(ShiorigoDayInfo)},
        // clang-format off
        {2027, 2, 29, sizeof(ShiorigoDayInfo)},  {2027, 13, 1, sizeof(ShiorigoDayInfo)},
        {2027, 1, 0, sizeof(ShiorigoDayInfo)},   {2027, 1, 1, sizeof(ShiorigoDayInfo) - 4},
        // clang-format on
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::to_string(r.year) + "-" + std::to_string(r.month) + "-" + std::to_string(r.day));
        ShiorigoDayInfo info{};
        info.size = r.size;
        info.weekday = 99;
        EXPECT_EQ(api.dayInfo(r.year, r.month, r.day, &info), 0);
        EXPECT_EQ(info.weekday, 99);
    }
    EXPECT_EQ(api.dayInfo(2027, 1, 1, nullptr), 0);
}

TEST_F(PluginHostTest, DrawingOperationsReachTheCanvasWithTheToolsSet) {
    const ShiorigoCanvasApi& api = Api();
    ShiorigoCanvas c = api.beginPreview(block.get());
    ASSERT_EQ(c, &preview);
    // A blank page first, then the tools every sheet starts with.
    ASSERT_EQ(preview.ops.size(), 1u);
    EXPECT_EQ(preview.ops[0].kind, DrawOp::Fill);
    EXPECT_EQ(preview.ops[0].brush.Color, clWhite);
    EXPECT_EQ(preview.Font.Name, "IPAexGothic");
    EXPECT_EQ(preview.Font.Size, 8);
    preview.ops.clear();

    api.setFontName(c, "Noto Serif CJK JP");
    api.setFontSize(c, 12);
    api.setFontColor(c, 0x0000FF);
    api.textOut(c, 10, 20, "日付");
    EXPECT_EQ(api.textWidth(c, "日付"), 24);   // the recording canvas: Size pixels a character
    EXPECT_EQ(api.textHeight(c, "日付"), 24);
    api.setFontName(c, nullptr);   // back to the settings' typeface
    api.textOut(c, 0, 0, nullptr);
    api.setPenWidth(c, 2);
    api.setPenStyle(c, SHIORIGO_PEN_DOT);
    api.setPenColor(c, 0x808080);
    api.moveTo(c, 5, 6);
    api.lineTo(c, 50, 6);
    api.setBrushColor(c, 0x00FF00);
    api.fillRect(c, 1, 2, 3, 4);

    ASSERT_EQ(preview.ops.size(), 5u) << preview.Dump();
    const DrawOp& text = preview.ops[0];
    EXPECT_EQ(text.text, "日付");
    EXPECT_EQ(std::pair(text.x, text.y), std::pair(10, 20));
    EXPECT_EQ(text.font.Name, "Noto Serif CJK JP");
    EXPECT_EQ(text.font.Size, 12);
    EXPECT_EQ(text.font.Color, 0x0000FFu);
    EXPECT_EQ(preview.ops[1].text, "");
    EXPECT_EQ(preview.ops[1].font.Name, "IPAexGothic");
    const DrawOp& line = preview.ops[3];
    EXPECT_EQ(line.kind, DrawOp::Line);
    EXPECT_EQ(std::tuple(line.fromX, line.fromY, line.x, line.y), std::tuple(5, 6, 50, 6));
    EXPECT_EQ(line.pen.Width, 2);
    EXPECT_EQ(line.pen.Style, PenStyle::Dot);
    EXPECT_EQ(line.pen.Color, 0x808080u);
    const DrawOp& fill = preview.ops[4];
    EXPECT_EQ(std::tuple(fill.rect.Left, fill.rect.Top, fill.rect.Right, fill.rect.Bottom),
              std::tuple(1, 2, 3, 4));
    EXPECT_EQ(fill.brush.Color, 0x00FF00u);

    const std::pair<int, int> caps[] = {{SHIORIGO_HORZSIZE, 148},
                                        {SHIORIGO_VERTSIZE, 210},
                                        {SHIORIGO_HORZRES, 1480},
                                        {SHIORIGO_VERTRES, 2100},
                                        {12, 0}};
    for (const auto& [index, value] : caps) EXPECT_EQ(api.deviceCaps(c, index), value) << index;
}

TEST_F(PluginHostTest, CanvasesAndBlocksTheProgramDidNotHandOutAreIgnored) {
    const ShiorigoCanvasApi& api = Api();
    RecordingCanvas stranger;
    const TParamList copy = *block.get();
    for (ShiorigoCanvas c : {static_cast<Canvas*>(&stranger), static_cast<Canvas*>(nullptr)}) {
        api.textOut(c, 1, 1, "x");
        api.fillRect(c, 0, 0, 5, 5);
        EXPECT_EQ(api.textWidth(c, "x"), 0);
        EXPECT_EQ(api.deviceCaps(c, SHIORIGO_HORZRES), 0);
        EXPECT_EQ(api.newPage(c), 0);
        EXPECT_EQ(api.endPrint(c), 0);
    }
    EXPECT_TRUE(stranger.ops.empty());
    EXPECT_EQ(api.beginPreview(&copy), nullptr);
    EXPECT_EQ(api.beginPrint(&copy, "x"), nullptr);
    EXPECT_EQ(api.beginPreview(nullptr), nullptr);
    EXPECT_TRUE(preview.ops.empty());
    EXPECT_EQ(printing.log, "");
}

// Print entry points as a library would write them, each run through Call.
struct PrintCase {
    const char* what;
    ShiorigoEntryPoint entry;
    bool decline, fail;
    const char* log;
    const char* error;   // what Call throws, or null
};

const ShiorigoCanvasApi& ApiOf(const TParamList* block) { return *ShiorigoCanvasApiOf(block); }

void PrintOnePage(const TParamList* block, void*) {
    const ShiorigoCanvasApi& api = ApiOf(block);
    ShiorigoCanvas page = api.beginPrint(block, "年間_2027_L");
    if (!page) return;
    api.textOut(page, 1, 2, "2027");
    api.endPrint(page);
}

void PrintTwoPagesAndMisuse(const TParamList* block, void*) {
    const ShiorigoCanvasApi& api = ApiOf(block);
    ShiorigoCanvas page = api.beginPrint(block, "two");
    if (api.beginPrint(block, "second at once") != nullptr) throw std::logic_error("two open");
    if (api.newPage(page) != 1 || api.endPrint(page) != 1) throw std::logic_error("not printed");
    if (api.endPrint(page) != 0 || api.newPage(page) != 0) throw std::logic_error("ended twice");
    api.textOut(page, 0, 0, "after the end");
}

void LeaveOpen(const TParamList* block, void*) { ApiOf(block).beginPrint(block, "open"); }

void ThrowWhilePrinting(const TParamList* block, void*) {
    ApiOf(block).beginPrint(block, "broken");
    throw std::runtime_error("描けませんでした");
}

TEST_F(PluginHostTest, PrintDocumentsBeginEndAndAreClosedAfterTheCall) {
    const PrintCase cases[] = {
        {"one page", PrintOnePage, false, false, "begin 年間_2027_L;end;", nullptr},
        {"cancelled dialog", PrintOnePage, true, false, "begin 年間_2027_L;", nullptr},
        {"printer fails", PrintOnePage, false, true, "begin 年間_2027_L;", "印刷を開始できませんでした"},
        {"two pages, misuse ignored", PrintTwoPagesAndMisuse, false, false, "begin two;page;end;", nullptr},
        {"left open: ended", LeaveOpen, false, false, "begin open;end;", nullptr},
        {"entry throws: cancelled", ThrowWhilePrinting, false, false, "begin broken;abandon;",
         "描けませんでした"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.what);
        printing.log.clear();
        printing.decline = c.decline;
        printing.fail = c.fail;
        std::string error;
        try {
            host.Call(c.entry, nullptr);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(printing.log, c.log);
        EXPECT_EQ(error, c.error ? c.error : "");
        EXPECT_EQ(host.Page(), nullptr);
    }
}

// The first document's canvas, kept after its end, must not reach the
// second document, although the printer draws both on one page object.
void KeepTheFirstCanvas(const TParamList* block, void*) {
    const ShiorigoCanvasApi& api = ApiOf(block);
    ShiorigoCanvas first = api.beginPrint(block, "first");
    api.textOut(first, 0, 0, "one");
    api.endPrint(first);
    ShiorigoCanvas second = api.beginPrint(block, "second");
    if (second == first || second == block->CP) throw std::logic_error("a handle given twice");
    api.setFontSize(first, 40);
    api.textOut(first, 0, 0, "stale");
    if (api.textWidth(first, "stale") != 0 || api.newPage(first) != 0 || api.endPrint(first) != 0)
        throw std::logic_error("the ended canvas still works");
    api.textOut(second, 0, 0, "two");
    api.endPrint(second);
}

TEST_F(PluginHostTest, AnEndedCanvasNeverDrawsOnTheNextDocument) {
    printing.samePage = true;
    host.Call(KeepTheFirstCanvas, nullptr);
    EXPECT_EQ(printing.log, "begin first;end;begin second;end;");
    ASSERT_NE(printing.page, nullptr);
    std::vector<std::string> texts;
    for (const DrawOp& op : printing.page->ops) {
        if (op.kind == DrawOp::Text) texts.push_back(op.text);
        EXPECT_EQ(op.font.Size, 8) << printing.page->Dump();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
}

TEST_F(PluginHostTest, APrintedPageStartsWithTheSheetsToolsAndGetsTheDrawing) {
    host.Call(PrintOnePage, nullptr);
    ASSERT_NE(printing.page, nullptr);
    const RecordingCanvas& page = *printing.page;
    EXPECT_TRUE(TextAt(page, "2027", {1 / 20.0, 2 / 20.0}));
    ASSERT_EQ(page.ops.size(), 1u) << page.Dump();
    EXPECT_EQ(page.ops[0].font.Name, "IPAexGothic");
    EXPECT_EQ(page.ops[0].font.Size, 8);
    EXPECT_TRUE(preview.ops.empty());
}

TEST_F(PluginHostTest, ACallHandsTheBlockAndTheSenderToTheEntryPoint) {
    static const TParamList* seenBlock;
    static void* seenSender;
    static std::int32_t seenYear;
    block.StoreYear(2031);
    int item = 0;
    host.Call(
        [](const TParamList* b, void* sender) {
            seenBlock = b;
            seenSender = sender;
            seenYear = b->ThisYear;
        },
        &item);
    EXPECT_EQ(seenBlock, block.get());
    EXPECT_EQ(seenSender, &item);
    EXPECT_EQ(seenYear, 2031);
}

// --- A month page written against the header alone --------------------------

// tests/program/plugins/month.c on a right page with offsets: its origin is
// 3 mm offset + 10 mm binder margin + 4 mm margin across, 2 mm down; a day
// row is 6 mm from 12 mm down, its texts 1 mm below the row's top.
TEST_F(PluginHostTest, AMonthPageFromTheHeaderAloneShowsHolidaysRokuyoAndBoldText) {
    PluginFolder folder;
    folder.Add("fixture_month", "month");
    PluginLibraries libraries;
    const Loaded loaded = Load(libraries, folder.Path());
    ASSERT_EQ(loaded.Names(), (Names{"month0V", "month0P"}));
    settings.pageLR = "R";
    settings.pageOffsetXR = 3;
    settings.pageOffsetY = 2;
    settings.printRokuyo = true;
    block.StoreYear(2027);
    block.StoreSettings(settings);
    host.Call(loaded.items[0].entry, nullptr);

    const double x = 3 + 10 + 4, row = 2 + 12 + 1;
    const struct {
        const char* text;
        MmPoint at;
        Ink ink;
    } texts[] = {
        {"2027年1月", {x, 2 + 2}, {12, clBlack}},
        {"令和 9 年", {x + 40, 2 + 2}, {12, clBlack}},
        // 1 January, 元日, a Friday; 2 January a Saturday; 3 January a Sunday.
        {"1", {x, row}, {9, HolidayColor}},
        {"金", {x + 8, row}, {9, HolidayColor}},
        {"元日", {x + 16, row}, {9, HolidayColor}},
        {"仏滅", {x + 100, row}, {9, clGray}},
        {"2", {x, row + 6}, {9, clBlack}},
        {"土", {x + 8, row + 6}, {9, SaturdayColor}},
        {"大安", {x + 100, row + 6}, {9, TaianColor}},
        {"3", {x, row + 12}, {9, HolidayColor}},
        {"赤口", {x + 100, row + 12}, {9, clGray}},
        // 11 January, the second Monday: 成人の日.
        {"11", {x, row + 60}, {9, HolidayColor}},
        {"成人の日", {x + 16, row + 60}, {9, HolidayColor}},
        {"先負", {x + 100, row + 60}, {9, clGray}},
        {"31", {x, row + 180}, {9, HolidayColor}},   // a Sunday
    };
    for (const auto& t : texts) EXPECT_TRUE(TextAt(preview, t.text, t.at, t.ink)) << t.text;
    const auto heading = preview.FindTexts("2027年1月");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0]->font.Style, fsBold);
    EXPECT_EQ(preview.FindTexts("令和 9 年")[0]->font.Style, 0u);
    EXPECT_EQ(preview.FindTexts("元日")[0]->font.Style, 0u);
    // Heading, era, number and weekday of every day, the two holidays of
    // January by name, and the rokuyo of every day.
    EXPECT_EQ(OpsOfKind(preview, DrawOp::Text).size(), 2u + 31 * 2 + 2 + 31) << preview.Dump();
    EXPECT_TRUE(LineBetween(preview, {x, 2 + 12 + 31 * 6}, {x + 120, 2 + 12 + 31 * 6}, Pen{1, {}, clGray}));

    // Without the setting, no rokuyo.
    settings.printRokuyo = false;
    block.StoreSettings(settings);
    preview.ops.clear();
    host.Call(loaded.items[0].entry, nullptr);
    EXPECT_TRUE(preview.FindTexts("大安").empty() && preview.FindTexts("仏滅").empty()) << preview.Dump();
    EXPECT_TRUE(TextAt(preview, "元日", {x + 16, row}, Ink{9, HolidayColor}));
}

// --- The example library ----------------------------------------------------

// Loads the example library from where the build puts it.
class ExampleLibrary : public PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        const Loaded loaded = Load(libraries, QStringLiteral(PROGRAM_DIR));
        ASSERT_TRUE(loaded.reports.isEmpty()) << loaded.reports.join('\n').toStdString();
        for (const PluginItem& item : loaded.items) entries[item.name.toStdString()] = item.entry;
        block.StoreYear(calendar.ThisYear);
        block.StoreSettings(settings);
    }

    void Run(const char* item) {
        ASSERT_TRUE(entries.contains(item)) << item;
        host.Call(entries[item], nullptr);
    }

    PluginLibraries libraries;
    std::map<std::string, ShiorigoEntryPoint> entries;
};

TEST_F(ExampleLibrary, OffersThreeCommandsInBothMenus) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
        EXPECT_NE(entry, nullptr) << name;
    }
    EXPECT_EQ(names, (Names{"calendars0P", "calendars0V", "calendars1P", "calendars1V", "calendars2P",
                            "calendars2V"}));
}

// The page origin of a left page is at 2 mm with no offsets; the grid's
// month columns start 6 mm to the right of it, 10 mm each, below a 16 mm
// head; a day row is 6 mm.
TEST_F(ExampleLibrary, YearAtAGlanceDrawsTheMonthsSideBySideInMillimetres) {
    Run("calendars0V");
    EXPECT_TRUE(TextCentredOn(preview, "2027年", {2 + 63, 5}, 1));
    EXPECT_TRUE(TextCentredOn(preview, "1月", {2 + 6 + 5, 13.5}, 1));
    EXPECT_TRUE(TextCentredOn(preview, "12月", {2 + 6 + 115, 13.5}, 1));
    // 1 January 2027 is a Friday, 3 January a Sunday in the holiday colour.
    EXPECT_TRUE(TextCentredOn(preview, "金", {2 + 6 + 2.5, 16 + 3}, 1));
    const DrawOp* sunday = nullptr;
    for (const DrawOp* op : preview.FindTexts("日"))
        if (op->x + op->font.Size / 2 == PxX(preview, 2 + 6 + 2.5) &&
            op->y + op->font.Size == PxY(preview, 16 + 2 * 6 + 3))
            sunday = op;
    ASSERT_NE(sunday, nullptr) << preview.Dump();
    EXPECT_EQ(sunday->font.Color, 0x002222B2u);
    EXPECT_TRUE(LineBetween(preview, {2, 16}, {2 + 126, 16}, Pen{2}));
    // English names where the settings ask for them.
    preview.ops.clear();
    settings.monJE = settings.dayJE = "E";
    block.StoreSettings(settings);
    Run("calendars0V");
    EXPECT_TRUE(TextCentredOn(preview, "2027", {2 + 63, 5}, 1));
    EXPECT_TRUE(TextCentredOn(preview, "Jan", {2 + 6 + 5, 13.5}, 1));
    EXPECT_TRUE(TextCentredOn(preview, "Fr", {2 + 6 + 2.5, 16 + 3}, 1));
}

// Holidays and Sundays as the program's year calendars have them: the
// weekday in the holiday colour on a tinted cell, Saturdays in theirs; the
// rokuyo at the right of each cell only when the settings ask.
TEST_F(ExampleLibrary, YearAtAGlanceColoursHolidaysAndShowsRokuyoWhenAsked) {
    settings.printRokuyo = true;
    block.StoreSettings(settings);
    Run("calendars0V");
    const double column = 2 + 6, row = 16;   // January's cells, from 1 January
    const struct {
        const char* text;
        MmPoint centre;
        Ink ink;
    } texts[] = {
        {"令和 9 年", {2 + 100, 5}, {9, clBlack}},
        {"金", {column + 2.5, row + 3}, {6, HolidayColor}},   // 1 January, 元日
        {"仏滅", {column + 7, row + 3}, {4, clGray}},
        {"土", {column + 2.5, row + 6 + 3}, {6, SaturdayColor}},   // 2 January
        {"大安", {column + 7, row + 6 + 3}, {4, TaianColor}},
        {"月", {column + 2.5, row + 60 + 3}, {6, HolidayColor}},   // 11 January, 成人の日
        {"火", {column + 2.5, row + 66 + 3}, {6, clBlack}},
    };
    for (const auto& t : texts) EXPECT_TRUE(TextCentredOn(preview, t.text, t.centre, t.ink)) << t.text;
    EXPECT_EQ(preview.FindTexts("2027年")[0]->font.Style, fsBold);
    const auto tinted = [&](double top) {
        for (const DrawOp* fill : OpsOfKind(preview, DrawOp::Fill))
            if (fill->rect.Left == PxX(preview, column) && fill->rect.Top == PxY(preview, top))
                return fill->brush.Color == 0x00EEEEFFu;
        return false;
    };
    EXPECT_TRUE(tinted(row)) << "1 January";
    EXPECT_TRUE(tinted(row + 2 * 6)) << "3 January, a Sunday";
    EXPECT_TRUE(tinted(row + 10 * 6)) << "11 January";
    EXPECT_FALSE(tinted(row + 6)) << "2 January";

    preview.ops.clear();
    settings.printRokuyo = false;
    block.StoreSettings(settings);
    Run("calendars0V");
    EXPECT_TRUE(preview.FindTexts("仏滅").empty() && preview.FindTexts("大安").empty());
    EXPECT_TRUE(TextCentredOn(preview, "金", {column + 2.5, row + 3}, Ink{6, HolidayColor}));
}

// A row a day from 14 mm down, 6 mm each: the day number (bold, right end
// at 7 mm), the weekday centred at 10 mm, the holiday from 14 mm, and with
// rokuyo asked for the lunisolar date from 86 mm and the rokuyo centred at
// 114 mm; texts centred on the row.  The recording canvas's texts are
// 2 × size pixels high.
TEST_F(ExampleLibrary, AMonthPageNamesItsHolidays) {
    settings.printRokuyo = true;
    block.StoreSettings(settings);
    Run("calendars2V");
    const double x = 4;
    const auto top = [&](double middle, int size) { return middle - size / preview.PixPerMmY(); };
    const double first = 14 + 3, eleventh = 14 + 10 * 6 + 3;
    EXPECT_TRUE(TextAt(preview, "2027年 1月", {x, top(6, 16)}, Ink{16, clBlack}));
    EXPECT_TRUE(TextRightAt(preview, "令和 9 年", {x + 120, top(6, 10)}, Ink{10, clBlack}));
    EXPECT_TRUE(TextRightAt(preview, "1", {x + 7, top(first, 11)}, Ink{11, HolidayColor}));
    EXPECT_TRUE(TextCentredOn(preview, "金", {x + 10, first}, Ink{8, HolidayColor}));
    EXPECT_TRUE(TextAt(preview, "元日", {x + 14, top(first, 8)}, Ink{8, HolidayColor}));
    EXPECT_TRUE(TextAt(preview, "旧11/24", {x + 86, top(first, 6)}, Ink{6, clGray}));
    EXPECT_TRUE(TextCentredOn(preview, "仏滅", {x + 114, first}, Ink{6, clGray}));
    EXPECT_TRUE(TextRightAt(preview, "2", {x + 7, top(first + 6, 11)}, Ink{11, clBlack}));
    EXPECT_TRUE(TextCentredOn(preview, "土", {x + 10, first + 6}, Ink{8, SaturdayColor}));
    EXPECT_TRUE(TextCentredOn(preview, "大安", {x + 114, first + 6}, Ink{6, TaianColor}));
    EXPECT_TRUE(TextAt(preview, "成人の日", {x + 14, top(eleventh, 8)}, Ink{8, HolidayColor}));
    EXPECT_TRUE(LineBetween(preview, {x, 14 + 31 * 6}, {x + 120, 14 + 31 * 6}, Pen{1, {}, clGray}));
    EXPECT_EQ(preview.FindTexts("2027年 1月")[0]->font.Style, fsBold);
    EXPECT_EQ(preview.FindTexts("1")[0]->font.Style, fsBold);
    EXPECT_EQ(preview.FindTexts("元日")[0]->font.Style, 0u);
    EXPECT_EQ(OpsOfKind(preview, DrawOp::Line).size(), 32u);   // 31 days
}

// Printed, the month page is every month of the year, a page each: March
// 2023 holds the leap second month.
TEST_F(ExampleLibrary, TheMonthPagePrintsTheTwelveMonths) {
    settings.printRokuyo = true;
    block.StoreYear(2023);
    block.StoreSettings(settings);
    Run("calendars2P");
    std::string log = "begin 月間予定_2023_L;";
    for (int page = 2; page <= 12; ++page) log += "page;";
    EXPECT_EQ(printing.log, log + "end;");
    ASSERT_NE(printing.page, nullptr);
    const RecordingCanvas& page = *printing.page;
    for (const char* heading : {"2023年 1月", "2023年 3月", "2023年 12月"})
        EXPECT_EQ(page.FindTexts(heading).size(), 1u) << heading;
    // 22 March 2023, the first day of the leap month, and 21 March, 春分の日.
    const double march22 = 14 + 21 * 6 + 3;
    EXPECT_TRUE(TextAt(page, "閏2/1", {4 + 86, march22 - 6 / page.PixPerMmY()}, Ink{6, clGray}));
    EXPECT_TRUE(TextAt(page, "春分の日", {4 + 14, march22 - 6 - 8 / page.PixPerMmY()}, Ink{8, HolidayColor}));
    EXPECT_TRUE(preview.ops.empty());
}

TEST_F(ExampleLibrary, DotGridFollowsTheSideAndTheRuledLineColour) {
    settings.pageLR = "R";
    settings.pageOffsetXR = 3;
    settings.userColor1 = 0x00AA5500;
    block.StoreSettings(settings);
    Run("calendars1V");
    // A right page: 3 mm offset, 10 mm binder margin, 2 mm inside.
    EXPECT_TRUE(TextAt(preview, "日付", {15, 10 - 16 / 10.0 - 0.1}, 1));
    const auto fills = OpsOfKind(preview, DrawOp::Fill);
    ASSERT_EQ(fills.size(), 1u + 26 * 38) << "a blank page and the dots";
    const DrawOp& first = *fills[1];
    EXPECT_EQ(first.brush.Color, 0x00AA5500u);
    // A 0.5 mm dot centred on (15, 15) mm.
    EXPECT_EQ(std::tuple(first.rect.Left, first.rect.Top, first.rect.Right, first.rect.Bottom),
              std::tuple(148, 148, 153, 153));
}

TEST_F(ExampleLibrary, PrintCommandPrintsOneDocumentNamedAfterPageYearAndSide) {
    Run("calendars0P");
    EXPECT_EQ(printing.log, "begin 年間カレンダー_2027_L;end;");
    ASSERT_NE(printing.page, nullptr);
    EXPECT_TRUE(TextCentredOn(*printing.page, "2027年", {2 + 63, 5}, 1));
    EXPECT_TRUE(preview.ops.empty());
}

// --- shiorigo-export page ITEM ---------------------------------------------

// Runs the export tool with a configuration folder of its own that holds
// no settings file (the defaults) and the libraries below the program's
// folder.
class ExportItem : public ::testing::Test {
protected:
    // `limits` are shell words run first, in the tool's own shell.
    int Export(const std::string& words, const std::string& limits = "") {
        const std::string command = "(" + limits +
                                    " QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=" + Path("config") +
                                    " exec " SHIORIGO_EXPORT_TOOL " " + words + ") 2>" + Path("errors.txt");
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    std::string Errors() const {
        QFile file(dir.filePath("errors.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir dir;
    const std::string plugins = " --plugins " PROGRAM_DIR;
};

// Dots every 5 mm from (3 + 2, 15) mm with the default 3 mm offset, in the
// ruled-line colour; a 0.5 mm dot is one pixel of the preview.
TEST_F(ExportItem, APreviewItemWritesThePreviewPicture) {
    const std::string png = Path("dots.png");
    ASSERT_EQ(Export("page calendars1V --year 2027 --ruled-color 0055AA --out " + png + plugins), 0)
        << Errors();
    const QImage picture(QString::fromStdString(png));
    ASSERT_EQ(picture.size(), QSize(524, 744));
    const QColor dot(0x00, 0x55, 0xAA), paper(Qt::white);
    const struct {
        int x, y;
        QColor colour;
    } pixels[] = {{17, 53, dot}, {34, 53, dot}, {17, 70, dot}, {25, 53, paper}, {17, 60, paper}};
    for (const auto& p : pixels) EXPECT_EQ(picture.pixelColor(p.x, p.y), p.colour) << p.x << ',' << p.y;
}

// The example's year at a glance as the tool writes it: 1 January 2027,
// 元日, a tinted cell with its weekday in the holiday colour; 4 January, a
// Monday, neither.  The default 3 mm left offset and 2 mm margin put
// January's column at 11 to 21 mm, its first row at 16 to 22 mm.
TEST_F(ExportItem, TheExamplesYearShowsNewYearsDayInTheHolidayColour) {
    const std::string png = Path("year.png");
    ASSERT_EQ(Export("page calendars0V --year 2027 --out " + png + plugins), 0) << Errors();
    const QImage picture(QString::fromStdString(png));
    ASSERT_EQ(picture.size(), QSize(524, 744));
    const double scale = 524.0 / 148;
    const auto cell = [&](int dayOfMonth) {
        const double top = 16 + (dayOfMonth - 1) * 6;
        int tint = 0, red = 0;
        for (int y = static_cast<int>((top + 0.5) * scale); y < static_cast<int>((top + 5.5) * scale); ++y)
            for (int x = static_cast<int>(11.5 * scale); x < static_cast<int>(20.5 * scale); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c == QColor(0xFF, 0xEE, 0xEE)) ++tint;
                if (c.red() >= 0x90 && c.green() <= 0x70 && c.blue() <= 0x70) ++red;
            }
        return std::pair(tint, red);
    };
    const auto [newYearTint, newYearRed] = cell(1);
    EXPECT_GT(newYearTint, 100);
    EXPECT_GT(newYearRed, 3);
    EXPECT_EQ(cell(4), std::pair(0, 0));
}

TEST_F(ExportItem, APrintItemWritesItsDocumentAsPdf) {
    const std::string pdf = Path("year.pdf");
    ASSERT_EQ(Export("page calendars0P --year 2027 --out " + pdf + plugins), 0) << Errors();
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

// On a disk that fills up (a file-size limit of the tool's shell) both
// kinds of item fail with status 1 and the file of the last good run stays.
TEST_F(ExportItem, AFullDiskKeepsTheOldFile) {
    for (const char* words : {"page calendars1V --year 2027 --out ", "page calendars0P --year 2027 --out "}) {
        SCOPED_TRACE(words);
        const std::string out = Path(std::string(words).find("V ") != std::string::npos ? "a.png" : "a.pdf");
        ASSERT_EQ(Export(words + out + plugins), 0) << Errors();
        QFile file(QString::fromStdString(out));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        ASSERT_GT(good.size(), 4096);

        const int status = Export(words + out + plugins, "trap '' XFSZ; ulimit -f 2 || exit 77;");
        if (status == 77) GTEST_SKIP() << "no file-size limit here";
        EXPECT_EQ(status, 1);
        EXPECT_NE(Errors().find(out), std::string::npos) << Errors();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == good) << "the old file changed";
        file.close();
    }
}

TEST_F(ExportItem, WrongItemsAndOptionsAreRefused) {
    const struct {
        std::string words;
        int status;
        const char* message;
    } cases[] = {
        {"page calendars9V --out " + Path("x.png") + plugins, 1, "calendars9V"},
        {"page calendars0V --out " + Path("x.png") + " --plugins " + Path("missing"), 2,
         "there is no folder"},
        {"page calendars0V --out " + Path("x.png") + " --plugins " + Path("empty"), 1, "calendars0V"},
        {"page calendars0V --dir " + Path("x") + plugins, 2, "--dir"},
        {"page calendars0P --dir " + Path("x") + " --out " + Path("x.pdf") + plugins, 2, "--dir"},
        {"page calendars0V --out " + Path("x.pdf") + plugins, 2, ".png"},
        {"page calendars0P --out " + Path("x.png") + plugins, 2, ".pdf"},
        {"page calendars0V --sheet 2 --out " + Path("x.png") + plugins, 2, "--sheet"},
        {"page 5 --out " + Path("x.png") + plugins, 2, "--plugins"},
    };
    ASSERT_TRUE(QDir().mkpath(dir.filePath("empty")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(Export(c.words), c.status);
        EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
        EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
        EXPECT_FALSE(QFile::exists(dir.filePath("x")));
    }
}

// A library whose print commands print nothing, twice under one title, or
// two documents of different titles (tests/program/plugins/printing.c).
class ExportPrinting : public ExportItem {
protected:
    void SetUp() override {
        folder.Add("fixture_printing", "printing");
        folder.AddText("broken");
    }
    std::string Lines() const {
        QFile file(dir.filePath("listed.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }
    // The tool with the library's folder, its standard output in listed.txt.
    int Run(const std::string& words) {
        return Export(words + " --plugins " + folder.Path().toStdString() + " >" + Path("listed.txt"));
    }
    PluginFolder folder;
};

TEST_F(ExportPrinting, AnItemThatPrintsNothingFailsAndLeavesTheOldFile) {
    QFile old(dir.filePath("x.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the last good run");
    old.close();
    EXPECT_EQ(Run("page printing0P --out " + Path("x.pdf")), 1);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("'printing0P' printed nothing"), std::string::npos) << errors;
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the last good run");
    // No holding folder left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"errors.txt", "listed.txt", "x.pdf"}));
}

// Every document is a file of its own, named after its title as a job's
// files are (in the order printed), beside --out or in --dir, and listed;
// the text on each page shows which document it holds.
TEST_F(ExportPrinting, EveryDocumentIsWrittenNamedAfterItsTitleAndListed) {
    const struct {
        const char* what;
        std::string words;
        std::vector<std::pair<const char*, const char*>> files;   // name, its text (a PDF)
    } cases[] = {
        {"one title twice beside --out",
         "page printing1P --out " + Path("out/x.pdf"),
         {{"01_memo.pdf", "memo one"}, {"02_memo.pdf", "memo two\n\n\fmemo two"}}},
        {"two titles into --dir",
         "page printing2P --dir " + Path("out"),
         {{"01_a_b.pdf", "document ab"}, {"02_c.pdf", "document c"}}},
        {"a preview that prints",
         "page printing2V --out " + Path("out/x.png"),
         {{"from the preview.pdf", "printed from a preview"}, {"x.png", nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir out(dir.filePath("out"));
        out.removeRecursively();
        ASSERT_TRUE(QDir().mkpath(out.path()));
        ASSERT_EQ(Run(c.words), 0) << Errors();
        QStringList names, listed;
        for (const auto& [name, text] : c.files) {
            names << QString::fromUtf8(name);
            if (!text) continue;
            listed << out.filePath(QString::fromUtf8(name));
            EXPECT_EQ(PdfText(out.filePath(QString::fromUtf8(name))), std::string(text) + "\n\n\f") << name;
        }
        EXPECT_EQ(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), names);
        EXPECT_EQ(Lines(), listed.join('\n').toStdString() + "\n");
        // The loading report is in the tool's language.
        const std::string errors = Errors();
        EXPECT_NE(errors.find("broken.so: "), std::string::npos) << errors;
        EXPECT_TRUE(std::all_of(errors.begin(), errors.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x80;
        })) << errors;
    }
}

TEST_F(ExportPrinting, OneDocumentGoesToOutAsBefore) {
    ASSERT_EQ(Export("page calendars0P --out " + Path("year.pdf") + plugins + " >" + Path("listed.txt")), 0)
        << Errors();
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(PdfInfo(QString::fromStdString(Path("year.pdf")), "Pages"), "1");
}

}   // namespace
