// Guiding print confirmations: progress, fresh paper or the printed sheet
// turned over, a stop for the whole job, a window painted while it waits.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PrintCommands.h"
#include "PrintSettings.h"
#include "Printer.h"
#include "BlankCanvas.h"
#include "Settings.h"
#include "WindowFixture.h"

namespace {

enum class Answer { Ok, Cancel, Stop };

// Answers the guiding boxes in turn as they come up, keeping their texts.
class BoxScript {
public:
    explicit BoxScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOne(); });
        poll_.start();
    }

    std::vector<QString> texts;

private:
    void AnswerOne() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box answered is marked: the next may be made at the same address.
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        texts.push_back(box->text());
        const std::size_t i = texts.size() - 1;
        // Past the script the job is stopped, so that nothing hangs.
        const Answer chosen = i < answers_.size() ? answers_[i] : Answer::Stop;
        QAbstractButton* button = nullptr;
        if (chosen == Answer::Ok) button = box->button(QMessageBox::Ok);
        if (chosen == Answer::Cancel) button = box->button(QMessageBox::Cancel);
        if (chosen == Answer::Stop) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == GuidedPrompter::StopText) button = b;
        }
        // The job's own box has no stop: Cancel it.
        if (button == nullptr) button = box->button(QMessageBox::Cancel);
        ASSERT_NE(button, nullptr);
        button->click();
    }

    std::vector<Answer> answers_;
    QTimer poll_;
};

class CountingPrinter : public Printer {
public:
    void SetA5Portrait() override {}
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override { documents.push_back(title_); }
    void NewPage() override {}
    void EndDoc() override {}
    Canvas& PageCanvas() override { return blank_; }
    std::vector<std::string> documents;

private:
    std::string title_;
    BlankCanvas blank_;
};

constexpr const char* Fresh = "新しい用紙を入れて下さい。";
constexpr const char* TurnOver = "右ページを印刷した用紙を裏返して";

// The month-a-page job from the left side: January left (fresh paper),
// February right (fresh), March left on February's back; the stop in the
// third box ends the job with two documents printed.
TEST_F(WindowTest, GuidingConfirmationsTellProgressAndPaperAndStopTheWholeJob) {
    Start();
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::vector<const char*> paper;   // per box
        std::size_t printed;
    };
    const Case cases[] = {
        {"OK, OK, stop", {Answer::Ok, Answer::Ok, Answer::Stop}, {Fresh, Fresh, TurnOver}, 2},
        {"right page skipped", {Answer::Ok, Answer::Cancel, Answer::Stop}, {Fresh, Fresh, Fresh}, 1},
        {"stop at once", {Answer::Stop}, {Fresh}, 0},
    };
    EXPECT_EQ(CountConfirmations(Print004a), 12);
    EXPECT_EQ(CountConfirmations(Print003a), 24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxScript script(c.answers);
        CountingPrinter printer;
        GuidedPrompter prompter(form.get(), CountConfirmations(Print004a));
        PrintContext context{printer, prompter, [](int) {}, settings, calendar, printEvents};
        EXPECT_THROW(Print004a(context), PrintStopped);
        EXPECT_EQ(printer.documents.size(), c.printed);
        ASSERT_EQ(script.texts.size(), c.paper.size());
        for (std::size_t i = 0; i < c.paper.size(); ++i) {
            SCOPED_TRACE(i);
            const QString progress = QString::number(i + 1) + "/12  ";
            EXPECT_TRUE(script.texts[i].startsWith(progress)) << script.texts[i].toStdString();
            EXPECT_TRUE(script.texts[i].contains(QString::number(i + 1) + "月を")) << "the job's own text";
            EXPECT_TRUE(script.texts[i].contains(c.paper[i])) << script.texts[i].toStdString();
        }
    }
}

// A question that names no side (the printer's own) is asked as it is and
// does not count as a step of the job.
TEST_F(WindowTest, AQuestionOfThePrintersIsNoStepOfTheJob) {
    Start();
    BoxScript script({Answer::Ok, Answer::Stop});
    GuidedPrompter prompter(form.get(), 12);
    EXPECT_TRUE(prompter.Confirm("この用紙では端が切れます。印刷しますか"));
    EXPECT_THROW(prompter.Confirm("1月を左ページに印刷します\r\n用紙を用意して下さい"), PrintStopped);
    ASSERT_EQ(script.texts.size(), 2u);
    EXPECT_EQ(script.texts[0].toStdString(), "この用紙では端が切れます。印刷しますか");
    EXPECT_TRUE(script.texts[1].startsWith("1/12  ")) << script.texts[1].toStdString();
}

// Through the print command: the stop ends the job quietly and the
// document printed before it stays.
TEST_F(WindowTest, AStoppedJobKeepsTheDocumentsAlreadySent) {
    QTemporaryDir dir;
    Start();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("months.pdf"));
    BoxScript script({Answer::Ok, Answer::Stop});
    RunPrintCommand(4, false, printer, form.get(), true);
    EXPECT_EQ(script.texts.size(), 2u);
    const QStringList written = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(written.size(), 1) << written.join(' ').toStdString();
}

// The print command guides only with the option chosen.
TEST_F(WindowTest, ThePrintCommandGuidesWithTheOptionChosen) {
    QTemporaryDir dir;
    Start();
    for (const bool guided : {false, true}) {
        SCOPED_TRACE(guided);
        if (guided) Action("MMWG")->trigger();
        BoxScript script({Answer::Cancel, Answer::Stop});
        AnswerModal<QPrintDialog>([&] { Action("MMP13")->trigger(); },
                                  [&](QPrintDialog& d) {
                                      d.printer()->setOutputFileName(dir.filePath("half-years.pdf"));
                                      d.done(QDialog::Accepted);
                                  });
        ASSERT_EQ(script.texts.size(), 2u);
        EXPECT_EQ(script.texts[0].startsWith("1/2  "), guided) << script.texts[0].toStdString();
    }
    EXPECT_TRUE(boxes.empty());
}

// The window's timers and painting go on while a guided job pauses.
TEST_F(WindowTest, TheGuidedPauseKeepsTheWindowGoing) {
    Start();
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    PauseResponsively(200);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 190);
}

}   // namespace
