// Running a print job on a QPrinter: the printer chosen in the printer
// dialog, which may be one that writes a PDF file.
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
void RunPrintJob(PrintJob job, QPrinter& printer, Prompter& prompter, const std::function<void(int)>& pause);

// The text that tells where the documents of a job went.
std::string SavedDocumentsText(int count, const QString& folder);

// The printer writing PDF on A5 portrait paper with no margins, as
// PdfPrinter does without a printer.
void SetUpPdfPrinter(QPrinter& printer);
