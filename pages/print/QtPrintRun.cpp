/*
 * Runs a print job either straight on the printer or into PDF files, depending on whether the
 * QPrinter has an output file name. For files, QtPrinter writes each document through
 * DocumentFiles, and delivery follows once the job has ended or failed. Both ways share RunOn,
 * which wraps printer, prompter and pause into the context the job sees.
 */
#include "QtPrintRun.h"

#include <QFileInfo>
#include <QPrinter>

#include "DocumentFiles.h"
#include "PageFrame.h"
#include "QtPrinter.h"

namespace {

void RunOn(QtPrinter& printer, PrintJob job, Prompter& prompter,
           const std::function<void(int)>& pause) {
    PrintContext context{printer, prompter, pause};
    job(context);
}

// Runs the job with its documents going to `files`; delivers them also when
// the job fails part way.
QStringList RunIntoFiles(PrintJob job, QPrinter& printer, DocumentFiles& files,
                         Prompter& prompter, const std::function<void(int)>& pause) {
    try {
        // Lives inside the try block so that its destructor, which drops a document still open,
        // runs before either call of Deliver.
        QtPrinter qtPrinter(printer, &files);
        RunOn(qtPrinter, job, prompter, pause);
    } catch (...) {
        // Documents finished before the error still reach their targets; the job's own error then
        // goes on to the caller.
        files.Deliver();
        throw;
    }
    return files.Deliver();
}

}  // namespace

std::string SavedDocumentsText(int count, const QString& folder) {
    return std::to_string(count) + "件の文書をそれぞれのファイルに保存しました" +
           std::string(CRLF) + "保存先: " + folder.toStdString();
}

void RunPrintJob(PrintJob job, QPrinter& printer, Prompter& prompter,
                 const std::function<void(int)>& pause) {
    const QString chosen = printer.outputFileName();
    if (chosen.isEmpty()) {
        QtPrinter qtPrinter(printer);
        RunOn(qtPrinter, job, prompter, pause);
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
