// Drives the real main window offscreen: message boxes recorded instead of
// shown, modal dialogs answered from a timer, settings in a temporary folder
// (XDG_CONFIG_HOME is set by the test program's main).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "UnitMain.h"
#include "UnitOffset.h"
#include "UnitYear.h"

struct ShownBox {
    std::string kind;   // "information", "error" or "abort"
    QString text;
};

class RecordedBoxes : public MessageBoxes {
public:
    explicit RecordedBoxes(std::vector<ShownBox>& shown) : shown_(shown) {}
    void Information(QWidget*, const QString& text) override { shown_.push_back({"information", text}); }
    void Error(QWidget*, const QString& text) override { shown_.push_back({"error", text}); }
    void Abort(QWidget*, const QString& text) override { shown_.push_back({"abort", text}); }

private:
    std::vector<ShownBox>& shown_;
};

// Runs `open`, which shows a modal dialog, and answers the dialog with
// `answer` once it is up.  A dialog that is not answered within a few
// seconds is closed and the test fails, so nothing hangs.
template <class Dialog>
void AnswerModal(const std::function<void()>& open, const std::function<void(Dialog&)>& answer) {
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || answered) return;
        answered = true;
        answer(*dialog);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    poll.start();
    deadline.start(5000);
    open();
    EXPECT_TRUE(answered) << "the expected dialog did not come up";
}

class WindowTest : public ::testing::Test {
public:
    void SetUp() override {
        QDir(SettingsFolderPath()).removeRecursively();
        QFile::remove(SettingsFolderPath().chopped(1));   // a file in the folder's place
    }

    void TearDown() override {
        if (form) Stop();
    }

    // Creates the window and the two dialogs as the program does, without showing.
    void Create() {
        form = std::make_unique<TFormMain>();
        form->SetMessageBoxes(std::make_unique<RecordedBoxes>(boxes));
        year = std::make_unique<TFormYear>(form.get());
        offset = std::make_unique<TFormOffset>(form.get());
        FormYear = year.get();
        FormOffset = offset.get();
    }

    // Shows the window; what start-up has to tell comes once it stands.
    void Start() {
        Create();
        form->show();
        QCoreApplication::processEvents();
    }

    void Stop() {
        form->close();
        FormYear = nullptr;
        FormOffset = nullptr;
        offset.reset();
        year.reset();
        form.reset();
    }

    QAction* Action(const char* name) const {
        QAction* action = form->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    static QString SettingsFolderPath() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/KAZEMORI/");
    }
    static QString SettingsFilePath() { return SettingsFolderPath() + QStringLiteral("test_window.ini"); }

    std::unique_ptr<TFormMain> form;
    std::unique_ptr<TFormYear> year;
    std::unique_ptr<TFormOffset> offset;
    std::vector<ShownBox> boxes;
};
