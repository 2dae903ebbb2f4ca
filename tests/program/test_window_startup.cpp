// The window as a new user meets it: messages at start-up, a first save into
// a home without a configuration folder, dialogs whose labels show whole,
// Qt's own dialogs in Japanese.
#include <QColorDialog>

#include <algorithm>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include "DialogLook.h"
#include "PreviewImage.h"
#include "PrintSettings.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "SpinEdit.h"
#include "TypefaceDialog.h"
#include "Typefaces.h"
#include "UnitCalendar.h"
#include "WindowFixture.h"

namespace {

// Waits, handling events, until `done` or a few seconds have passed.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) QTest::qWait(10);
    return done();
}

// --- A message at start-up ---------------------------------------------------

// The box comes in front of a window that is already on the screen at its
// full size, and the window keeps that size once the box is answered.
TEST_F(WindowTest, AStartUpMessageComesInFrontOfTheWindowWhichKeepsItsSize) {
    ASSERT_TRUE(QDir().mkpath(SettingsFilePath()));   // a folder where the file should be
    Create();
    form->SetMessageBoxes(std::make_unique<QtMessageBoxes>());
    bool windowShownFirst = false;
    QSize sizeBehindTheBox;
    AnswerModal<QMessageBox>(
        [&] {
            form->show();
            WaitFor([] { return QApplication::activeModalWidget() == nullptr; });
            WaitFor([&] { return !sizeBehindTheBox.isEmpty(); });
        },
        [&](QMessageBox& box) {
            windowShownFirst = form->isVisible() && form->windowHandle() && form->windowHandle()->isVisible();
            sizeBehindTheBox = form->size();
            box.button(QMessageBox::Ok)->click();
        });
    EXPECT_TRUE(windowShownFirst);
    QTest::qWait(50);
    EXPECT_EQ(form->centralWidget()->size(), QSize(548, 768));
    EXPECT_EQ(sizeBehindTheBox, form->size());
    EXPECT_EQ(form->size(), form->sizeHint()) << "the window fits its client area";
    EXPECT_GE(form->height(), 768);
}

// Before any preview the picture is a white page, drawn without a picture
// behind it; once a sheet is previewed the widget shows its picture.
TEST_F(WindowTest, ThePictureIsAWhitePageUntilASheetIsPreviewed) {
    Start();
    QImage white(524, 744, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), white);
    Action("MMV4")->trigger();
    const QImage sheet = form->PreviewPicture().copy();
    ASSERT_NE(sheet, white);
    EXPECT_EQ(form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), sheet);
}

// --- A home without a configuration folder -----------------------------------

// XDG_CONFIG_HOME for the life of the object, as a fresh account has it.
class ConfigHome {
public:
    explicit ConfigHome(const QString& folder) : old_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", old_); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

private:
    QByteArray old_;
};

TEST_F(WindowTest, SettingsAreSavedIntoAHomeWithoutAConfigurationFolder) {
    QTemporaryDir home;
    const QString config = home.filePath(".config");
    ASSERT_FALSE(QFileInfo::exists(config));
    {
        const ConfigHome fresh(config);
        Start();
        Action("MMER")->trigger();
        Stop();
        EXPECT_TRUE(boxes.empty()) << boxes.at(0).text.toStdString();
        Start();
        EXPECT_TRUE(form->MMER->isChecked()) << "the side chosen in the first run";
        Stop();
    }
    EXPECT_TRUE(QFileInfo(config + "/KAZEMORI/test_window.ini").isFile());
}

// --- Dialogs whose labels show whole -------------------------------------------

// With the program's font and with larger ones, every label has the room
// its text needs, and no label, field or button covers another or reaches
// out of the dialog.
TEST_F(WindowTest, DialogControlsShowWholeAndApartWithAnyFontSize) {
    Create();
    for (QDialog* dialog : {static_cast<QDialog*>(year.get()), static_cast<QDialog*>(offset.get())}) {
        for (const int pixels : {0, 11, 16, 24}) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " " + std::to_string(pixels));
            QFont font = FormFont();
            if (pixels > 0) font.setPixelSize(pixels);
            dialog->setFont(font);
            const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            ASSERT_GE(controls.size(), 3);
            for (QWidget* control : controls) {
                SCOPED_TRACE(control->objectName().toStdString());
                EXPECT_TRUE(dialog->rect().contains(control->geometry()));
                if (auto* label = qobject_cast<QLabel*>(control)) {
                    EXPECT_GE(label->width(), label->sizeHint().width());
                    EXPECT_GE(label->height(), label->sizeHint().height());
                }
                for (QWidget* other : controls) {
                    if (other == control) continue;
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
        }
    }
}

