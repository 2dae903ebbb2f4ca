// The print commands: the page type's job on the printer chosen in the
// printer dialog, its confirmations in message boxes.
#include "PrintCommands.h"

#include <stdexcept>

#include <QEventLoop>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "BlankCanvas.h"
#include "PageFrame.h"
#include "PageTypes.h"
#include "PrintJobs.h"
#include "PrintMessages.h"
#include "PrintSettings.h"
#include "Prompter.h"
#include "QtPrintRun.h"

namespace {

QString BoxText(const std::string& text) {
    QString box = QString::fromStdString(text);
    box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return box;
}

// Confirmations with OK and Cancel (Escape and the close box answer Cancel)
// and information boxes with OK, over the main window.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QWidget* parent) : parent_(parent) {}

    bool Confirm(const std::string& text) override {
        const auto answer = QMessageBox::question(parent_, QStringLiteral("確認"), BoxText(text),
                                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        return answer == QMessageBox::Ok;
    }

    void Inform(const std::string& text) override {
        QMessageBox::information(parent_, QStringLiteral("情報"), BoxText(text));
    }

private:
    QWidget* parent_;
};

// A printer that keeps nothing: for running a job only to count.
class NoPrinter : public Printer {
public:
    void SetA5Portrait() override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    Canvas& PageCanvas() override { return blank_; }

private:
    BlankCanvas blank_;
};

class CountingPrompter : public Prompter {
public:
    bool Confirm(const std::string&) override {
        ++count;
        return true;
    }
    void Inform(const std::string&) override {}
    int count = 0;
};

// The side a confirmation names: the side word before its verb.
std::string SideInText(const std::string& text) {
    for (const char* side : {"L", "R"}) {
        const std::string word = SideWord(side);
        if (text.find(word + std::string(PrintVerb)) != std::string::npos ||
            text.find(word + std::string(ContinuousPrintVerb)) != std::string::npos ||
            text.find(word + std::string(TwoSidedPrintVerb)) != std::string::npos)
            return side;
    }
    return {};
}

}   // namespace

int CountConfirmations(PrintJob job) {
    NoPrinter printer;
    CountingPrompter counter;
    PrintContext context{printer, counter, [](int) {}, settings, calendar, printEvents};
    job(context);
    return counter.count;
}

GuidedPrompter::GuidedPrompter(QWidget* parent, int confirmations)
    : parent_(parent), confirmations_(confirmations) {}

std::string GuidedPrompter::GuidedText(const std::string& text, int number, const std::string& side) const {
    std::string guided = std::to_string(number) + "/" + std::to_string(confirmations_) + "  " + text;
    guided += std::string(CRLF) + std::string(CRLF);
    // A right page is the front of a leaf, the left page after it its back.
    if (side == "L" && printedSide_ == "R")
        guided +=
            "右ページを印刷した用紙を裏返して入れて下さい。綴じ穴の側が右に来るように左右に"
            "返し、右ページの面を、白紙を入れるときに印刷される面と反対に向けます。";
    else
        guided += "新しい用紙を入れて下さい。";
    return guided;
}

bool GuidedPrompter::Confirm(const std::string& text) {
    const std::string side = SideInText(text);
    // A question of the printer's (a sheet it would cut), not one of the
    // job's sheets: asked as it is.
    if (side.empty()) return MessageBoxPrompter(parent_).Confirm(text);
    ++asked_;
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), BoxText(GuidedText(text, asked_, side)),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Ok);
    QPushButton* stop = box.addButton(QString::fromUtf8(StopText), QMessageBox::DestructiveRole);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == stop) throw PrintStopped{};
    const bool ok = box.clickedButton() == box.button(QMessageBox::Ok);
    printedSide_ = ok ? side : std::string();
    return ok;
}

void GuidedPrompter::Inform(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("情報"), BoxText(text));
}

void PauseResponsively(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void RunPrintCommand(int pageType, bool continuous, QPrinter& printer, QWidget* parent, bool guided) {
    // Two sheets on A4 print the runs, where the page type has them.
    const PrintJob job = FindPrintJob(pageType, continuous || settings.printLayout.a4TwoUp);
    if (!job) throw std::logic_error("no page type " + std::to_string(pageType));
    if (!guided) {
        MessageBoxPrompter prompter(parent);
        RunPrintJob(job, printer, prompter, SleepMilliseconds);
        return;
    }
    GuidedPrompter prompter(parent, CountConfirmations(job));
    try {
        RunPrintJob(job, printer, prompter, PauseResponsively);
    } catch (const PrintStopped&) {
        // Stopped by the user: what was sent stays sent, nothing more to say.
    }
}

void RunCalibrationPrint(QPrinter& printer, QWidget* parent) {
    MessageBoxPrompter prompter(parent);
    RunPrintJob(PrintCalibration, printer, prompter, SleepMilliseconds);
}
