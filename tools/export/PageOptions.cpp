#include "PageOptions.h"

#include "OptionParser.h"

PageOptions ParsePageOptions(Args args) {
    const ParsedOptions parsed = ParseOptions(args, {"--out", "--year", "--side", "--settings", "--sheet"});
    if (parsed.positional.size() != 1)
        throw UsageError("page needs exactly one page type (1 to 25)");
    PageOptions options;
    options.pageType = ParseNumber(parsed.positional[0], 1, 25, "page type");
    const auto out = parsed.Value("--out");
    if (!out || out->empty()) throw UsageError("page needs --out FILE.png or FILE.pdf");
    if (!out->ends_with(".png") && !out->ends_with(".pdf"))
        throw UsageError("--out must name a .png or .pdf file");
    options.pdf = out->ends_with(".pdf");
    if (const auto sheet = parsed.Value("--sheet")) options.sheet = ParseNumber(*sheet, 1, 999, "--sheet");
    options.out = std::string(*out);
    options.session = ParseSessionOptions(parsed);
    return options;
}
