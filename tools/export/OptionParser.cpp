#include "OptionParser.h"

#include <algorithm>
#include <charconv>

std::optional<std::string_view> ParsedOptions::Value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

bool TakeFlag(std::vector<std::string_view>& words, std::string_view flag) {
    const auto found = std::find(words.begin(), words.end(), flag);
    if (found == words.end()) return false;
    words.erase(found);
    if (std::find(words.begin(), words.end(), flag) != words.end())
        throw UsageError(std::string(flag) + " given twice");
    return true;
}

ParsedOptions ParseOptions(Args args, std::initializer_list<std::string_view> valueOptions) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (!word.starts_with("--")) {
            parsed.positional.push_back(word);
            continue;
        }
        if (std::find(valueOptions.begin(), valueOptions.end(), word) == valueOptions.end())
            throw UsageError("unknown option '" + std::string(word) + "'");
        if (i + 1 == args.size() || args[i + 1].starts_with("--"))
            throw UsageError(std::string(word) + " needs a value");
        if (!parsed.values.emplace(std::string(word), args[++i]).second)
            throw UsageError(std::string(word) + " given twice");
    }
    return parsed;
}

int ParseNumber(std::string_view text, int low, int high, std::string_view what) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, number);
    if (text.empty() || ec != std::errc{} || end != last || number < low || number > high)
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    return number;
}
