#include "PageOptions.h"

#include <algorithm>
#include <cctype>

#include "OptionParser.h"

namespace {

constexpr OptionSpec PageOwnOptions[] = {{"--out", true}, {"--sheet", true}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

PageOptions ParsePageOptions(Args args) {
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({PageOwnOptions, SessionOptionSpecs, SettingOptionSpecs}));
    if (parsed.positional.size() != 1)
        throw UsageError("page needs exactly one page type (1 to 25)");
    PageOptions options;
    options.pageType = ParseNumber(parsed.positional[0], 1, 25, "page type");
    const auto out = parsed.Value("--out");
    if (!out || out->empty()) throw UsageError("page needs --out FILE.png or FILE.pdf");
    const std::string extension = Lower(out->substr(out->size() < 4 ? 0 : out->size() - 4));
    if (extension != ".png" && extension != ".pdf")
        throw UsageError("--out must name a .png or .pdf file");
    options.pdf = extension == ".pdf";
    if (const auto sheet = parsed.Value("--sheet")) options.sheet = ParseNumber(*sheet, 1, 999, "--sheet");
    options.out = std::string(*out);
    options.session = ParseSessionOptions(parsed);
    return options;
}
