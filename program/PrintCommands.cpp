// The print commands: the page type's job on the printer chosen in the
// printer dialog, its confirmations in message boxes.
#include "PrintCommands.h"

#include <stdexcept>

#include <QMessageBox>
#include <QPrinter>

#include "PageTypes.h"
#include "PrintJobs.h"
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
                                                  QMessageBox::Ok | QMessageBox::Cancel,
                                                  QMessageBox::Ok);
        return answer == QMessageBox::Ok;
    }

    void Inform(const std::string& text) override {
        QMessageBox::information(parent_, QStringLiteral("情報"), BoxText(text));
    }

private:
    QWidget* parent_;
};

}  // namespace

bool HasPrintJob(int pageType) {
    return FindPrintJob(pageType, false) != nullptr;
}

void RunPrintCommand(int pageType, bool continuous, QPrinter& printer, QWidget* parent) {
    const PrintJob job = FindPrintJob(pageType, continuous);
    if (!job) throw std::logic_error("この印刷はまだありません。");
    MessageBoxPrompter prompter(parent);
    RunPrintJob(job, printer, prompter, SleepMilliseconds);
}

void RunCalibrationPrint(QPrinter& printer, QWidget* parent) {
    MessageBoxPrompter prompter(parent);
    RunPrintJob(PrintCalibration, printer, prompter, SleepMilliseconds);
}
