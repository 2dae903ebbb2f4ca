// The main window: menu tree, life cycle with the settings file, settings
// commands and dialogs, preview and print commands.
#include <array>
#include <QColorDialog>
#include <QDate>
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QMenuBar>
#include <QPrintDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include "AnswerOk.h"
#include "DayCount.h"
#include "FullDisk.h"
#include "JobSteps.h"
#include "MenuColumns.h"
#include "PageTypes.h"
#include "PageUnits.h"
#include "PdfTools.h"
#include "EventDays.h"
#include "EventFileSetting.h"
#include "PreviewImage.h"
#include "PrintSettings.h"
#include "QtPrintRun.h"
#include "Settings.h"
#include "SpinEdit.h"
#include "UnitCalendar.h"
#include "MenuEntries.h"
#include "TypefaceDialog.h"
#include "WindowFixture.h"

namespace {

// A null pointer becomes the empty string, so a Mirror cannot tell a field that was never set from
// one set to "". BlockIsEmptyButForTheCanvasUntilShown therefore checks two of the pointers for
// null separately.
std::string Utf8(const ShiorigoChar* text) {
    return text ? QString::fromStdU16String(text).toStdString() : std::string();
}

// The block's fields as they should mirror the settings.
struct Mirror {
    // The brace lists in FromBlock, FromSettings and the tests fill these members by position.
    // Swapping two neighbours of the same type, such as xl and xr, still compiles, so the order
    // must change in all of those places together.
    std::int32_t year;
    std::string pageLR, monJE, dayJE, fontName;
    bool continuous, startMonday, printRokuyo;
    std::int32_t xl, xr, y;
    TColor color1, color2;
    // The defaulted comparison goes through the members in turn, so one EXPECT_EQ covers the whole
    // block, and a member added here is compared without further code.
    bool operator==(const Mirror&) const = default;
};

// GoogleTest finds this function by its name and signature and calls it to print both sides of a
// failed comparison. Without it a mismatch would show up as raw bytes.
void PrintTo(const Mirror& m, std::ostream* os) {
    *os << m.year << ' ' << m.pageLR << ' ' << m.monJE << ' ' << m.dayJE << " [" << m.fontName
        << "] con=" << m.continuous << " mon=" << m.startMonday << " rok=" << m.printRokuyo << " off=" << m.xl
        << ',' << m.xr << ',' << m.y << " col=" << m.color1 << ',' << m.color2;
}

// The block's flags count as set for any value other than zero. The strings are copied into the
// Mirror, so it does not depend on the block's pointers afterwards.
Mirror FromBlock(const TParamList& b) {
    return {b.ThisYear,      Utf8(b.pageLR),     Utf8(b.monJE),      Utf8(b.dayJE),  Utf8(b.fontName),
            b.printCon != 0, b.startMonday != 0, b.printRokuyo != 0, b.pageOffsetXL, b.pageOffsetXR,
            b.pageOffsetY,   b.userColor1,       b.userColor2};
}

// The continuous mark is a parameter because callers take it from the check mark of MMEN, not from
// the settings object. The year comes from the calendar.
Mirror FromSettings(bool continuous) {
    return {calendar.ThisYear,     settings.pageLR,      settings.monJE,
            settings.dayJE,        settings.fontName,    continuous,
            settings.startMonday,  settings.printRokuyo, settings.pageOffsetXL,
            settings.pageOffsetXR, settings.pageOffsetY, settings.userColor1,
            settings.userColor2};
}

// Takes the year from the first day built, not from calendar.ThisYear, so a test can tell a
// rebuilt calendar from one where the number alone was changed. With an empty calendar at(0)
// throws, which fails the test instead of reading past the end.
int YearOfFirstDay() { return daycount::DecodeDate(static_cast<int>(calendar.ARDAYS.at(0).Day)).year; }

// --- Menu tree --------------------------------------------------------------

// The four entries of the design, then the menu of the window's own options.
TEST_F(WindowTest, MenuBarHasTheFourEntriesInOrder) {
    Create();
    const QList<QAction*> bar = form->menuBar()->actions();
    // Must be an ASSERT, since the lines below index the list up to 4 and would read past its end
    // if an entry were missing.
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[4]->text().toStdString(), "表示(&W)");
    EXPECT_EQ(bar[4]->menu()->objectName(), "MMW");
    const char* const captions[] = {"設定(&E)", "プレビュー(&V)", "印刷(&P)", "バージョン(&Z)"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bar[i]->text().toStdString(), captions[i]);
    EXPECT_EQ(bar[0]->menu()->objectName(), "MME");
    // Uses the window's own constants as indexes, so moving a menu without changing PreviewIndex
    // or PrintIndex fails here.
    EXPECT_EQ(bar[TFormMain::PreviewIndex]->menu()->objectName(), "MMV");
    EXPECT_EQ(bar[TFormMain::PrintIndex]->menu()->objectName(), "MMP");
    EXPECT_EQ(bar[3]->menu(), nullptr);   // a command, no drop-down
    EXPECT_EQ(bar[3]->objectName(), "MMN");
}

TEST_F(WindowTest, SettingsMenuItemsCaptionsAndInitialChecks) {
    Create();
    // The last value of an entry is -1 for separators and plain commands, 1 for an item that
    // starts checked and 0 for one that starts unchecked. The marks agree with the defaults L, J
    // and J that the first-run test expects in the block.
    ExpectEntries(form->MME, {{"MMEY", "年(西暦)(&Y)", -1},
                              {"N1", "-", -1},
                              {"MMEL", "左ページ(&L)", 1},
                              {"MMER", "右ページ(&R)", 0},
                              {"MMEN", "連続印刷(&N)", 0},
                              {"MMEA", "A4に2面(&A)", 0},
                              {"MMEW", "両面印刷(&W)", 0},
                              {"N3", "-", -1},
                              {"MMEM", "月名 日本語(&M)", 1},
                              {"MMED", "曜日 日本語(&D)", 1},
                              {"MMEG", "月曜始まり(&G)", 0},
                              {"N4", "-", -1},
                              {"MMEO", "オフセット(&O)", -1},
                              {"MMEF", "フォント(&F)", -1},
                              {"MME6", "六曜表示(&6)", 0},
                              {"MMEC", "罫線カラー(&C)", -1},
                              {"MMEK", "管理表カラー(&K)", -1},
                              {"MMEI", "予定ファイル(&I)…", -1},
                              {"N5", "-", -1},
                              {"MMEH", "祝日・元号 2018年の規則(&H)", 0},
                              {"N6", "-", -1},
                              {"MMEP", "プランナーPDFを書き出す…", -1},
                              {"N2", "-", -1},
                              {"MMEX", "終了(&X)", -1}});
}

