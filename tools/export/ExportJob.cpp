// shiorigo-export job N [--continuous] --dir DIR [--year Y] [--side L|R]
// [--settings FILE] [setting options]: every document the print job of page
// type N would send to the printer, as PDF files in DIR named after the
// documents' titles, without confirmations and without pauses.  The files
// replace the job's earlier files in DIR as one set (WriteJobDocuments).
// Prints the files written, one a line.
#include <QDir>

#include "ExportCommand.h"
#include "ExportSession.h"
#include "Interruption.h"
#include "OptionParser.h"
#include "OutputFile.h"
#include "PageTypes.h"
#include "PrintSettings.h"
#include "PdfFiles.h"
#include "SettingOptions.h"
#include "UnitCalendar.h"

namespace {

constexpr AcceptedOption JobOwnOptions[] = {{"--continuous", false}, {"--dir", true}};

struct JobOptions {
    int pageType = 0;
    bool continuous = false;
    QString dir;
    SessionOptions session;
    ParsedOptions parsed;
};

JobOptions ParseJobOptions(Args args) {
    const ParsedOptions parsed = ParseOptions(
        args, OptionList({JobOwnOptions, SessionOptionNames, SettingOptionNames, LayoutOptionNames}));
    JobOptions options;
    options.continuous = parsed.Flag("--continuous");
    if (parsed.positional.size() != 1)
        throw UsageError("job needs exactly one page type (" + PageTypeRange() + ")");
    options.pageType = ParsePageTypeNumber(parsed.positional[0]);
    const auto dir = parsed.Value("--dir");
    if (!dir || dir->empty()) throw UsageError("job needs --dir DIR");
    options.dir = PathOption(*dir);
    options.session = ParseSessionOptions(parsed);
    options.parsed = parsed;
    return options;
}

}   // namespace

int ExportJob(Args args, std::ostream& out) {
    CatchInterruptions();   // the files are cleaned up before the signal ends the tool
    const JobOptions options = ParseJobOptions(args);
    const bool continuousMark = ApplySession(options.session);
    ApplyLayoutOptions(options.parsed);
    const auto app = StartGui();
    const CalendarOfYear calendarOfYear;

    // Two sheets on A4 print the runs, where the page type has them.
    const PrintJob job =
        FindPrintJob(options.pageType, options.continuous || continuousMark || settings.printLayout.a4TwoUp);
    MakeFolder(options.dir);
    JobFileOptions files;
    files.replacing = JobsOfPageType(options.pageType);
    files.checkpoint = StopIfInterrupted;
    for (const QString& file : WriteJobDocuments(job, options.dir, files)) out << PathText(file) << '\n';
    FlushOutput(out, "the list of the files written");
    return 0;
}
