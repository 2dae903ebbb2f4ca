#include "QtPrintRun.h"

#include <QFileInfo>
#include <QPrinter>

#include "CupsSpooler.h"
#include "DocumentFiles.h"
#include "MarginGuard.h"
#include "PageFrame.h"
#include "QtPrinter.h"
#include "SpoolerPrinter.h"
#include "TwoUpPrinter.h"

namespace {

void RunOn(Printer& printer, PrintJob job, Prompter& prompter, const std::function<void(int)>& pause) {
    PrintContext context{printer, prompter, pause, settings, calendar, printEvents};
    RunInPrintLayout(job, context);
}

// What the printer dialog chose besides the printer.
SpoolOptions OptionsOf(const QPrinter& printer) {
    SpoolOptions options;
    options.copies = printer.copyCount();
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: options.sides = "one-sided"; break;
    case QPrinter::DuplexLongSide: options.sides = "two-sided-long-edge"; break;
    case QPrinter::DuplexShortSide: options.sides = "two-sided-short-edge"; break;
    case QPrinter::DuplexAuto: break;
    }
    if (printer.colorMode() == QPrinter::GrayScale) options.colourMode = "monochrome";
    return options;
}

// The print system's queue of the chosen printer, where it has one.
std::unique_ptr<Spooler> SpoolerOf(const QPrinter& printer) {
    if (printer.printerName().isEmpty() || !CupsAvailable()) return nullptr;
    try {
        return OpenCupsSpooler(printer.printerName().toStdString(), OptionsOf(printer));
    } catch (const NoSuchPrinter&) {
        return nullptr;   // a printer of Qt's own: printed through Qt
    }
}

// The edges of the printer's A5 paper it cannot print on, as Qt knows them.
PaperMargins MarginsOf(QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    return {least.left(), least.top(), least.right(), least.bottom()};
}

// Runs the job with its documents going to `files`; delivers them also when
// the job fails part way.
QStringList RunIntoFiles(PrintJob job, QPrinter& printer, DocumentFiles& files, Prompter& prompter,
                         const std::function<void(int)>& pause) {
    try {
        QtPrinter qtPrinter(printer, &files);
        RunOn(qtPrinter, job, prompter, pause);
    } catch (...) {
        files.Deliver();
        throw;
    }
    return files.Deliver();
}

}   // namespace

std::string SavedDocumentsText(int count, const QString& folder) {
    return std::to_string(count) + "件の文書をそれぞれのファイルに保存しました" + std::string(CRLF) +
           "保存先: " + folder.toStdString();
}

void RunPrintJob(PrintJob job, QPrinter& printer, Prompter& prompter, const std::function<void(int)>& pause) {
    const QString chosen = printer.outputFileName();
    if (chosen.isEmpty()) {
        // Through the print system where it takes PDF documents: the
        // printer receives the exported documents.  Otherwise on Qt's
        // printer, the whole page from the paper's corner.
        // Either way the printer is left on A5 portrait paper, as a job leaves it.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Portrait);
        if (const std::unique_ptr<Spooler> spooler = SpoolerOf(printer)) {
            RunSpoolJob(job, *spooler, prompter, pause);
            return;
        }
        QtPrinter qtPrinter(printer);
        MarginGuard guard(qtPrinter, prompter, MarginsOf(printer));
        try {
            RunOn(guard, job, prompter, pause);
        } catch (const PrintCancelled&) {
            // The user chose not to print a sheet the printer would cut.
        }
        return;
    }
    DocumentFiles files(QFileInfo(chosen).absolutePath(), chosen);
    const QStringList written = RunIntoFiles(job, printer, files, prompter, pause);
    printer.setOutputFileName(chosen);
    if (written.size() > 1)
        prompter.Inform(SavedDocumentsText(static_cast<int>(written.size()), files.Folder()));
}

void SetUpPdfPrinter(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
