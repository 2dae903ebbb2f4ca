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

}  // namespace