TEST_F(WindowTest, PreviewAndPrintMenusListThePageTypesInColumns) {
    Create();
    ExpectEntries(form->MMV, PageTypeEntries('V'));
    ExpectEntries(form->MMP, PageTypeEntries('P'));
}

TEST_F(WindowTest, LibraryItemsGoAfterTheBuiltInOnesEachBlockInAColumnOfItsOwn) {
    Create();
    // Two libraries loaded in order a, b, each inserting after the built-in items.
    const std::pair<const char*, const char*> loads[][2] = {
        {{"a0V", "Year"}, {"a1V", "Week"}},
        {{"b0V", "Month"}, {"b1V", "Day"}},
    };
    for (const auto& library : loads) {
        for (int j = 0; j < 2; ++j) {
            auto* item = new QAction(library[j].second, form.get());
            item->setObjectName(library[j].first);
            // Both libraries insert at the same place, directly after the built-in items, so the
            // one loaded later pushes the earlier one back. With N built-in items, a0V and a1V
            // first take N and N + 1; then b0V and b1V take those places and a0V moves on. That is
            // why the expected list has b before a. The last argument is true for a library's
            // first item, which must then have a column break before it.
            InsertMenuItem(*form->MMV, PageTypeCount + j, item, j == 0);
        }
    }
    std::vector<MenuEntry> expected = PageTypeEntries('V');
    for (MenuEntry entry : std::vector<MenuEntry>{{"|", "", -1},
                                                  {"b0V", "Month", -1},
                                                  {"b1V", "Day", -1},
                                                  {"|", "", -1},
                                                  {"a0V", "Year", -1},
                                                  {"a1V", "Week", -1}})
        expected.push_back(entry);
    ExpectEntries(form->MMV, expected);
}

// --- Window and block before the first showing ------------------------------

TEST_F(WindowTest, ClientAreaFitsThePreviewWithItsMargin) {
    Start();
    const QWidget* client = form->centralWidget();
    // The picture starts at (1, 1), which leaves 23 pixels at the right and at the bottom: 1 + 524
    // + 23 = 548 and 1 + 744 + 23 = 768.
    EXPECT_EQ(client->size(), QSize(548, 768));
    EXPECT_EQ(form->Image1->geometry(), QRect(1, 1, 524, 744));
    EXPECT_EQ(form->PreviewPicture().size(), QSize(524, 744));
    EXPECT_EQ(form->windowTitle().toStdString(), "栞暦");
}

TEST_F(WindowTest, BlockIsEmptyButForTheCanvasUntilShown) {
    Create();
    const TParamList& block = form->pParams->block();
    // Stops the test on a null canvas, which the next two lines would dereference. The size they
    // expect is that of the preview picture.
    ASSERT_NE(block.CP, nullptr);
    EXPECT_EQ(block.CP->GetDeviceCaps(HORZRES), 524);
    EXPECT_EQ(block.CP->GetDeviceCaps(VERTRES), 744);
    const Mirror empty{0, "", "", "", "", false, false, false, 0, 0, 0, 0, 0};
    // This comparison passes for null and for empty strings alike, so the two pointer checks after
    // it are needed to show that nothing has been filled in yet.
    EXPECT_EQ(FromBlock(block), empty);
    EXPECT_EQ(block.pageLR, nullptr);
    EXPECT_EQ(block.fontName, nullptr);
}

// --- Life cycle and the settings file ---------------------------------------

TEST_F(WindowTest, FirstRunShowsNextYearWithDefaultsAndWritesTheFileAtClose) {
    Start();
    const int nextYear = QDate::currentDate().year() + 1;
    EXPECT_EQ(calendar.ThisYear, nextYear);
    EXPECT_EQ(YearOfFirstDay(), nextYear);
    // The second colour, 0x80, is a dark red with red in the lowest byte. The settings file
    // written at close holds the same value in decimal, 128.
    EXPECT_EQ(FromBlock(form->pParams->block()),
              (Mirror{nextYear, "L", "J", "J", "Tahoma", false, false, false, 3, 3, 0, 0, 0x80}));
    // Starting alone must not create the file; it appears once the window has been closed.
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));

    Stop();
    // Closing empties the calendar, so YearOfFirstDay would throw from here until the next start.
    EXPECT_TRUE(calendar.ARDAYS.empty());
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole text is compared, so the order of the keys and the line ends count too. There is
    // no line for the print layout here, although the next test shows that a layout other than the
    // default is kept.
    EXPECT_EQ(file.readAll(),
              "[CONFIG]\nPageLR=L\nContinuous=0\nMonJE=J\nDayJE=J\nFontName=Tahoma\n"
              "PageOffsetXL=3\nPageOffsetXR=3\nPageOffsetY=0\nPrintRokuyo=0\nUserColor1=0\n"
              "UserColor2=128\nStartMonday=0\n[CALENDAR]\nRules=current\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, SettingsChosenInOneRunAreThereInTheNext) {
    Start();
    // Starting from the defaults, one trigger moves each of these settings to its other value: L
    // to R, J to E, and the unchecked items to checked.
    for (const char* name : {"MMER", "MMEN", "MMEM", "MMED", "MMEG", "MME6", "MMEA", "MMEW"})
        Action(name)->trigger();
    calendar.ThisYear = 2050;   // the year is never kept
    Stop();

    // The settings object outlives the window. Without wiping these fields the second run could
    // find the old values still in memory, and the test would pass even if the file were not read.
    settings.pageLR = settings.monJE = settings.dayJE = "";
    settings.printLayout = {};
    Start();
    EXPECT_EQ(calendar.ThisYear, QDate::currentDate().year() + 1);
    EXPECT_FALSE(form->MMEL->isChecked());
    for (const char* name : {"MMER", "MMEN", "MMEG", "MME6", "MMEA", "MMEW"})
        EXPECT_TRUE(Action(name)->isChecked()) << name;
    EXPECT_EQ(settings.printLayout, (PrintLayout{true, true}));
    // Puts the layout back to its default once it has been checked, since settings is shared and
    // does not go away with the window.
    settings.printLayout = {};
    for (const char* name : {"MMEM", "MMED"}) EXPECT_FALSE(Action(name)->isChecked()) << name;
    EXPECT_EQ(FromBlock(form->pParams->block()),
              (Mirror{calendar.ThisYear, "R", "E", "E", "Tahoma", true, true, true, 3, 3, 0, 0, 0x80}));
}

