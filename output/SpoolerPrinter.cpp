/*
 * Draws each print document into a temporary PDF and hands it to the spooler once it ends. Title
 * and paper must be set before BeginDoc, which opens the file with them; the sides are read only
 * in EndDoc, which finishes, submits and deletes the file. RunSpoolJob drives this printer through
 * a margin guard.
 */
#include "SpoolerPrinter.h"

#include <algorithm>
#include <stdexcept>

#include <QFile>

#include "PdfDocument.h"
#include "PdfPrinter.h"
#include "PrintSettings.h"
#include "Spooler.h"
#include "TwoUpPrinter.h"

// The base class is built first, so the message copies both strings before they are moved into the
// members.
PrintRefused::PrintRefused(std::string printerName, std::string why)
    : std::runtime_error("プリンター「" + printerName + "」が印刷を受け付けませんでした。\n" + why),
      printer(std::move(printerName)),
      reason(std::move(why)) {}

SpoolerPrinter::SpoolerPrinter(Spooler& spooler) : spooler_(spooler) {
    if (!folder_.isValid())
        throw std::runtime_error("印刷の一時ファイルを作れませんでした: " +
                                 folder_.errorString().toStdString());
}

// Defined here because the unique_ptr needs the complete PdfDocument to delete it.
SpoolerPrinter::~SpoolerPrinter() = default;

void SpoolerPrinter::BeginDoc() {
    if (document_) throw std::logic_error("a print document is already open");
    const QString file = folder_.filePath(QString::number(++documents_) + ".pdf");
    document_ = std::make_unique<PdfDocument>(file, file, PdfPrinter::PageLayout(paper_),
                                              PdfPrinter::Resolution, QString::fromStdString(title_));
}

void SpoolerPrinter::NewPage() {
    if (!document_) throw std::runtime_error("新しいページを始められませんでした");
    document_->NewPage();
}

void SpoolerPrinter::EndDoc() {
    if (!document_) throw std::logic_error("no print document is open");
    // Emptying the member first leaves no document open if End or Submit throws.
    const std::unique_ptr<PdfDocument> document = std::move(document_);
    document->End();
    const QString file = folder_.filePath(QString::number(documents_) + ".pdf");
    spooler_.Submit(file, title_, {paper_, sides_});
    // Skipped when Submit throws; the file then goes with the temporary folder.
    QFile::remove(file);
}

Canvas& SpoolerPrinter::PageCanvas() {
    if (!document_) throw std::logic_error("no print document is open");
    return document_->PageCanvas();
}

void RunSpoolJob(PrintJob job, Spooler& spooler, Prompter& prompter, const std::function<void(int)>& pause) {
    SpoolerPrinter printer(spooler);
    PaperMargins margins = spooler.A5Margins();
    if (settings.printLayout.a4TwoUp) {
        // The print system may turn the landscape page either way onto the
        // paper: every edge keeps the larger margin it could meet.
        const double across = std::max(margins.top, margins.bottom);
        const double along = std::max(margins.left, margins.right);
        // Left, top, right, bottom: 3, 4, 5, 6 give across 6 and along 5, so 6, 5, 6, 5.
        margins = {across, along, across, along};
    }
    MarginGuard guard(printer, prompter, margins);
    PrintContext context{guard, prompter, pause, settings, calendar, printEvents};
    try {
        RunInPrintLayout(job, context);
    } catch (const PrintCancelled&) {
        // The user chose not to print a sheet the printer would cut.
    }
}
