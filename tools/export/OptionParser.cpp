/*
 * Sorts a command's words into positional words, flags and options with values, and turns wrong
 * input into UsageError texts. A command joins its option groups with OptionList(), hands the list
 * to ParseOptions(), then asks the result by name through Flag() and Value(). Values and
 * positional words remain views of the arguments' text, which must outlive the result.
 */
#include "OptionParser.h"

#include <algorithm>
#include <charconv>

std::optional<std::string_view> ParsedOptions::Value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

bool ParsedOptions::Flag(std::string_view name) const { return flags.contains(name); }

std::vector<AcceptedOption> OptionList(std::initializer_list<std::span<const AcceptedOption>> groups) {
    std::vector<AcceptedOption> list;
    for (const auto group : groups) list.insert(list.end(), group.begin(), group.end());
    return list;
}

ParsedOptions ParseOptions(Args args, std::span<const AcceptedOption> accepted) {
    ParsedOptions parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (!word.starts_with("--")) {
            parsed.positional.push_back(word);
            continue;
        }
        const auto option = std::find_if(accepted.begin(), accepted.end(),
                                         [&](const AcceptedOption& s) { return s.name == word; });
        if (option == accepted.end()) throw UsageError("unknown option '" + Shown(word) + "'");
        if (parsed.Flag(word) || parsed.Value(word)) throw UsageError(Shown(word) + " given twice");
        if (!option->takesValue) {
            parsed.flags.emplace(word);
            continue;
        }
        // Only two dashes mark the next word as an option, so "--offsets -1,0,2" gets its value.
        // An empty word also passes here; a command that cannot use one has to refuse it itself.
        if (i + 1 == args.size() || args[i + 1].starts_with("--"))
            throw UsageError(Shown(word) + " needs a value");
        parsed.values.emplace(std::string(word), args[++i]);
    }
    return parsed;
}

int ParseNumber(std::string_view text, int low, int high, std::string_view what) {
    int number = 0;
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus sign or leading space. A number too large for
    // int fails through ec, and "12x" fails because end stops before last.
    const auto [end, ec] = std::from_chars(text.data(), last, number);
    if (text.empty() || ec != std::errc{} || end != last || number < low || number > high)
        throw UsageError(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + Shown(text) + "'");
    return number;
}

std::string Shown(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    const auto continuation = [&](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // The cut must not split a UTF-8 character, so head moves back and tail forward past
    // continuation bytes (10xxxxxx). With limit 10, 26 ASCII bytes give head 5 and tail 21: five
    // bytes, the dots, five bytes. The dots come on top of the limit.
    std::size_t head = limit / 2, tail = text.size() - limit / 2;
    while (head > 0 && continuation(head)) --head;
    while (continuation(tail)) ++tail;
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail));
}