// Under the current law 23 December is no holiday from 2019 on; under the
// rules of 2018 it is the Emperor's Birthday in every year.
TEST_F(WindowTest, CalendarRulesRebuildTheCalendarAndAreThereInTheNextRun) {
    const auto december23 = [] {
        // The index is the distance in days from 1 January: 356 in a common year, 357 in a leap
        // year. This holds while the calendar starts in January. The lambda returns a copy of the
        // day, so the result survives a rebuild.
        return calendar.ARDAYS.at(daycount::EncodeDate(calendar.ThisYear, 12, 23) -
                                  daycount::EncodeDate(calendar.ThisYear, 1, 1));
    };
    Start();
    // The expectations below hold from 2019 on; in an earlier year 23 December would be a holiday
    // under both sets of rules.
    ASSERT_GE(calendar.ThisYear, 2019);
    EXPECT_FALSE(form->MMEH->isChecked());
    EXPECT_FALSE(december23().IsHoliday);
    const TParamList before = form->pParams->block();

    Action("MMEH")->trigger();
    EXPECT_TRUE(form->MMEH->isChecked());
    EXPECT_EQ(december23().Holiday, "天皇誕生日");
    EXPECT_EQ(FromBlock(form->pParams->block()), FromBlock(before));   // the block has no such field
    Stop();

    // Sets the shared variable back by hand, so that Fixed2018 after the next start can only have
    // come from the settings file.
    calendarRules = CalendarRules::Current;
    Start();
    EXPECT_TRUE(form->MMEH->isChecked());
    EXPECT_EQ(calendarRules, CalendarRules::Fixed2018);
    EXPECT_EQ(december23().Holiday, "天皇誕生日");

    // A second trigger has to rebuild the calendar in the other direction as well, not merely
    // clear the check mark.
    Action("MMEH")->trigger();
    EXPECT_FALSE(december23().IsHoliday);
    EXPECT_EQ(calendarRules, CalendarRules::Current);
}

TEST_F(WindowTest, ValuesOutOfRangeInTheFileAreUsedAsTheyAre) {
    // QFile does not create missing folders, so the folder has to be there before the file can be
    // opened for writing.
    ASSERT_TRUE(QDir().mkpath(SettingsFolderPath()));
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // X is neither page side, and 50 lies beyond the 20 that the offset dialog allows. Both must
    // reach the block unaltered, while the menu shows X as the right page. The lower-case e leaves
    // the Japanese month names unchecked.
    file.write("[CONFIG]\nPageLR=X\nMonJE=e\nPageOffsetXL=50\n");
    // Closing flushes the text to disk; the window reads the file while starting.
    file.close();
    Start();
    EXPECT_FALSE(form->MMEL->isChecked());
    EXPECT_TRUE(form->MMER->isChecked());
    EXPECT_FALSE(form->MMEM->isChecked());
    EXPECT_EQ(Utf8(form->pParams->block().pageLR), "X");
    EXPECT_EQ(form->pParams->block().pageOffsetXL, 50);
}

TEST_F(WindowTest, AFolderThatCannotBeMadeIsReportedAndTheProgramStillEnds) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A plain file under the folder's name makes creating the folder fail whatever rights the user
    // running the test has, which removing write permission would not do for root.
    QFile blocker(config + "/KAZEMORI");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("a file where the folder should be");
    blocker.close();

    Start();
    Action("MMEX")->trigger();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "abort");
    EXPECT_EQ(boxes[0].text, "<" + QDir::toNativeSeparators(config + "/KAZEMORI/") +
                                 "> が作成できませんでした。\n設定は保存されません。");
    // The rest of the closing work must still be done after the failed save, here emptying the
    // calendar.
    EXPECT_TRUE(calendar.ARDAYS.empty());
}

TEST_F(WindowTest, ASettingsFileTooLargeIsToldOnceAndLeftAsItIs) {
    ASSERT_TRUE(QDir().mkpath(SettingsFolderPath()));
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two lines in front take 18 bytes, so the file exceeds the limit by 18 whatever
    // MaxSettingsFileSize is. PageLR=R stands at the very beginning, so a reader that used the
    // part within the limit would show the right page and fail the check on MMEL.
    const QByteArray huge = "[CONFIG]\nPageLR=R\n" + QByteArray(MaxSettingsFileSize, ';');
    file.write(huge);
    file.close();

    Start();
    EXPECT_TRUE(form->MMEL->isChecked()) << "the defaults, not the file's side";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "error");
    EXPECT_TRUE(boxes[0].text.startsWith("<" + QDir::toNativeSeparators(SettingsFilePath()) + ">"))
        << boxes[0].text.toStdString();
    // Changes a setting, so that a save at closing would have something new to write. The bytes
    // compared below show that none took place.
    Action("MMER")->trigger();
    Stop();
    EXPECT_EQ(boxes.size(), 1u) << "nothing more at closing";
    QFile kept(SettingsFilePath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE instead of with EXPECT_EQ, which would print both of the huge
    // contents on failure.
    EXPECT_TRUE(kept.readAll() == huge) << "the file is not replaced";
}

