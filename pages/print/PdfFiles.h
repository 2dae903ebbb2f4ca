// Print jobs written as PDF files without a printer: every document of a
// job, or one sheet of it, as the job would print it, A5 portrait sheets
// without margins (PdfPrinter).  Each file replaces an old one of its name
// only once it is whole.
#pragma once

#include <QString>
#include <QStringList>

#include "PrintJobs.h"

// Every document `job` would print, as PDF files in `folder` named after
// their titles; every confirmation is answered OK and nothing pauses.  The
// number of sheets printed goes to `sheets` if given.  A document that
// cannot be written throws FileError after the documents already written
// have been delivered.
QStringList WriteJobDocuments(PrintJob job, const QString& folder, int* sheets = nullptr);

// Sheet `sheet` (from 1) of what `job` prints, as a one-page PDF file
// titled as the sheet was.  Returns the number of sheets the job printed;
// no file is written when that is fewer than `sheet`, nor when the job
// fails.  A file that cannot be written throws FileError and leaves an old
// file of that name as it was.
int WriteSheetPdf(PrintJob job, int sheet, const QString& file);
