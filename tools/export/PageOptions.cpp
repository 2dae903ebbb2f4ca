/*
 * Turns the words of the page command into PageOptions or throws UsageError. The single positional
 * word is either a built-in page type's number or a library item, told apart by its first
 * character. From there the checks split: --dir has its own branch that returns early, while --out
 * decides between PNG and PDF by its extension, which must agree with the last letter of a library
 * item.
 */
#include "PageOptions.h"

#include <algorithm>
#include <cctype>

#include "ExportSession.h"
#include "OptionParser.h"

namespace {

constexpr AcceptedOption PageOwnOptions[] = {
    {"--out", true}, {"--sheet", true}, {"--plugins", true}, {"--dir", true}};

// The unsigned char parameter is needed because tolower() is undefined for negative values other
// than EOF, which the bytes of a non-ASCII name can be where char is signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A library's item names where the page type goes; they begin with a
// letter or an underscore, never as a number does.
bool IsLibraryItem(std::string_view word) {
    // An empty word or one such as "-3" is no item and goes to ParsePageTypeNumber() instead.
    return !word.empty() && !std::isdigit(static_cast<unsigned char>(word[0])) && word[0] != '-' &&
           word[0] != '+';
}

}   // namespace

PageOptions ParsePageOptions(Args args) {
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({PageOwnOptions, SessionOptionNames, SettingOptionNames}));
    if (parsed.positional.size() != 1)
        throw UsageError("page needs exactly one page type (" + PageTypeRange() + ") or library item");
    PageOptions options;
    const std::string_view page = parsed.positional[0];
    if (IsLibraryItem(page))
        options.pluginItem = std::string(page);
    else
        options.pageType = ParsePageTypeNumber(page);
    // A built-in page type leaves pluginItem empty, so giving it --dir fails at the first check.
    // Only print items get past it, hence pdf is set without looking at an extension.
    if (const auto dir = parsed.Value("--dir")) {
        if (options.pluginItem.empty() || options.pluginItem.back() != 'P')
            throw UsageError("--dir is for a library's print item (...P)");
        if (dir->empty()) throw UsageError("--dir needs a folder");
        if (parsed.Value("--out")) throw UsageError("give either --out or --dir");
        if (parsed.Value("--sheet")) throw UsageError("--sheet is for built-in page types");
        options.dir = std::string(*dir);
        options.pdf = true;
        if (const auto plugins = parsed.Value("--plugins")) options.plugins = std::string(*plugins);
        options.session = ParseSessionOptions(parsed);
        return options;
    }
    const auto out = parsed.Value("--out");
    if (!out || out->empty()) throw UsageError("page needs --out FILE.png or FILE.pdf");
    // Takes the last four bytes: "a.PDF" has five, so the cut is at 1 and gives ".pdf". A shorter
    // name is taken whole, since the unsigned subtraction would wrap around.
    const std::string extension = Lower(out->substr(out->size() < 4 ? 0 : out->size() - 4));
    if (extension != ".png" && extension != ".pdf") throw UsageError("--out must name a .png or .pdf file");
    options.pdf = extension == ".pdf";
    if (const auto sheet = parsed.Value("--sheet")) options.sheet = ParseNumber(*sheet, 1, 999, "--sheet");
    if (const auto plugins = parsed.Value("--plugins")) options.plugins = std::string(*plugins);
    if (options.pluginItem.empty() && options.plugins) throw UsageError("--plugins is for library items");
    if (!options.pluginItem.empty()) {
        if (parsed.Value("--sheet")) throw UsageError("--sheet is for built-in page types");
        // The item's last letter must match the file: calendars0V with x.pdf is refused, as is
        // calendars0P with x.png.
        if (options.pluginItem.back() != (options.pdf ? 'P' : 'V'))
            throw UsageError(
                "a library's preview item (...V) writes a .png file, its print item (...P) a .pdf file");
    }
    options.out = std::string(*out);
    options.session = ParseSessionOptions(parsed);
    return options;
}
