// Page-type libraries in the main window: loaded when it is first shown,
// their items in the preview and print menus, clicks that call them with
// the block, the failures shown to the user, the example library's preview
// on the window and its printing through the printer dialog.
#include <QDate>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>

#include "MenuEntries.h"
#include "PluginFolder.h"
#include "PreviewImage.h"
#include "PrintSettings.h"
#include "SpinEdit.h"
#include "UnitCalendar.h"
#include "WindowFixture.h"

namespace {

// Fixture for page-type libraries. A test first puts library files into `folder`, then opens the
// window with StartWith, which takes the place of the Start() used by the other window tests
// because the folder has to be named before the form is shown.
class PluginWindowTest : public WindowTest {
protected:
    void StartWith(const QString& pluginFolder) {
        Create();
        // Must stand between Create() and show(): the first show loads the libraries, so a folder
        // set later would come too late for the menus checked in these tests.
        form->SetPluginFolder(pluginFolder);
        form->show();
        QCoreApplication::processEvents();   // the messages of the start-up
    }

    // Builds the whole expected menu: the page-type table's entries for 'V' (preview) or 'P'
    // (print), then the library items in the order given.
    std::vector<MenuEntry> BuiltInAnd(char prefix, const std::vector<MenuEntry>& added) {
        std::vector<MenuEntry> entries = PageTypeEntries(prefix);
        entries.insert(entries.end(), added.begin(), added.end());
        return entries;
    }

    // Collects the texts of the boxes shown so far. The kind is checked with EXPECT, so a box of
    // another kind fails the test but its text is still returned.
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const ShownBox& box : boxes) {
            EXPECT_EQ(box.kind, "error");
            texts.push_back(box.text.toStdString());
        }
        return texts;
    }

    PluginFolder folder;
};

// Marks a column break in an expected list; one stands ahead of each library's block.
const MenuEntry Break{"|", "", -1};

// An item's object name is the file's base name, the entry's index in the library and the menu's
// letter: file "a", second entry, print menu gives "a1P".
TEST_F(PluginWindowTest, ALibrarysCommandsFollowTheBuiltInItemsInAColumnOfTheirOwn) {
    folder.Add("fixture_year_week", "a");
    StartWith(folder.Path());
    EXPECT_TRUE(boxes.empty());
    ExpectEntries(form->MMV, BuiltInAnd('V', {Break, {"a0V", "Year", -1}, {"a1V", "Week", -1}}));
    ExpectEntries(form->MMP, BuiltInAnd('P', {Break, {"a0P", "Year", -1}, {"a1P", "Week", -1}}));
    // Column breaks not counted, one item per row of the page-type table,
    // whatever its length, then the library's: the first right after the
    // item of the table's last row.
    for (QMenu* menu : {form->MMV, form->MMP}) {
        const QChar kind = menu == form->MMV ? 'V' : 'P';
        QList<QAction*> items;
        for (QAction* action : menu->actions())
            if (!IsColumnBreak(action)) items << action;
        // The fixture adds two commands, Year and Week. ASSERT is needed here because the items
        // are indexed up to PageTypeCount + 1 below.
        ASSERT_EQ(items.size(), PageTypeCount + 2);
        EXPECT_EQ(items[PageTypeCount - 1]->objectName(),
                  QStringLiteral("MM%1%2").arg(kind).arg(PageTypes.back().number));
        EXPECT_EQ(items[PageTypeCount]->objectName(), QStringLiteral("a0%1").arg(kind));
        EXPECT_EQ(items[PageTypeCount + 1]->objectName(), QStringLiteral("a1%1").arg(kind));
    }
}

// The files are added b first and a second, yet b's block is expected on top. So a is loaded
// before b whatever the order of creation, and a later library goes in ahead of the earlier ones,
// still behind the built-in items.
TEST_F(PluginWindowTest, TheLibraryLoadedLastComesFirst) {
    folder.Add("fixture_year_week", "b");
    folder.Add("fixture_quoted", "a");
    StartWith(folder.Path());
    ExpectEntries(form->MMV, BuiltInAnd('V', {Break,
                                              {"b0V", "Year", -1},
                                              {"b1V", "Week", -1},
                                              Break,
                                              {"a0V", "Year plan", -1},
                                              {"a1V", "Week", -1}}));
    ExpectEntries(form->MMP, BuiltInAnd('P', {Break,
                                              {"b0P", "Year", -1},
                                              {"b1P", "Week", -1},
                                              Break,
                                              {"a0P", "Year plan", -1},
                                              {"a1P", "Week", -1}}));
}

