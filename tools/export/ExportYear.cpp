// shiorigo-export year --dir DIR [--continuous] [--year Y] [--side L|R]
// [--settings FILE] [setting options]: the whole refill set of a year, the
// print job of every built-in page type that has one, each into a folder
// of its own in DIR named after its menu caption and number
// ("予定表 月_1P_4": the "/" of a caption cannot stand in a file name and
// becomes "_", as in document names).  The sheet-by-sheet job, or the
// continuous one with --continuous or the settings' continuous mark, as
// the print menu would choose.  Each folder receives its page type's files
// as one set (WriteJobDocuments); the first that fails ends the run, the
// folders done before it complete and the others as they were.  Prints the
// files written, one a line, as each page type is done; on standard error
// one line per page type and a summary.
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <iostream>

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

namespace {

struct YearOptions {
    bool continuous = false;
    QString dir;
    SessionOptions session;
    ParsedOptions parsed;
};

constexpr AcceptedOption YearOwnOptions[] = {{"--continuous", false}, {"--dir", true}};

YearOptions ParseYearOptions(Args args) {
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({YearOwnOptions, SessionOptionNames, SettingOptionNames, LayoutOptionNames}));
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

}  // namespace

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

    const QDir dir(options.dir);
    int filesWritten = 0, sheets = 0, types = 0;
    for (int number = 1; number <= PageTypeCount; ++number) {
        StopIfInterrupted();
        const PageType& type = *FindPageType(number);
        std::cerr << "[" << number << "/" << PageTypeCount << "] " << type.caption << " (" << number
                  << "): " << std::flush;
        const PrintJob job = FindPrintJob(number, continuous);
        QElapsedTimer timer;
        timer.start();
        int printed = 0;
        QStringList written;
        try {
            const QString folder = dir.filePath(FolderName(type));
            MakeFolder(folder);
            JobFileOptions files;
            files.sheets = &printed;
            files.replacing = JobsOfPageType(number);
            files.checkpoint = StopIfInterrupted;
            written = WriteJobDocuments(job, folder, files);
        } catch (...) {
            // The error follows on a line of its own.
            std::cerr << "failed" << std::endl;
            throw;
        }
        for (const QString& file : written) out << PathText(file) << '\n';
        FlushOutput(out, "the list of the files written");
        filesWritten += static_cast<int>(written.size());
        sheets += printed;
        ++types;
        std::cerr << Plural(static_cast<int>(written.size()), "file") << ", "
                  << Plural(printed, "sheet") << ", " << Seconds(timer.nsecsElapsed()) << std::endl;
    }
    std::cerr << "year " << options.session.year << ": " << Plural(types, "page type") << ", "
              << Plural(filesWritten, "file") << ", " << Plural(sheets, "sheet") << " in "
              << PathText(AbsolutePathOf(options.dir)) << ", " << Seconds(whole.nsecsElapsed())
              << std::endl;
    return 0;
}