// A settings file that cannot be written is named, not its folder.
TEST_F(WindowTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    struct Case {
        const char* name;
        std::function<void()> make;
        bool fullDisk;
    };
    // Both cases leave the settings folder itself in order, so the failure comes from writing the
    // file. The dangling link points into a folder that does not exist, which means that opening
    // it for writing cannot create its target.
    const Case cases[] = {
        {"dangling link",
         [] { QFile::link(SettingsFolderPath() + "missing/settings.ini", SettingsFilePath()); }, false},
#ifdef RLIMIT_FSIZE
        {"full disk", [] {}, true},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has run SetUp once for the whole test; calling it again here gives each case
        // a fresh start instead of the state left by the case before.
        SetUp();
        ASSERT_TRUE(QDir().mkpath(SettingsFolderPath()));
        c.make();
        boxes.clear();
        Start();
        {
#ifdef RLIMIT_FSIZE
            // The limit is set up just before the window closes and ends with the inner block. The
            // start before it and the checks after it, including any test output, run without it.
            std::optional<FullDisk> full;
            if (c.fullDisk) full.emplace(16);
#endif
            Stop();
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, "abort");
        const QString text = boxes[0].text;
        EXPECT_TRUE(text.startsWith("<" + QDir::toNativeSeparators(SettingsFilePath()) +
                                    "> に書き込めませんでした。\n"))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n設定は保存されません。")) << text.toStdString();
        // Two line breaks make three lines: the file, the reason and the consequence. The reason
        // is not compared word for word, as the checks above cover the first and last lines.
        EXPECT_EQ(text.count('\n'), 2) << "a line with the reason between";
    }
}

// --- Settings commands keep the block equal to the settings -----------------

void Close(QDialog& dialog) { dialog.close(); }

// The steps share one window and run in order, each starting from what the previous ones left
// behind. Moving or removing a step can change the final values and the preset colour checked in
// "MMEK chosen".
TEST_F(WindowTest, BlockFollowsEverySettingsCommand) {
    Start();
    struct Step {
        const char* item;
        std::function<void(WindowTest&)> run;
    };
    // The returned function keeps a copy of the pointer, which stays valid because the names
    // passed in are string literals.
    const auto toggle = [](const char* name) { return [name](WindowTest& t) { t.Action(name)->trigger(); }; };
    const Step steps[] = {
        {"MMER", toggle("MMER")},
        {"MMEL", toggle("MMEL")},
        {"MMEN", toggle("MMEN")},
        {"MMEM", toggle("MMEM")},
        {"MMED", toggle("MMED")},
        {"MMEG", toggle("MMEG")},
        {"MME6", toggle("MME6")},
        {"MMEO typed",
         [](WindowTest& t) {
             // The first function triggers the command that opens the dialog; the second answers
             // the dialog while it is open. The other dialog steps follow the same pattern.
             AnswerModal<TFormOffset>([&] { t.Action("MMEO")->trigger(); },
                                      [](TFormOffset& d) {
                                          d.SpinEditOffsetXL->setValue(-5);
                                          d.SpinEditOffsetXR->setValue(12);
                                          d.SpinEditOffsetY->setValue(20);
                                          d.ButtonOK->click();
                                      });
         }},
        {"MMEO closed",
         [](WindowTest& t) {
             AnswerModal<TFormOffset>([&] { t.Action("MMEO")->trigger(); },
                                      [](TFormOffset& d) {
                                          // The 1 typed here is given up by closing, so the final
                                          // values must still have -5 from the step before.
                                          d.SpinEditOffsetXL->setValue(1);
                                          d.close();
                                      });
         }},
        {"MMEF chosen",
         [](WindowTest& t) {
             AnswerModal<TypefaceDialog>([&] { t.Action("MMEF")->trigger(); },
                                         [](TypefaceDialog& d) {
                                             d.ComboTypeface->setCurrentFont(QFont("IPAexGothic"));
                                             d.accept();
                                         });
         }},
        {"MMEF cancelled",
         [](WindowTest& t) {
             AnswerModal<TypefaceDialog>([&] { t.Action("MMEF")->trigger(); },
                                         [](TypefaceDialog& d) {
                                             d.ComboTypeface->setCurrentFont(QFont("DejaVu Serif"));
                                             d.reject();
                                         });
         }},
        {"MMEC chosen",
         [](WindowTest& t) {
             AnswerModal<QColorDialog>([&] { t.Action("MMEC")->trigger(); },
                                       [](QColorDialog& d) {
                                           // A TColor has red in its lowest byte, so the parts
                                           // 0x11, 0x22 and 0x33 are stored as 0x332211, the value
                                           // expected at the end.
                                           d.setCurrentColor(QColor(0x11, 0x22, 0x33));
                                           d.accept();
                                       });
         }},
        {"MMEK cancelled",
         [](WindowTest& t) {
             AnswerModal<QColorDialog>([&] { t.Action("MMEK")->trigger(); },
                                       [](QColorDialog& d) {
                                           d.setCurrentColor(QColor(0x44, 0x55, 0x66));
                                           d.reject();
                                       });
         }},
        {"MMEK chosen",
         [](WindowTest& t) {
             AnswerModal<QColorDialog>([&] { t.Action("MMEK")->trigger(); },
                                       [](QColorDialog& d) {
                                           // This step comes after the cancelled one on purpose:
                                           // finding 0x80, 0, 0 here also proves that the colour
                                           // picked and then rejected was not stored.
                                           EXPECT_EQ(d.currentColor(),
                                                     QColor(0x80, 0, 0));   // preset to the setting
                                           d.setCurrentColor(QColor(0x44, 0x55, 0x66));
                                           d.accept();
                                       });
         }},
        {"MMEY closed",
         [](WindowTest& t) { AnswerModal<TFormYear>([&] { t.Action("MMEY")->trigger(); }, Close); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        step.run(*this);
        // Both sides are read from the running program, so this shows that they agree after the
        // step but not that the value is right. The literal values compared after the loop cover
        // that.
        EXPECT_EQ(FromBlock(form->pParams->block()), FromSettings(form->MMEN->isChecked()));
    }
    // What the steps left behind.
    EXPECT_EQ(FromSettings(form->MMEN->isChecked()),
              (Mirror{calendar.ThisYear, "L", "E", "E", "IPAexGothic", true, true, true, -5, 12, 20, 0x332211,
                      0x665544}));
}

// The font command offers the typeface alone, and OK without choosing
// another keeps the stored one, whether this system has it or not.
TEST_F(WindowTest, TheFontDialogKeepsTheTypefaceUnlessAnotherIsChosen) {
    Start();
    for (const char* stored : {"Tahoma", "IPAexGothic", "NoSuchTypeface", "ＭＳ ゴシック"}) {
        SCOPED_TRACE(stored);
        // Assigned directly, without a command, so the block does not follow yet. The check on the
        // block below shows that OK brings it into line even when no other typeface was picked.
        settings.fontName = stored;
        AnswerModal<TypefaceDialog>([&] { Action("MMEF")->trigger(); },
                                    [](TypefaceDialog& d) {
                                        // A QFontComboBox is a QComboBox as well, so the typeface
                                        // list itself is the one match allowed.
                                        EXPECT_EQ(d.findChildren<QComboBox*>().size(), 1);
                                        EXPECT_TRUE(d.findChildren<QCheckBox*>().isEmpty());
                                        EXPECT_TRUE(d.findChildren<QSpinBox*>().isEmpty());
                                        // An editable combo box has a QLineEdit as its child, so
                                        // this also requires that the list take no typed names.
                                        EXPECT_TRUE(d.findChildren<QLineEdit*>().isEmpty());
                                        d.accept();
                                    });
        EXPECT_EQ(settings.fontName, stored);
        EXPECT_EQ(Utf8(form->pParams->block().fontName), stored);
    }
    // The counterpart to the loop: keeping a name this system may lack must not stop a real choice
    // from replacing it.
    settings.fontName = "NoSuchTypeface";
    AnswerModal<TypefaceDialog>([&] { Action("MMEF")->trigger(); },
                                [](TypefaceDialog& d) {
                                    d.ComboTypeface->setCurrentFont(QFont("DejaVu Serif"));
                                    d.accept();
                                });
    EXPECT_EQ(settings.fontName, "DejaVu Serif");
}

TEST_F(WindowTest, TogglingMonthNamesTwiceGivesJapaneseAgain) {
    Start();
    form->MMEM->trigger();
    EXPECT_EQ(settings.monJE, "E");
    EXPECT_FALSE(form->MMEM->isChecked());
    form->MMEM->trigger();
    EXPECT_EQ(settings.monJE, "J");
    EXPECT_TRUE(form->MMEM->isChecked());
}

TEST_F(WindowTest, LeftAndRightPageAreExclusive) {
    Start();
    // The second round triggers an item that is already checked. A plain checkable action would
    // switch itself off then; here the side has to stay chosen.
    for (int round = 0; round < 2; ++round) {
        form->MMER->trigger();
        EXPECT_EQ(settings.pageLR, "R");
        EXPECT_FALSE(form->MMEL->isChecked());
        EXPECT_TRUE(form->MMER->isChecked());
    }
    form->MMEL->trigger();
    form->MMEL->trigger();
    EXPECT_EQ(settings.pageLR, "L");
    EXPECT_TRUE(form->MMEL->isChecked());
    EXPECT_FALSE(form->MMER->isChecked());
}

// --- The year and offset dialogs --------------------------------------------

TEST_F(WindowTest, YearDialogClosedWithItsCloseBoxStillRebuildsTheCalendar) {
    Start();
    // With the calendar still holding the days of the year from the start, a rebuild becomes
    // visible as a change of its first day. The ASSERT makes sure that the two years really differ
    // beforehand.
    calendar.ThisYear = 2030;   // changed without rebuilding
    ASSERT_NE(YearOfFirstDay(), 2030);
    AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                           [](TFormYear& d) {
                               EXPECT_EQ(d.SpinEditYear->value(), 2030);
                               // Closing must drop 2044 and yet rebuild for 2030, the year already
                               // in the calendar object.
                               d.SpinEditYear->setValue(2044);   // not confirmed
                               d.close();
                           });
    EXPECT_EQ(calendar.ThisYear, 2030);
    EXPECT_EQ(YearOfFirstDay(), 2030);
    EXPECT_EQ(form->pParams->block().ThisYear, 2030);
}

TEST_F(WindowTest, YearDialogConfirmedSetsYearCalendarAndBlock) {
    Start();
    AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                           [](TFormYear& d) {
                               d.SpinEditYear->setValue(2031);
                               d.ButtonOK->click();
                           });
    EXPECT_EQ(calendar.ThisYear, 2031);
    EXPECT_EQ(YearOfFirstDay(), 2031);
    EXPECT_EQ(form->pParams->block().ThisYear, 2031);
}