TEST_F(PluginWindowTest, AClickCallsTheEntryPointWithTheBlockAndTheItemOnly) {
    folder.Add("fixture_year_week", "a");
    StartWith(folder.Path());
    // Index 0 is the year and 1 the week; V leads to a Prev entry and P to a Print entry. No two
    // clicks share an entry, so a record left by the click before cannot satisfy the check.
    const std::pair<const char*, const char*> clicks[] = {
        {"a1V", "PrevWeek"}, {"a0V", "PrevYear"}, {"a1P", "PrintWeek"}, {"a0P", "PrintYear"}};
    for (const auto& [item, entry] : clicks) {
        SCOPED_TRACE(item);
        // A deep copy, so that anything drawn into the window's picture by the click cannot change
        // the image compared afterwards.
        const QImage before = form->PreviewPicture().copy();
        Action(item)->trigger();
        const FixtureCall& call = folder.State("a");
        EXPECT_STREQ(call.entry, entry);
        EXPECT_EQ(call.block, form->pParams->get());
        EXPECT_EQ(call.sender, Action(item));
        // No printer dialog, no picture of its own: the library does all.
        EXPECT_EQ(form->PreviewPicture(), before);
    }
    EXPECT_TRUE(boxes.empty());
    // Qt returns null only when no override cursor is set, so a wait cursor left behind by a click
    // would show here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The same loaded library is clicked before and after the dialog. The second call must see 2031
// without a reload, as the year is read when the item is clicked.
TEST_F(PluginWindowTest, ALibraryReadsTheYearChosenInTheYearDialog) {
    folder.Add("fixture_year_week", "a");
    StartWith(folder.Path());
    Action("a0V")->trigger();
    EXPECT_EQ(folder.State("a").year, calendar.ThisYear);
    AnswerModal<TFormYear>([&] { form->MMEY->trigger(); },
                           [](TFormYear& d) {
                               // The value goes in before the click on OK, which ends the dialog
                               // with the year it then holds.
                               d.SpinEditYear->setValue(2031);
                               d.ButtonOK->click();
                           });
    Action("a0V")->trigger();
    EXPECT_EQ(folder.State("a").year, 2031);
}

TEST_F(PluginWindowTest, AnItemWhoseEntryTheLibraryLacksDoesNothing) {
    folder.Add("fixture_missing_entry", "m");
    StartWith(folder.Path());
    Action("m1V")->trigger();
    // Still null: no other entry was called in place of the missing one. The print item of the
    // same index then works, so one missing entry disables just its own item.
    EXPECT_EQ(folder.State("m").entry, nullptr);
    EXPECT_TRUE(boxes.empty());
    Action("m1P")->trigger();
    EXPECT_STREQ(folder.State("m").entry, "PrintWeek");
}

TEST_F(PluginWindowTest, TooFewEntryNamesStopTheLoadingWithAMessageAndTheProgramGoesOn) {
    folder.Add("fixture_year_week", "a");
    folder.Add("fixture_too_few", "b");
    folder.Add("fixture_year_week", "c");
    StartWith(folder.Path());
    // ASSERT rather than EXPECT, since boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "error");
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(folder.File("b"))))
        << boxes[0].text.toStdString();
    // a's block, then what b made before it stopped; c was never loaded.
    ExpectEntries(
        form->MMV,
        BuiltInAnd('V', {Break, {"b0V", "Year", -1}, Break, {"a0V", "Year", -1}, {"a1V", "Week", -1}}));
    ExpectEntries(
        form->MMP,
        BuiltInAnd('P', {Break, {"b0P", "Year", -1}, Break, {"a0P", "Year", -1}, {"a1P", "Week", -1}}));
    // The half-loaded library stays usable: the item it made before the failure still reaches its
    // entry. A built-in preview is tried as well, and the count of one afterwards shows that
    // neither click raised another box.
    Action("b0V")->trigger();
    EXPECT_STREQ(folder.State("b").entry, "PrevYear");
    Action("MMV1")->trigger();
    EXPECT_EQ(boxes.size(), 1u);
}

// Unlike a library with too few entry names, a file that is no library, or one without the
// exports, does not end the loading. "good" sorts after both "bare" and "broken", so its items
// prove that loading went on past them.
TEST_F(PluginWindowTest, FilesThatCannotBeUsedAreNamedInOneMessageAndSkipped) {
    folder.AddText("broken");
    folder.Add("fixture_no_exports", "bare");
    folder.Add("fixture_year_week", "good");
    StartWith(folder.Path());
    const std::vector<std::string> errors = ErrorTexts();
    ASSERT_EQ(errors.size(), 1u);
    for (const char* name : {"broken", "bare"})
        EXPECT_NE(errors[0].find(QDir::toNativeSeparators(folder.File(name)).toStdString()),
                  std::string::npos)
            << errors[0];
    ExpectEntries(form->MMV, BuiltInAnd('V', {Break, {"good0V", "Year", -1}, {"good1V", "Week", -1}}));
}

TEST_F(PluginWindowTest, AnEntryPointThatThrowsIsShownAndTheProgramGoesOn) {
    folder.Add("fixture_throwing", "t");
    folder.Add("fixture_year_week", "y");
    StartWith(folder.Path());
    Action("t0V")->trigger();
    // Comparing the whole list demands exactly one box with exactly this text.
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"描けませんでした"});
    Action("y0V")->trigger();
    EXPECT_STREQ(folder.State("y").entry, "PrevYear");
}

