// shiorigo-export: writes what the program would show or print, without a
// window, for scripts and tests.
#include <iostream>
#include <string_view>
#include <vector>

#include "ExportCommand.h"
#include "Interruption.h"
#include "OutputFile.h"
#include "ProcessMemory.h"
#include "SettingOptions.h"

namespace {

// The longest message line; a path of the longest kind fits.
constexpr std::size_t MaxMessage = 4200;

// The table drives both the dispatch in main(), which compares the first word with the name, and
// the usage text. PrintUsage() puts the program's name before each usage only once, so the further
// lines inside the text of "page" bring their own indent and name.
constexpr ExportCommand Commands[] = {
    {"days", "days [--year Y] [--calendar-rules current|2018]", ExportDays},
    {"page",
     "page N --out FILE.png|FILE.pdf [--sheet K] [--year Y] [--side L|R] [--settings FILE] "
     "[setting options]\n"
     "  shiorigo-export page ITEM --out FILE.png|FILE.pdf [--plugins DIR] [--year Y] [--side L|R] "
     "[--settings FILE] [setting options]\n"
     "  shiorigo-export page ITEM --dir DIR [--plugins DIR] [--year Y] [--side L|R] "
     "[--settings FILE] [setting options]",
     ExportPage},
    {"job",
     "job N [--continuous] [--layout a5|a4-2up] [--duplex] --dir DIR [--year Y] [--side L|R] [--settings "
     "FILE] "
     "[setting options]",
     ExportJob},
    {"year",
     "year --dir DIR [--continuous] [--layout a5|a4-2up] [--duplex] [--year Y] [--side L|R] [--settings "
     "FILE] "
     "[setting options]",
     ExportYear},
    {"print",
     "print N --printer QUEUE [--continuous] [--layout a5|a4-2up] [--duplex] [--yes] [--year Y] [--side L|R] "
     "[--settings FILE] "
     "[setting options]",
     ExportPrint},
    {"calibration", "calibration --out FILE.pdf|FILE.png [--side L|R] [--settings FILE] [setting options]",
     ExportCalibration},
    {"planner",
     "planner --out FILE.pdf [--types LIST] [--year Y] [--side L|R] [--settings FILE] "
     "[setting options]",
     ExportPlanner},
};

void PrintUsage(std::ostream& out) {
    out << "usage: shiorigo-export COMMAND [OPTIONS]\n";
    for (const auto& c : ExportCommands()) out << "  shiorigo-export " << c.usage << '\n';
    out << "setting options: " << SettingOptionsUsage << '\n';
}

}   // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const ExportCommand> ExportCommands() { return Commands; }

// The exit status is the command's own, or 0 for help, 2 for a usage error and 1 for another
// failure reported here; an interrupted run ends by its signal instead.
int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    // The words are views of argv without the program's name, and they outlive the command that
    // receives them.
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        PrintUsage(std::cout);
        return 0;
    }
    try {
        // Thrown inside the try block so that it is reported like a command's own usage errors,
        // with status 2.
        if (words.empty()) throw UsageError("missing command (see --help)");
        for (const auto& c : ExportCommands()) {
            if (c.name != words[0]) continue;
            const int status = c.run(Args(words).subspan(1), std::cout);
            // A signal that came after the command's last checkpoint is still only a mark. This
            // check makes it end the tool by that signal instead of returning the status. For a
            // command that did not call CatchInterruptions() nothing is marked, and the check
            // passes.
            StopIfInterrupted();
            return status;
        }
        throw UsageError("unknown command '" + Shown(words[0]) + "'");
    } catch (const Interrupted& e) {
        // The command's stack has unwound by now, so its destructors have done their cleanup
        // before the process ends. Interrupted derives from std::runtime_error and must be caught
        // ahead of std::exception, or it would be printed as a failure with status 1.
        EndBySignal(e.signal);
    } catch (const UsageError& e) {
        // A message over the limit loses its middle and keeps its beginning and end.
        std::cerr << "shiorigo-export: " << Shown(e.what(), MaxMessage) << '\n';
        return 2;
    } catch (const FileError& e) {
        // The library words it for the window; the tool speaks English.
        std::cerr << "shiorigo-export: " << Shown(FailureTextEnglish(e.failure), MaxMessage) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "shiorigo-export: " << Shown(e.what(), MaxMessage) << '\n';
        return 1;
    }
}