// The start month beside the year: kept in the settings, the calendar built
// from it; after January the last year is 2098.
TEST_F(WindowTest, YearDialogSetsTheStartMonth) {
    Start();
    struct Case {
        int year;
        int month;
        int builtYear;
    };
    // October 2099 is brought back to 2098, so the first day becomes 1 October 2098, while January
    // 2099 stays as it is. The January case has to come last: the dialog opened after the loop
    // expects month 1, and the shared settings are left with that value.
    for (const Case c : {Case{2031, 4, 2031}, Case{2099, 10, 2098}, Case{2099, 1, 2099}}) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
        AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                               [&](TFormYear& d) {
                                   d.SpinEditYear->setValue(c.year);
                                   d.SpinEditStartMonth->setValue(c.month);
                                   d.ButtonOK->click();
                               });
        EXPECT_EQ(settings.startMonth, c.month);
        EXPECT_EQ(calendar.ThisYear, c.builtYear);
        EXPECT_EQ(calendar.ARDAYS.front().Day, daycount::EncodeDate(c.builtYear, c.month, 1));
        EXPECT_EQ(form->pParams->block().ThisYear, c.builtYear);
        // The start month is read from pParams itself, whereas the year in the line above is a
        // field of the block.
        EXPECT_EQ(form->pParams->StartMonth(), c.month);
    }
    // Shown again, the dialog offers the start month chosen.
    AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                           [](TFormYear& d) {
                               EXPECT_EQ(d.SpinEditStartMonth->value(), 1);
                               d.close();
                           });
}

// Types `text` over the field's contents and presses Enter.
void TypeAndEnter(SpinEdit* field, const char* text) {
    field->setFocus();
    field->selectAll();
    // Deleting first matters for an empty text: keyClicks would then type nothing, and the old
    // contents would remain in the field.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromUtf8(text));
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(WindowTest, TypedYearsAreBroughtIntoRangeWhenConfirmedWithEnter) {
    Start();
    // Values past either end go to the nearest limit, 2000 or 2099, and an empty field counts as
    // the lower one. 2061 lies within the range and passes unchanged. The last text is too large
    // for a 32-bit integer and must still end at 2099, not wrap round or be taken as empty.
    const std::pair<const char*, int> cases[] = {
        {"2150", 2099}, {"", 2000}, {"1999", 2000}, {"2061", 2061}, {"99999999999999", 2099}};
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                               [&](TFormYear& d) { TypeAndEnter(d.SpinEditYear, typed); });
        // The one press of Enter both corrects the number and confirms the dialog, so it has to be
        // closed by now.
        EXPECT_FALSE(year->isVisible());
        EXPECT_EQ(calendar.ThisYear, expected);
        EXPECT_EQ(form->pParams->block().ThisYear, expected);
    }
}

