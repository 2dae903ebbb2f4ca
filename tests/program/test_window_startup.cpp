// The window as a new user meets it: messages at start-up, a first save into
// a home without a configuration folder, dialogs whose labels show whole,
// Qt's own dialogs in Japanese.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "DialogLook.h"
#include "SpinEdit.h"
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
            windowShownFirst = form->isVisible() && form->windowHandle() &&
                               form->windowHandle()->isVisible();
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

}  // namespace
