// Subcommands of shiorigo-export.  Each takes the words after its name and
// returns the exit status; a bad word throws UsageError (exit status 2).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::span<const std::string_view>;

struct ExportCommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(Args args, std::ostream& out);
};

// The commands, in the order the usage text lists them.
std::span<const ExportCommand> ExportCommands();

// A year the program supports (FirstSupportedYear to LastSupportedYear),
// in decimal; UsageError otherwise.
std::int32_t ParseYear(std::string_view text);
// The year after the current one, the year a fresh start shows.
std::int32_t DefaultYear();

// `text` as a message shows it: a text longer than `limit` bytes is cut in
// the middle ("abc...xyz"), between whole UTF-8 characters.
std::string Shown(std::string_view text, std::size_t limit = 120);

// Writes out what `out` holds and checks that all of it, and everything
// before, reached standard output; std::runtime_error naming `what` and the
// cause otherwise.
void FlushOutput(std::ostream& out, std::string_view what);

int ExportDays(Args args, std::ostream& out);
int ExportPage(Args args, std::ostream& out);
int ExportJob(Args args, std::ostream& out);
int ExportYear(Args args, std::ostream& out);
int ExportPrint(Args args, std::ostream& out);
int ExportCalibration(Args args, std::ostream& out);
int ExportPlanner(Args args, std::ostream& out);