TEST_F(WindowTest, TypedOffsetsAreBroughtIntoRange) {
    Start();
    AnswerModal<TFormOffset>([&] { form->MMEO->trigger(); },
                             [](TFormOffset& d) {
                                 EXPECT_EQ(d.SpinEditOffsetXL->value(), 3);   // shows the current offsets
                                 EXPECT_EQ(d.SpinEditOffsetY->value(), 0);
                                 TypeAndEnter(d.SpinEditOffsetY, "-35");
                             });
    EXPECT_EQ(settings.pageOffsetY, -20);
    AnswerModal<TFormOffset>([&] { form->MMEO->trigger(); },
                             [](TFormOffset& d) {
                                 d.SpinEditOffsetXL->setFocus();
                                 d.SpinEditOffsetXL->selectAll();
                                 // No Enter follows here, unlike in TypeAndEnter: 35 has to be
                                 // corrected to 20 by the time OK is clicked. The right-hand field
                                 // is left empty and takes the lower limit, -20, not zero.
                                 QTest::keyClicks(d.SpinEditOffsetXL, "35");
                                 d.SpinEditOffsetXR->setFocus();
                                 d.SpinEditOffsetXR->selectAll();
                                 QTest::keyClick(d.SpinEditOffsetXR, Qt::Key_Delete);
                                 d.ButtonOK->click();
                             });
    EXPECT_EQ(settings.pageOffsetXL, 20);
    EXPECT_EQ(settings.pageOffsetXR, -20);
    // The vertical offset was not touched in this second dialog and keeps the -20 from the first.
    EXPECT_EQ(settings.pageOffsetY, -20);
    EXPECT_EQ(form->pParams->block().pageOffsetXR, -20);
}

TEST_F(WindowTest, CalibrationSheetIsPrintedWithTheTypedOffsetsWhichStayUnsavedUntilOk) {
    Start();
    // The dialog changes the shared settings for a moment while the sheet prints, so the values
    // from before are kept here to compare with at the end.
    const int savedXL = settings.pageOffsetXL;
    const int savedXR = settings.pageOffsetXR;
    const int savedY = settings.pageOffsetY;
    std::vector<std::array<int, 3>> printedWith;
    AnswerModal<TFormOffset>(
        [&] { form->MMEO->trigger(); },
        [&](TFormOffset& d) {
            // Replaces the dialog's printing, so no printer is needed, and records the settings as
            // they are at the moment of the call. The typed 4, -6 and 2 must be in place then and
            // be gone again after closing without OK.
            d.printCalibration = [&](QWidget*) {
                printedWith.push_back({settings.pageOffsetXL, settings.pageOffsetXR, settings.pageOffsetY});
            };
            EXPECT_TRUE(d.LabelCalibration->text().startsWith(QStringLiteral("印刷した目盛りで")));
            // The whole text fits its place, above the button.
            const QRect place = d.LabelCalibration->geometry();
            // For wrapped text the height needed depends on the width, so it is asked for at the
            // label's real width.
            EXPECT_LE(d.LabelCalibration->heightForWidth(place.width()), place.height());
            EXPECT_LE(place.bottom(), d.ButtonCalibration->geometry().top());
            EXPECT_LE(d.ButtonCalibration->geometry().bottom(), d.height());
            d.SpinEditOffsetXL->setValue(4);
            d.SpinEditOffsetXR->setValue(-6);
            d.SpinEditOffsetY->setValue(2);
            d.ButtonCalibration->click();
            EXPECT_TRUE(d.isVisible());   // the dialog stays for the measured values
            d.close();
        });
    ASSERT_EQ(printedWith.size(), 1u);
    EXPECT_EQ(printedWith[0], (std::array<int, 3>{4, -6, 2}));
    EXPECT_EQ(settings.pageOffsetXL, savedXL);
    EXPECT_EQ(settings.pageOffsetXR, savedXR);
    EXPECT_EQ(settings.pageOffsetY, savedY);
}

TEST_F(WindowTest, DialogLabelsShowTheirWholeText) {
    Create();
    // The rectangles are the designed places and serve as lower limits: the left edge must match
    // exactly, while the top, width and height may grow where the text in the font used needs
    // more.
    const std::pair<QLabel*, QRect> labels[] = {
        // clang-format off
        {year->Label1, {24, 24, 48, 13}},     {offset->Label1, {24, 24, 123, 13}},
        {offset->Label3, {24, 52, 123, 13}},  {offset->Label2, {24, 80, 78, 13}},
        // clang-format on
    };
    for (const auto& [label, designed] : labels) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->x(), designed.x());
        EXPECT_GE(label->y(), designed.y()) << "rows move down only where they need more room";
        EXPECT_GE(label->width(), std::max(designed.width(), label->sizeHint().width()));
        EXPECT_GE(label->height(), std::max(designed.height(), label->sizeHint().height()));
    }
}

// --- Preview, print and version ---------------------------------------------

std::vector<int> previewed;
// These two lists live outside the tests because RecordPreview is a plain function with no fixture
// to write to. They keep their contents from one test to the next, so a test that counts entries
// has to clear them first.
std::vector<bool> busyDuring;

// Qt returns null when no override cursor is set, which counts as not busy.
bool Busy() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

void RecordPreview(int pageType, Canvas& canvas) {
    previewed.push_back(pageType);
    busyDuring.push_back(Busy());
    canvas.Brush.Color = 0x0000FF;
    // The right and bottom edges are not filled, so page type 5 paints pixels 0 to 4 and (4, 0) is
    // the outermost red one in the top row. A square left by a smaller page type does not reach
    // that pixel, so finding it red shows that this call did the drawing.
    canvas.FillRect({0, 0, pageType, pageType});
    // Thrown after recording and drawing, so a failing page type is still counted in both lists.
    if (pageType == 13) throw std::runtime_error("描画できません");
}

void RecordPreviews(TFormMain& form) { form.SetPreviewRunner(RecordPreview); }