TEST_F(PluginWindowTest, LibrariesStayLoadedForTheRunAndAreUnloadedWhenTheWindowGoes) {
    folder.Add("fixture_year_week", "a");
    folder.Add("fixture_year_week", "b");
    StartWith(folder.Path());
    // The list is in loading order, a before b, the reverse of the blocks in the menu.
    EXPECT_EQ(form->hDLLs.Files(), (QStringList{folder.File("a"), folder.File("b")}));
    // Closing the form must not unload anything; the libraries are expected gone only after
    // Stop().
    form->close();
    EXPECT_TRUE(QLibrary(folder.File("a")).isLoaded());
    Stop();
    EXPECT_FALSE(QLibrary(folder.File("a")).isLoaded());
    EXPECT_FALSE(QLibrary(folder.File("b")).isLoaded());
}

// --- The example library ------------------------------------------------------

// The window's picture as the screen shows it.
QImage Shown(const TFormMain& form) {
    // Both sides of a comparison are brought to RGB32, because QImage treats pictures of different
    // formats as unequal even when they look the same.
    return form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PluginWindowTest, TheExampleYearAtAGlanceAppearsInTheWindow) {
    StartWith(QStringLiteral(PROGRAM_DIR));
    // The text after << is evaluated only on failure, so boxes[0] is read only when there is a
    // box.
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ExpectEntries(form->MMV, BuiltInAnd('V', {Break,
                                              {"calendars0V", "年間カレンダー", -1},
                                              {"calendars1V", "ドット方眼", -1},
                                              {"calendars2V", "月間予定", -1}}));
    // A built-in page is drawn first, so the library's picture has to replace one already on the
    // window.
    Action("MMV1")->trigger();
    Action("calendars0V")->trigger();
    EXPECT_TRUE(boxes.empty());
    const QImage shown = Shown(*form);
    ASSERT_EQ(shown.size(), QSize(524, 744));
    EXPECT_EQ(shown, form->PreviewPicture().convertToFormat(QImage::Format_RGB32));
    // With the default 3 mm offset the January column runs from pixel 38 to
    // 73; day rows are 6 mm high from 16 mm on: the cells of Sundays and of
    // the holidays are tinted: 元日, and its substitute on the 2nd when it
    // falls on a Sunday (成人の日 comes on the 8th at the earliest).
    const bool newYearOnSunday = QDate(calendar.ThisYear, 1, 1).dayOfWeek() == 7;
    // Seven days in a row hold exactly one Sunday. In 2023 January 1 is a Sunday, so days 1 and 2
    // are tinted; in 2024 it is a Monday, so days 1 and 7 are.
    for (int dayOfMonth = 1; dayOfMonth <= 7; ++dayOfMonth) {
        const bool tinted = QDate(calendar.ThisYear, 1, dayOfMonth).dayOfWeek() == 7 || dayOfMonth == 1 ||
                            (dayOfMonth == 2 && newYearOnSunday);
        // The middle of the day's row, from millimetres to pixels on a page 210 mm and 744 pixels
        // high: day 1 gives 19 mm and pixel 67, day 7 gives 55 mm and pixel 194.
        const int y = static_cast<int>((16 + 6 * (dayOfMonth - 1) + 3) * 744 / 210.0);
        SCOPED_TRACE(dayOfMonth);
        EXPECT_EQ(shown.pixelColor(68, y), tinted ? QColor(0xFF, 0xEE, 0xEE) : QColor(Qt::white));
    }
}

TEST_F(PluginWindowTest, TheExamplePrintsThroughThePrinterDialog) {
    StartWith(QStringLiteral(PROGRAM_DIR));
    QTemporaryDir out;
    const QString pdf = out.filePath("dots.pdf");
    // A rejected dialog counts as a choice, not a failure: no error box may follow.
    AnswerModal<QPrintDialog>([&] { Action("calendars1P")->trigger(); }, [](QPrintDialog& d) { d.reject(); });
    EXPECT_TRUE(boxes.empty());
    // Printed to a file: PDF output chosen, the file name typed into the dialog.
    form->PrintDialog1->printer()->setOutputFileName(pdf);
    AnswerModal<QPrintDialog>([&] { Action("calendars1P")->trigger(); },
                              [&](QPrintDialog& d) {
                                  // The field is found by the object name it has inside Qt's own
                                  // dialog, so this step depends on Qt's naming.
                                  auto* file = d.findChild<QLineEdit*>("filename");
                                  ASSERT_NE(file, nullptr);
                                  file->setText(pdf);
                                  d.accept();
                              });
    EXPECT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with these five characters, so a file that is empty or of another kind
    // fails here.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The library prints on the dialog's own printer object, so the title and page size it set can
    // still be read after the job.
    const QPrinter& printer = *form->PrintDialog1->printer();
    EXPECT_EQ(printer.docName(), QStringLiteral("ドット方眼_%1_L").arg(calendar.ThisYear));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
}

}   // namespace
