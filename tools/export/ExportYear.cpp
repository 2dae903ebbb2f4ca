// shiorigo-export year --dir DIR [--continuous] [--year Y] [--side L|R]
// [--settings FILE] [setting options]: the whole refill set of a year, the
// print job of every built-in page type that has one, each into a folder
// of its own in DIR named after its menu caption and number
// ("予定表 月_1P_4": the "/" of a caption cannot stand in a file name and
// becomes "_", as in document names).  The sheet-by-sheet job, or the
// continuous one with --continuous or the settings' continuous mark, as
// the print menu would choose.  Each folder receives its page type's files
// as one set (StageJobDocuments); the first that fails, in the order of the
// page types, ends the run: the folders before it complete, the others as
// they were.  Prints the files written, one a line, page type by page
// type, once they are on disk; on standard error one line per page type
// and a summary.
//
// The page types' jobs are drawn and written side by side, one thread a
// core, the page types with the most sheets begun first, each into its own
// holding folder, from a copy of the settings, the calendar and the events.
// Then the whole set is synced to disk at once, put in place page type by
// page type, and the folders synced again: a file is listed only once it
// is on disk under its name.
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

#include "DiskSync.h"
#include "DocumentFiles.h"
#include "DocumentNames.h"
#include "ExportCommand.h"
#include "ExportSession.h"
#include "FilePaths.h"
#include "Interruption.h"
#include "OptionParser.h"
#include "OutputFile.h"
#include "PageTypes.h"
#include "PdfFiles.h"
#include "PrintSettings.h"
#include "SettingOptions.h"
#include "Typefaces.h"

namespace {

struct YearOptions {
    bool continuous = false;
    QString dir;
    SessionOptions session;
    ParsedOptions parsed;
};

constexpr AcceptedOption YearOwnOptions[] = {{"--continuous", false}, {"--dir", true}};

YearOptions ParseYearOptions(Args args) {
    const ParsedOptions parsed = ParseOptions(
        args, OptionList({YearOwnOptions, SessionOptionNames, SettingOptionNames, LayoutOptionNames}));
    YearOptions options;
    options.continuous = parsed.Flag("--continuous");
    if (!parsed.positional.empty())
        throw UsageError("year takes no page type, not '" + Shown(parsed.positional[0]) + "'");
    const auto dir = parsed.Value("--dir");
    if (!dir || dir->empty()) throw UsageError("year needs --dir DIR");
    options.dir = PathOption(*dir);
    options.session = ParseSessionOptions(parsed);
    options.parsed = parsed;
    return options;
}

// The folder of a page type's documents: its caption and number.
QString FolderName(const PageType& type) {
    return QString::fromStdString(FileStem(type.caption) + "_" + std::to_string(type.number));
}

std::string Seconds(qint64 nanoseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(nanoseconds) / 1e9);
    return text;
}

std::string Plural(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// A page type's part of the run.
struct TypeRun {
    const PageType* type = nullptr;
    PrintJob job = nullptr;
    QString folder;
    bool folderWasThere = false;
    std::unique_ptr<DocumentFiles> holding;   // made before the drawing begins
    std::unique_ptr<StagedJobSet> staged;
    int sheets = 0;
    std::exception_ptr failure;
    qint64 nanoseconds = 0;
};

// The sheets `job` prints: a measure of the work of drawing and writing
// them.  A job that fails here counts none; it fails again when it is
// drawn, and is reported then.
int SheetsOf(PrintJob job, const PrintInputs& inputs) {
    try {
        return JobSheets(job, inputs);
    } catch (...) {
        return 0;
    }
}

// The order the runs [0, count) are begun in: the most sheets first, so that
// the largest page types (the weeks of the year, a hundred sheets and more)
// do not start last and leave the other cores idle while they finish.
// Equal ones keep the page types' order.
std::vector<std::size_t> LargestFirst(const std::vector<TypeRun>& runs, std::size_t count,
                                      const PrintInputs& inputs) {
    std::vector<std::size_t> order(count);
    std::vector<int> sheets(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = i;
        sheets[i] = runs[i].failure ? 0 : SheetsOf(runs[i].job, inputs);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sheets[a] > sheets[b]; });
    return order;
}