TEST_F(WindowTest, EachPreviewItemRunsItsPageTypeWithTheBusyCursor) {
    Start();
    RecordPreviews(*form);
    previewed.clear();
    busyDuring.clear();
    for (const PageType& page : PageTypes) {
        form->findChild<QAction*>(QStringLiteral("MMV%1").arg(page.number))->trigger();
        ASSERT_FALSE(previewed.empty());
        EXPECT_EQ(previewed.back(), page.number);
        EXPECT_EQ(form->PreviewPicture().pixelColor(page.number - 1, 0), QColor(Qt::red));
    }
    EXPECT_EQ(previewed.size(), PageTypes.size());
    EXPECT_EQ(std::count(busyDuring.begin(), busyDuring.end(), true), PageTypeCount);
    // Restoring has to match setting call by call, since Qt stacks override cursors; one missed
    // restore in the loop would leave a cursor here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, AFailingPreviewIsShownAndTheCursorRestored) {
    Start();
    RecordPreviews(*form);
    // Page type 13 is the one for which RecordPreview throws. The window has to catch the
    // exception and show its text in an error box.
    form->findChild<QAction*>("MMV13")->trigger();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "error");
    EXPECT_EQ(boxes[0].text.toStdString(), "描画できません");
    form->findChild<QAction*>("MMV5")->trigger();   // the program goes on
    EXPECT_EQ(previewed.back(), 5);
}

TEST_F(WindowTest, RealPreviewDrawsOnTheWindowsPicture) {
    Start();
    // A separate copy is needed because the window goes on drawing over its own picture.
    const QImage before = form->PreviewPicture().copy();
    form->findChild<QAction*>("MMV1")->trigger();
    EXPECT_NE(form->PreviewPicture(), before);
    const QImage first = form->PreviewPicture().copy();
    form->findChild<QAction*>("MMV2")->trigger();
    EXPECT_NE(form->PreviewPicture(), first);
    form->findChild<QAction*>("MMV1")->trigger();
    // Drawing page type 1 again after 2 must give the same pixels, so nothing of the other page
    // may be left on the picture.
    EXPECT_EQ(form->PreviewPicture(), first);
    EXPECT_TRUE(boxes.empty());
}

// 予定ファイル: chosen in its dialog, read for the year into the preview,
// one message naming a file with a problem, and cleared again.
TEST_F(WindowTest, TheEventFileIsChosenShownInThePreviewAndCleared) {
    Start();
    const QString thisYear = QString::number(calendar.ThisYear);
    const QString good = SettingsFolderPath() + QStringLiteral("good.ics");
    const QString bad = SettingsFolderPath() + QStringLiteral("bad.ics");
    QDir().mkpath(SettingsFolderPath());
    // ASSERT_TRUE returns from the lambda alone, not from the test. The file is closed when the
    // lambda ends, so its contents are complete before a dialog reads it.
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    // The date is 5 January of the calendar's own year, so the event falls among the days built
    // whatever year the test is run in.
    const QString event = QStringLiteral("BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:") + thisYear +
                          QStringLiteral("0105\r\nSUMMARY:テスト予定\r\nEND:VEVENT\r\n");
    write(good,
          QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + event + QStringLiteral("END:VCALENDAR\r\n"));
    // Holds the same valid event followed by one without DTSTART, so the test can require both a
    // message and the event that could be read.
    write(bad,
          QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + event +
              QStringLiteral("BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:no start\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
    const auto choose = [this](const std::function<void(EventFileDialog&)>& answer) {
        AnswerModal<EventFileDialog>([&] { Action("MMEI")->trigger(); }, answer);
    };
    const auto setPath = [](const QString& path) {
        // Keeps its own copy of the path, because the function is called later, once the dialog is
        // open.
        return [path](EventFileDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("EventFilePath"))->setText(path);
            d.accept();
        };
    };

    // The picture drawn without events is the reference: it must differ once the good file is
    // chosen and match again exactly after clearing.
    form->findChild<QAction*>("MMV4")->trigger();
    const QImage without = form->PreviewPicture().copy();

    choose(setPath(good));
    EXPECT_EQ(settings.eventFile, good.toStdString());
    EXPECT_TRUE(boxes.empty());
    form->findChild<QAction*>("MMV4")->trigger();
    EXPECT_NE(form->PreviewPicture(), without);

    choose(setPath(bad));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(bad)) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("an event without a readable start")))
        << boxes[0].text.toStdString();
    EXPECT_FALSE(printEvents.empty());   // what could be read is printed

    choose([](EventFileDialog& d) {
        // The file with the problem was still accepted, so it is offered again here. The text in
        // the field uses the platform's separators and is converted before the comparison.
        EXPECT_EQ(d.File(), QDir::fromNativeSeparators(
                                d.findChild<QLineEdit*>(QStringLiteral("EventFilePath"))->text()));
        d.findChild<QPushButton*>(QStringLiteral("EventFileClear"))->click();
        d.accept();
    });
    EXPECT_EQ(settings.eventFile, "");
    EXPECT_TRUE(printEvents.empty());
    form->findChild<QAction*>("MMV4")->trigger();
    EXPECT_EQ(form->PreviewPicture(), without);
    // Still the one message about the bad file; clearing the choice must not add another.
    EXPECT_EQ(boxes.size(), 1u);
}

// What the window passed to one print call, and whether the busy cursor was showing at that
// moment.
struct PrintCall {
    int pageType;
    bool continuous;
    bool busy;
};

// Puts a recording function in the place of real printing, so accepting the printer dialog sends
// nothing to a printer. Tests look at calls to see what would have been printed.
class PrintTest : public WindowTest {
protected:
    void Start() {
        // The base start has to come first, since the form must exist before it can be given a
        // runner.
        WindowTest::Start();
        form->SetPrintRunner([this](int pageType, bool continuous, QPrinter&, QWidget*) {
            calls.push_back({pageType, continuous, Busy()});
            // The call is recorded before the exception, so a failing job also appears in calls.
            if (pageType == 7) throw std::runtime_error("プリンタがありません");
        });
    }
    void Print(const char* item, bool accept) {
        // The command waits in the printer dialog, and the answer given there decides whether the
        // runner is reached at all.
        AnswerModal<QPrintDialog>([&] { Action(item)->trigger(); },
                                  [&](QPrintDialog& d) { accept ? d.accept() : d.reject(); });
    }
    std::vector<PrintCall> calls;
};