// The window starts without preparing the stand-ins for missing typefaces
// (its first frame shows no text in them); a dialog opened before any
// preview still shows the form's typeface as the pages draw it.  Each test
// runs in a process of its own, so each dialog is the first to need them.
bool TahomaInstalled() {
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

TEST_F(WindowTest, SettingsDialogsOpenedBeforeAnyPreviewShowTheFormsTypefaceAsThePagesDrawIt) {
    if (TahomaInstalled()) GTEST_SKIP() << "Tahoma is installed: no stand-in to prepare";
    ProgramWindows windows;
    TFormMain& main = windows.Main();
    main.SetMessageBoxes(std::make_unique<RecordedBoxes>(boxes));
    main.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TahomaInstalled()) << "the start prepared the stand-ins";
    QString yearFace, offsetFace;
    AnswerModal<TFormYear>([&] { main.MMEY->trigger(); },
                           [&](TFormYear& d) {
                               yearFace = QFontInfo(d.font()).family();
                               d.reject();
                           });
    AnswerModal<TFormOffset>([&] { main.MMEO->trigger(); },
                             [&](TFormOffset& d) {
                                 offsetFace = QFontInfo(d.font()).family();
                                 d.reject();
                             });
    // What the same font gives once a page has been drawn.
    PrepareTypefaces();
    const QString drawn = QFontInfo(FormFont()).family();
    EXPECT_EQ(yearFace.toStdString(), drawn.toStdString());
    EXPECT_EQ(offsetFace.toStdString(), drawn.toStdString());
}

TEST_F(WindowTest, TheTypefaceListOpenedBeforeAnyPreviewShowsWhatThePagesDrawWith) {
    if (TahomaInstalled()) GTEST_SKIP() << "Tahoma is installed: no stand-in to prepare";
    settings.fontName = "Tahoma";
    ProgramWindows windows;
    TFormMain& main = windows.Main();
    main.SetMessageBoxes(std::make_unique<RecordedBoxes>(boxes));
    main.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(TahomaInstalled()) << "the start prepared the stand-ins";
    QString listed;
    AnswerModal<TypefaceDialog>([&] { main.MMEF->trigger(); },
                                [&](TypefaceDialog& d) {
                                    listed = d.ComboTypeface->currentFont().family();
                                    d.reject();
                                });
    // What a list made once a page has been drawn shows.
    PrepareTypefaces();
    TypefaceDialog after;
    after.SetTypeface(QStringLiteral("Tahoma"));
    EXPECT_EQ(listed.toStdString(), after.ComboTypeface->currentFont().family().toStdString());
}

// --- Qt's dialogs in Japanese ---------------------------------------------------

TEST_F(WindowTest, QtsOwnButtonsSpeakJapaneseOnceTheTranslationsAreLoaded) {
    const QDialogButtonBox before(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Abort);
    ASSERT_EQ(before.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
    {
        const QtTranslations translations;
        ASSERT_TRUE(translations.Loaded());
        const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Abort);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
        EXPECT_EQ(box.button(QDialogButtonBox::Abort)->text().toStdString(), "中止");
        QColorDialog colours;
        const QList<QPushButton*> buttons = colours.findChildren<QPushButton*>();
        EXPECT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                                [](const QPushButton* b) { return b->text().contains("キャンセル"); }));
    }
    const QDialogButtonBox after(QDialogButtonBox::Cancel);
    EXPECT_EQ(after.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
}

TEST_F(WindowTest, EachColourCommandTitlesTheDialogWithItsColour) {
    Start();
    const std::pair<const char*, const char*> commands[] = {{"MMEC", "罫線の色"}, {"MMEK", "記録用紙の色"}};
    for (const auto& [name, title] : commands) {
        SCOPED_TRACE(name);
        QString shown;
        AnswerModal<QColorDialog>([&] { Action(name)->trigger(); },
                                  [&](QColorDialog& dialog) {
                                      shown = dialog.windowTitle();
                                      dialog.reject();
                                  });
        EXPECT_EQ(shown.toStdString(), title);
    }
}

// --- The windows as the program makes them ----------------------------------------

// The year and offset dialogs come with their first command: each command
// opens its dialog showing the values in use, what is confirmed there is
// used, and a later command opens the same dialog again.
TEST_F(WindowTest, TheProgramsYearAndOffsetCommandsOpenTheirDialogs) {
    ProgramWindows windows;
    TFormMain& main = windows.Main();
    main.SetMessageBoxes(std::make_unique<RecordedBoxes>(boxes));
    main.show();
    QCoreApplication::processEvents();
    const TFormYear* firstYear = nullptr;
    for (const int typed : {2031, 2045}) {
        SCOPED_TRACE(typed);
        const int shown = calendar.ThisYear;
        AnswerModal<TFormYear>([&] { main.MMEY->trigger(); },
                               [&](TFormYear& d) {
                                   EXPECT_EQ(d.SpinEditYear->value(), shown);
                                   if (firstYear == nullptr) firstYear = &d;
                                   EXPECT_EQ(&d, firstYear);
                                   d.SpinEditYear->setValue(typed);
                                   d.ButtonOK->click();
                               });
        EXPECT_EQ(calendar.ThisYear, typed);
        EXPECT_EQ(main.pParams->block().ThisYear, typed);
    }
    for (const int typed : {7, -4}) {
        SCOPED_TRACE(typed);
        const int shown = settings.pageOffsetY;
        AnswerModal<TFormOffset>([&] { main.MMEO->trigger(); },
                                 [&](TFormOffset& d) {
                                     EXPECT_EQ(d.SpinEditOffsetY->value(), shown);
                                     d.SpinEditOffsetY->setValue(typed);
                                     d.ButtonOK->click();
                                 });
        EXPECT_EQ(settings.pageOffsetY, typed);
    }
    main.close();
    EXPECT_TRUE(boxes.empty());
}

}   // namespace