// Stages the runs [0, count) that have no failure yet on the calling
// thread and up to `threads - 1` others, each taking the next page type in
// `order`.  A page type after one that failed (in the page types' order) is
// left undone if not yet begun; those before it are all staged, so that
// the first failure in the page types' order is the one found.
void StageSideBySide(std::vector<TypeRun>& runs, const std::vector<std::size_t>& order,
                     const PrintInputs& inputs, unsigned threads) {
    const std::size_t count = order.size();
    std::atomic<std::size_t> next = 0, firstFailure = count;
    for (std::size_t i = 0; i < count; ++i)
        if (runs[i].failure) firstFailure = std::min(firstFailure.load(), i);
    const auto work = [&] {
        for (std::size_t k = next++; k < count; k = next++) {
            const std::size_t i = order[k];
            TypeRun& run = runs[i];
            if (run.failure || i > firstFailure) continue;
            QElapsedTimer timer;
            timer.start();
            try {
                JobFileOptions files;
                files.replacing = JobsOfPageType(run.type->number);
                files.checkpoint = StopIfInterrupted;
                run.staged = StageJobDocuments(run.job, run.folder, files, inputs, std::move(run.holding));
                run.sheets = run.staged->Sheets();
            } catch (...) {
                run.failure = std::current_exception();
                std::size_t first = firstFailure;
                while (i < first && !firstFailure.compare_exchange_weak(first, i)) {
                }
            }
            run.nanoseconds = timer.nsecsElapsed();
        }
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads && t < count; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;   // this thread does what the others leave
        }
    }
    work();
}

// Removes the holding folders of the sets put in place, with the old files
// they kept aside: as many files again as the run wrote, each taking the
// disk a while.  In `order` (the largest first), on threads of their own,
// which the caller joins: more than the cores, since removing a file
// mostly waits for the file system.
constexpr unsigned RemovingThreads = 8;