TEST_F(PrintTest, CancellingThePrinterDialogPrintsNothing) {
    Start();
    Print("MMP4", false);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintTest, AcceptedDialogRunsThePageTypesJobWithTheContinuousMark) {
    Start();
    Print("MMP21", true);
    // Switching the mark between the two jobs shows that it is read when a job is printed: false
    // for the first call, true for the second.
    form->MMEN->trigger();
    Print("MMP3", true);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].pageType, 21);
    EXPECT_FALSE(calls[0].continuous);
    EXPECT_TRUE(calls[0].busy);
    EXPECT_EQ(calls[1].pageType, 3);
    EXPECT_TRUE(calls[1].continuous);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintTest, AFailingJobIsShown) {
    Start();
    Print("MMP7", true);
    // The runner left by an exception, so the cursor must be restored on that path too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "error");
    EXPECT_EQ(boxes[0].text.toStdString(), "プリンタがありません");
}

// Text of 7 and 8 points and a line one pixel wide, 10 mm apart.
void MeasuringSheet(PrintContext& context) {
    SetUpPaper(context);
    PrintSheet(context, "measure", context.settings.pageLR, [](const PageContext& page) {
        Canvas& c = page.canvas;
        const PageGeometry& g = page.geometry;
        c.Font.Size = 7;
        c.TextOut(g.PixX(20), g.PixY(20), "seven");
        c.Font.Size = 8;
        c.TextOut(g.PixX(20), g.PixY(30), "eight");
        c.Pen.Width = 1;
        // The line runs from 20 to 100 mm across, so the column at 60 mm measured later crosses
        // its middle. The two words start at 20 mm and are too short to reach that column.
        c.MoveTo(g.PixX(20), g.PixY(100));
        c.LineTo(g.PixX(100), g.PixY(100));
    });
}

// Height in points of the box pdftotext gives the word.
double WordHeight(const QString& pdf, const std::string& word) {
    const std::string html = CommandOutput("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null");
    const std::size_t at = html.find(">" + word + "</word>");
    if (at == std::string::npos) return -1;
    const std::size_t tag = html.rfind("<word", at);
    const auto number = [&](const char* name) {
        const std::size_t value = html.find(name, tag);
        // A position at or after the word's text belongs to some later tag, and so does "not
        // found", which is the largest value of the type; both give -1000. stod stops by itself at
        // the closing quote.
        return value < at ? std::stod(html.substr(value + std::strlen(name))) : -1000.0;
    };
    return number("yMax=\"") - number("yMin=\"");
}

// The runs of ink down the column `xMm` of the first page, rendered at 600
// dots per inch, in rows.
std::vector<int> InkRuns(const QString& pdf, double xMm) {
    const std::string pgm =
        CommandOutput("pdftoppm -f 1 -l 1 -r 600 -gray -x " + std::to_string(int(xMm / 25.4 * 600)) +
                      " -W 1 " + Quoted(pdf) + " 2>/dev/null");
    int width = 0, height = 0, max = 0, header = 0;
    // %n stores how many characters the header took and does not count as a converted value, so
    // success is 3. Empty output, as when the tool is absent, gives no runs, and the caller's
    // ASSERT on one run then fails.
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &max, &header) != 3) return {};
    std::vector<int> runs;
    bool inRun = false;
    // One whitespace character separates the header from the pixels, hence the + 1.
    for (std::size_t i = header + 1; i < pgm.size(); ++i) {
        // The cast is needed where char is signed: white, 255, would otherwise read as -1 and
        // count as ink. The limit of 250 leaves out pixels that are almost white.
        const bool ink = static_cast<unsigned char>(pgm[i]) < 250;
        // A new run starts at 0 and is counted up by the next line, so the rows white, ink, ink,
        // white, ink give the runs 2 and 1.
        if (ink && !inRun) runs.push_back(0);
        if (ink) ++runs.back();
        inRun = ink;
    }
    return runs;
}

// The window's own printer, printing to a file: sizes and lines come out as
// drawn, not rounded to the 1/96 inch of a screen.
TEST_F(WindowTest, PrintingToAFileDrawsAtThePrintersResolution) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("measure.pdf");
    Start();
    form->SetPrintRunner([](int, bool, QPrinter& printer, QWidget*) {
        // Refuses to go on unless the output is a file, so a mistake in the dialog step cannot put
        // a sheet on a real printer. The exception would appear as a box and fail the check on
        // boxes.
        if (printer.outputFileName().isEmpty()) throw std::runtime_error("not a file");
        AnswerOk answers;
        RunPrintJob(MeasuringSheet, printer, answers, [](int) {});
    });
    // The file chosen in the dialog (which the first print command makes).
    AnswerModal<QPrintDialog>([&] { Action("MMP1")->trigger(); },
                              [&](QPrintDialog& d) {
                                  d.printer()->setOutputFileName(pdf);
                                  d.done(QDialog::Accepted);
                              });
    // boxes[0] is evaluated only when the assertion fails, and then the list has at least one
    // entry.
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const double seven = WordHeight(pdf, "seven");
    const double eight = WordHeight(pdf, "eight");
    ASSERT_GT(seven, 0);
    // Compares the ratio, not the heights, because the box of a word depends on the font used. The
    // true ratio is 8 / 7, about 1.143, with 1 percent allowed. Rounded to screen pixels at 96
    // dpi, 7 points become 9 and 8 points 11, a ratio of 1.222, which fails.
    EXPECT_NEAR(eight / seven, 8.0 / 7.0, 0.01 * 8 / 7) << seven << " and " << eight << " points";
    // The line is all the column crosses.  One pixel of 1/96 inch would be
    // 0.26 mm, six rows at 600 dpi.
    const std::vector<int> runs = InkRuns(pdf, 60);
    ASSERT_EQ(runs.size(), 1u);
    // Two rows rather than one are allowed, because a thin line may straddle a row boundary when
    // the page is rendered.
    EXPECT_LE(runs[0], 2);
}

TEST_F(WindowTest, VersionBoxTellsNameAndVersion) {
    Start();
    // MMN sits directly on the menu bar without a drop-down, so triggering it opens the box at
    // once.
    form->MMN->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "information");
    EXPECT_EQ(boxes[0].text.toStdString(), "栞暦 (Shiorigo)\nv.0.51 2016/09, 2017/06");
}

}   // namespace
