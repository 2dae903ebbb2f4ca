// The one parser of the export commands' words: positional words, flags
// ("--monday") and options with a value ("--year 2018").  Each command
// names the options it accepts; an unknown option, a missing value (the
// end of the words or another option in its place) or an option given
// twice is a UsageError, the same for every command.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ExportCommand.h"

struct AcceptedOption {
    std::string_view name;   // with its dashes
    bool takesValue;
};

struct ParsedOptions {
    std::vector<std::string_view> positional;
    std::map<std::string, std::string_view, std::less<>> values;
    std::set<std::string, std::less<>> flags;

    // The value of an option, if it was given.
    std::optional<std::string_view> Value(std::string_view name) const;
    // Whether a flag was given.
    bool Flag(std::string_view name) const;
};

// The options of several groups (a command's own, the session's, the
// settings') as one list.
std::vector<AcceptedOption> OptionList(std::initializer_list<std::span<const AcceptedOption>> groups);

ParsedOptions ParseOptions(Args args, std::span<const AcceptedOption> accepted);

// A whole decimal number in [low, high]; UsageError naming `what` otherwise.
int ParseNumber(std::string_view text, int low, int high, std::string_view what);
