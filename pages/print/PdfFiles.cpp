/*
 * A job runs on a PDF printer wrapped in a counter or a picker, and its documents reach their
 * final names only through Deliver().
 */
#include "PdfFiles.h"

#include <QFileInfo>

#include "AnswerOk.h"
#include "DocumentFiles.h"
#include "PdfJobPrinter.h"
#include "PdfPrinter.h"
#include "SheetCounter.h"
#include "SheetPicker.h"

QStringList WriteJobDocuments(PrintJob job, const QString& folder, int* sheets) {
    DocumentFiles files(folder);
    AnswerOk answers;
    PdfJobPrinter pdf(files);
    try {
        SheetCounter counter(pdf);
        PrintContext context{counter, answers, [](int) {}};
        job(context);
        // Set before Finish(), so the caller has the count even when finishing fails.
        if (sheets) *sheets = counter.Sheets();
        pdf.Finish();
    } catch (...) {
        // The documents the job finished before it failed are kept.
        try {
            pdf.Finish();
        } catch (...) {
        }
        files.Deliver();
        // Passes on the first error; one from the second Finish() is dropped.
        throw;
    }
    return files.Deliver();
}

int WriteSheetPdf(PrintJob job, int sheet, const QString& file) {
    const QFileInfo info(file);
    DocumentFiles files(info.absolutePath(), info.absoluteFilePath());
    int seen = 0;
    {
        // Destroyed at the end of the block, before Deliver() moves the file; an error in the job
        // skips Deliver() altogether.
        PdfPrinter pdf(files);
        SheetPicker picker(pdf, sheet);
        AnswerOk answers;
        PrintContext context{picker, answers, [](int) {}};
        job(context);
        seen = picker.SheetsSeen();
    }
    files.Deliver();
    return seen;
}
