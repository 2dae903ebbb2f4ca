// Splits the words of a subcommand into positional words and "--name value"
// options.  Only the options a command names are accepted; an unknown
// option, a missing value or an option given twice is a UsageError.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ExportCommand.h"

struct ParsedOptions {
    std::vector<std::string_view> positional;
    std::map<std::string, std::string_view, std::less<>> values;

    // The value of an option, if it was given.
    std::optional<std::string_view> Value(std::string_view name) const;
};

// Removes the flag `flag` from the words; whether it was there.  Given
// twice, it is a UsageError.
bool TakeFlag(std::vector<std::string_view>& words, std::string_view flag);

ParsedOptions ParseOptions(Args args, std::initializer_list<std::string_view> valueOptions);

// A whole decimal number in [low, high]; UsageError naming `what` otherwise.
int ParseNumber(std::string_view text, int low, int high, std::string_view what);