std::vector<std::jthread> RemoveHoldingFolders(std::vector<TypeRun>& runs, std::vector<std::size_t> order) {
    const auto next = std::make_shared<std::atomic<std::size_t>>(0);
    const auto work = [&runs, next, order = std::move(order)] {
        for (std::size_t k = (*next)++; k < order.size(); k = (*next)++) runs[order[k]].staged.reset();
    };
    std::vector<std::jthread> removers;
    for (unsigned t = 0; t < RemovingThreads && t < runs.size(); ++t) {
        try {
            removers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (removers.empty()) work();
    return removers;
}

}   // namespace

int ExportYear(Args args, std::ostream& out) {
    CatchInterruptions();   // the files are cleaned up before the signal ends the tool
    QElapsedTimer whole;
    whole.start();
    const YearOptions options = ParseYearOptions(args);
    const bool continuousMark = ApplySession(options.session);
    ApplyLayoutOptions(options.parsed);
    // Two sheets on A4 print the runs, where the page type has them.
    const bool continuous = continuousMark || options.continuous || settings.printLayout.a4TwoUp;
    const auto app = StartGui();
    const CalendarOfYear calendarOfYear;

    // The jobs read their own copies, on whichever thread draws them.
    const PrintSettings settingsOfRun = settings;
    const YearCalendar calendarOfRun = calendar;
    const EventDays eventsOfRun = printEvents;
    const PrintInputs inputs{settingsOfRun, calendarOfRun, eventsOfRun};
    // The font database is set up here before any thread draws.
    PrepareTypefaces();

    // The folders, in order: the first that cannot be made is the run's
    // failure, and no page type after it is begun.
    const QDir dir(options.dir);
    std::vector<TypeRun> runs(static_cast<std::size_t>(PageTypeCount));
    std::size_t count = 0;
    while (count < runs.size()) {
        TypeRun& run = runs[count++];
        const int number = static_cast<int>(count);
        run.type = FindPageType(number);
        run.job = FindPrintJob(number, continuous);
        run.folder = dir.filePath(FolderName(*run.type));
        try {
            StopIfInterrupted();
            std::error_code error;
            run.folderWasThere = std::filesystem::is_directory(NativePath(run.folder), error);
            MakeFolder(run.folder);
            // The holding folders are made before any sheet is drawn, all
            // locked with the first one's lock: taking a lock waits for the
            // disk.
            DocumentFiles::RemoveLeftovers(run.folder);
            run.holding = std::make_unique<DocumentFiles>(run.folder, QString(), runs[0].holding.get());
        } catch (...) {
            run.failure = std::current_exception();
            break;
        }
    }
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::vector<std::size_t> largestFirst = LargestFirst(runs, count, inputs);
    StageSideBySide(runs, largestFirst, inputs, threads);

    // The sets before the first failure go in: on disk first, then in
    // place one after the other, then their folders' new names on disk.
    std::size_t failed = 0;
    while (failed < count && !runs[failed].failure) ++failed;
    std::vector<QStringList> delivered;
    if (failed > 0) {
        try {
            QStringList written;
            for (std::size_t i = 0; i < failed; ++i) written << runs[i].staged->Written();
            SyncToDisk(written);
        } catch (...) {
            runs[0].failure = std::current_exception();
            failed = 0;
        }
    }
    QStringList folders;
    for (std::size_t i = 0; i < failed; ++i) {
        try {
            StopIfInterrupted();
            delivered.push_back(runs[i].staged->Deliver());
            folders << runs[i].staged->Folder();
        } catch (...) {
            runs[i].failure = std::current_exception();
            failed = i;
        }
    }
    if (!folders.isEmpty()) SyncToDisk(folders);
    // What was not put in place leaves nothing behind: its holding folder,
    // and the folders this run made for the page types after the failure.
    for (std::size_t i = failed; i < count; ++i) {
        runs[i].staged.reset();
        runs[i].holding.reset();
        if (i > failed && !runs[i].folderWasThere) QDir().rmdir(runs[i].folder);
    }

    // The listing need not wait for the holding folders to go.
    std::vector<std::size_t> inPlace;
    std::copy_if(largestFirst.begin(), largestFirst.end(), std::back_inserter(inPlace),
                 [failed](std::size_t i) { return i < failed; });
    const std::vector<std::jthread> removers = RemoveHoldingFolders(runs, std::move(inPlace));
    int filesWritten = 0, sheets = 0, types = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const TypeRun& run = runs[i];
        const int number = run.type->number;
        std::cerr << "[" << number << "/" << PageTypeCount << "] " << run.type->caption << " (" << number
                  << "): ";
        if (i == failed) {
            // The error follows on a line of its own.
            std::cerr << "failed" << std::endl;
            std::rethrow_exception(run.failure);
        }
        const QStringList& written = delivered[i];
        for (const QString& file : written) out << PathText(file) << '\n';
        FlushOutput(out, "the list of the files written");
        filesWritten += static_cast<int>(written.size());
        sheets += run.sheets;
        ++types;
        std::cerr << Plural(static_cast<int>(written.size()), "file") << ", " << Plural(run.sheets, "sheet")
                  << ", " << Seconds(run.nanoseconds) << std::endl;
    }
    std::cerr << "year " << options.session.year << ": " << Plural(types, "page type") << ", "
              << Plural(filesWritten, "file") << ", " << Plural(sheets, "sheet") << " in "
              << PathText(AbsolutePathOf(options.dir)) << ", " << Seconds(whole.nsecsElapsed()) << std::endl;
    return 0;
}
