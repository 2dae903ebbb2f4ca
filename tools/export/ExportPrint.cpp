// shiorigo-export print N --printer QUEUE [--continuous] [--yes] [--year Y]
// [--side L|R] [--settings FILE] [setting options]: sends the documents of
// page type N's print job to a CUPS queue through the window's print path
// (each document drawn as the export draws it and handed to the print
// system as it ends).  The confirmations are asked on the terminal, or
// answered yes with --yes.  Prints one line per document sent: the queue's
// job and the document's title.
#include <iostream>
#include <string>

#include "CupsSpooler.h"
#include "ExportCommand.h"
#include "ExportSession.h"
#include "OptionParser.h"
#include "PageTypes.h"
#include "PrintContext.h"
#include "Prompter.h"
#include "PrintSettings.h"
#include "SettingOptions.h"
#include "Spooler.h"
#include "SpoolerPrinter.h"
#include "UnitCalendar.h"

namespace {

constexpr AcceptedOption PrintOwnOptions[] = {{"--printer", true}, {"--continuous", false}, {"--yes", false}};

struct PrintOptions {
    int pageType = 0;
    std::string printer;
    bool continuous = false;
    bool yes = false;
    SessionOptions session;
    ParsedOptions parsed;
};

PrintOptions ParsePrintOptions(Args args) {
    const ParsedOptions parsed = ParseOptions(
        args, OptionList({PrintOwnOptions, SessionOptionNames, SettingOptionNames, LayoutOptionNames}));
    PrintOptions options;
    if (parsed.positional.size() != 1)
        throw UsageError("print needs exactly one page type (" + PageTypeRange() + ")");
    options.pageType = ParsePageTypeNumber(parsed.positional[0]);
    const auto printer = parsed.Value("--printer");
    if (!printer || printer->empty()) throw UsageError("print needs --printer QUEUE");
    options.printer = std::string(*printer);
    options.continuous = parsed.Flag("--continuous");
    options.yes = parsed.Flag("--yes");
    options.session = ParseSessionOptions(parsed);
    options.parsed = parsed;
    return options;
}

std::string ScreenText(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// The job's message boxes on the terminal: a confirmation waits for Enter
// (print) or "s" (skip); --yes answers every one with print.  The end of
// the input stops the job: nothing is printed without an answer.
class TerminalPrompter : public Prompter {
public:
    TerminalPrompter(bool yes, std::istream& in, std::ostream& out) : yes_(yes), in_(in), out_(out) {}

    bool Confirm(const std::string& text) override {
        out_ << ScreenText(text) << '\n';
        if (yes_) {
            out_ << "(--yes: printing)\n";
            return true;
        }
        for (;;) {
            out_ << "Put the paper in (turn the sheets over for the other side), then press Enter; "
                    "s and Enter skips: "
                 << std::flush;
            std::string answer;
            if (!std::getline(in_, answer))
                throw std::runtime_error(
                    "no answer on standard input: the job stops here "
                    "(--yes prints without asking)");
            if (answer.empty() || answer == "y" || answer == "yes") return true;
            if (answer == "s" || answer == "n" || answer == "no") return false;
        }
    }

    void Inform(const std::string& text) override { out_ << ScreenText(text) << '\n'; }

private:
    bool yes_;
    std::istream& in_;
    std::ostream& out_;
};

// The queue, telling the user of every document it takes.
class ReportingSpooler : public Spooler {
public:
    ReportingSpooler(Spooler& spooler, std::ostream& out) : spooler_(spooler), out_(out) {}

    std::string PrinterName() const override { return spooler_.PrinterName(); }
    PaperMargins A5Margins() override { return spooler_.A5Margins(); }
    int Submit(const QString& pdf, const std::string& title, const DocumentForm& form) override {
        const int job = spooler_.Submit(pdf, title, form);
        out_ << spooler_.PrinterName() << '-' << job << ' ' << title << std::endl;
        return job;
    }

private:
    Spooler& spooler_;
    std::ostream& out_;
};

}   // namespace

int ExportPrint(Args args, std::ostream& out) {
    const PrintOptions options = ParsePrintOptions(args);
    const bool continuousMark = ApplySession(options.session);
    ApplyLayoutOptions(options.parsed);
    // Two sheets on A4 print the runs, where the page type has them.
    const PrintJob job =
        FindPrintJob(options.pageType, options.continuous || continuousMark || settings.printLayout.a4TwoUp);
    std::unique_ptr<Spooler> queue;
    try {
        queue = OpenCupsSpooler(options.printer);
    } catch (const NoSuchPrinter&) {
        throw std::runtime_error("print: no printer queue named '" + options.printer + "'");
    }
    const auto app = StartGui();
    const CalendarOfYear calendarOfYear;
    ReportingSpooler spooler(*queue, out);
    TerminalPrompter prompter(options.yes, std::cin, std::cerr);
    try {
        RunSpoolJob(job, spooler, prompter, SleepMilliseconds);
    } catch (const PrintRefused& e) {
        throw std::runtime_error("print: the printer '" + e.printer +
                                 "' did not accept the job: " + e.reason);
    }
    FlushOutput(out, "the list of the documents sent");
    return 0;
}
