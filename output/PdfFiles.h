// Print jobs written as PDF files without a printer: every document of a
// job, or one sheet of it, as the job would print it, A5 portrait sheets
// without margins (PdfPrinter).  Each file replaces an old one of its name
// only once it is whole, and a job's files replace the job's earlier files
// only once they are all whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "PrintJobs.h"

class DocumentFiles;

struct JobFileOptions {
    // Receives the number of sheets printed, if given.
    int* sheets = nullptr;
    // Jobs whose files the job's files take the place of (the other job of
    // the same page type): their earlier files go too.
    std::vector<PrintJob> replacing;
    // Called as each sheet begins and before the files are put in place;
    // it may throw to stop the job, which then leaves no trace.
    std::function<void()> checkpoint;
};

// Every document `job` would print, as PDF files in `folder` named after
// their titles (DocumentFileNames); every confirmation is answered OK and
// nothing pauses.  The documents are delivered as one set: they replace
// the files of their names, and the files of the job's earlier runs that
// the set has no document for are removed (files of the job's own names
// only: IsDocumentFileOf), all together once every document is written;
// when anything fails (FileError naming the file, or the job's own error)
// the folder stays exactly as it was.  Holding folders that killed runs
// left in `folder` are removed first.  Returns the files delivered, in the
// order printed.
QStringList WriteJobDocuments(PrintJob job, const QString& folder, const JobFileOptions& options = {});

// What a job's sheets are drawn from, owned by the caller and only read
// while the job runs: jobs given the same inputs can run on several
// threads at once.
struct PrintInputs {
    const PrintSettings& settings;
    const YearCalendar& calendar;
    const EventDays& events;
};

// The documents of a job written into their holding folder, waiting to be
// synced to disk and put in place; dropped unput, they leave no trace.
class StagedJobSet {
public:
    StagedJobSet(std::unique_ptr<DocumentFiles> files, std::vector<std::string> ownTitles, int sheets);
    ~StagedJobSet();
    StagedJobSet(const StagedJobSet&) = delete;
    StagedJobSet& operator=(const StagedJobSet&) = delete;

    // The files written and their holding folder, for SyncToDisk.
    QStringList Written() const;
    int Sheets() const { return sheets_; }
    // The folder the documents go to.
    const QString& Folder() const;
    // Puts the set in place as WriteJobDocuments does once its files are
    // written: only once they are on disk (SyncToDisk on Written()).
    // Returns the files delivered, in the order printed.  The folder's new
    // names are left for the caller to sync (SyncToDisk on Folder()) before
    // it reports the set: several sets are synced in one go.
    QStringList Deliver();

private:
    std::unique_ptr<DocumentFiles> files_;
    std::vector<std::string> ownTitles_;
    int sheets_ = 0;
};

// What WriteJobDocuments does up to putting the set in place, drawn from
// `inputs` instead of the program's settings, calendar and events: safe to
// run for jobs of different folders on several threads at once.  The
// files are written unsynced, one after the other on the calling thread;
// FileError or the job's own error as WriteJobDocuments throws them.
// `options.sheets` is left alone (StagedJobSet::Sheets()).  `holding`, when
// given, is the holding folder in `folder` to write into, made beforehand
// (and the leftovers of killed runs removed before it was made).
std::unique_ptr<StagedJobSet> StageJobDocuments(PrintJob job, const QString& folder,
                                                const JobFileOptions& options, const PrintInputs& inputs,
                                                std::unique_ptr<DocumentFiles> holding = nullptr);

// The titles of the documents `job` prints, in order, without drawing
// anything.
std::vector<std::string> JobDocumentTitles(PrintJob job);

// The sheets `job` prints, run through without drawing anything; the job's
// own error passes on.
int JobSheets(PrintJob job, const PrintInputs& inputs);

// Sheet `sheet` (from 1) of what `job` prints, as a one-page PDF file
// titled as the sheet was.  Returns the number of sheets the job printed;
// no file is written when that is fewer than `sheet`, nor when the job
// fails.  A file that cannot be written throws FileError and leaves an old
// file of that name as it was.  A file in the place of `file` (also a
// symbolic link) is replaced, never written through.  `checkpoint`, if
// given, is called before the file is put in place.
int WriteSheetPdf(PrintJob job, int sheet, const QString& file, const std::function<void()>& checkpoint = {});
