// Running a print job on a QPrinter: the printer chosen in the printer
// dialog, or PDF files written by the export tool.
#pragma once

#include <functional>
#include <string>

#include <QString>
#include <QStringList>

#include "PrintJobs.h"

class QPrinter;
class Prompter;

// Runs `job` on the printer.  When the printer writes a PDF file, a job of
// one document writes that file; the documents of a job of several go to
// files of their own beside it, named after their titles, and the user is
// told where they went.  Each file replaces an old one only once it is
// whole (FileError otherwise).  Errors of the printer propagate after the
// documents already written have been delivered.
void RunPrintJob(PrintJob job, QPrinter& printer, Prompter& prompter,
                 const std::function<void(int)>& pause);

// The text that tells where the documents of a job went.
std::string SavedDocumentsText(int count, const QString& folder);

// PDF output on A5 portrait paper with no margins at high resolution.
void SetUpPdfPrinter(QPrinter& printer);

// Every document `job` would print, as PDF files in `folder` named after
// their titles; every confirmation is answered OK and nothing pauses.  A
// document that cannot be written throws FileError after the documents
// already written have been delivered.
QStringList WriteJobDocuments(PrintJob job, const QString& folder);

// Sheet `sheet` (from 1) of what `job` prints, as a one-page PDF file
// titled as the sheet was.  Returns the number of sheets the job printed;
// no file is written when that is fewer than `sheet`, nor when the job
// fails.  A file that cannot be written throws FileError and leaves an old
// file of that name as it was.
int WriteSheetPdf(PrintJob job, int sheet, const QString& file);
