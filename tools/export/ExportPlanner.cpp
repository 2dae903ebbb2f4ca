// shiorigo-export planner --out FILE.pdf [--types LIST] [--year Y]
// [--side L|R] [--settings FILE] [setting options]: the sheets of the page
// types of LIST (numbers separated by commas, default 1,4,21,5,7) as one
// PDF with bookmarks, links between the year, month and week pages and
// page labels (PlannerPdf.h).  The file replaces an old one only once it is
// whole.
#include <stdexcept>
#include <string>
#include <vector>

#include "ExportCommand.h"
#include "ExportSession.h"
#include "Interruption.h"
#include "OptionParser.h"
#include "PlannerPdf.h"
#include "SettingOptions.h"

namespace {

constexpr AcceptedOption PlannerOwnOptions[] = {{"--out", true}, {"--types", true}};

// "1,4,21": page types with sheets, each once, in this order.
std::vector<int> ParseTypes(std::string_view list) {
    std::vector<int> types;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = list.find(',', at);
        const std::string_view word =
            list.substr(at, comma == std::string_view::npos ? list.npos : comma - at);
        if (word.empty()) throw UsageError("--types needs page type numbers separated by commas");
        const int type = ParseNumber(word, 1, 25, "page type");
        if (!IsPlannerType(type))
            throw UsageError("page type " + std::to_string(type) + " has no sheets to put in a planner");
        for (const int earlier : types)
            if (earlier == type)
                throw UsageError("page type " + std::to_string(type) + " given twice in --types");
        types.push_back(type);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return types;
}

bool EndsWithPdf(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".pdf";
}

}   // namespace

int ExportPlanner(Args args, std::ostream&) {
    CatchInterruptions();   // the file is cleaned up before the signal ends the tool
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({PlannerOwnOptions, SessionOptionNames, SettingOptionNames}));
    if (!parsed.positional.empty()) throw UsageError("planner takes no page type; name them with --types");
    const auto out = parsed.Value("--out");
    if (!out || out->empty() || !EndsWithPdf(*out)) throw UsageError("planner needs --out FILE.pdf");
    PlannerOptions options;
    if (const auto types = parsed.Value("--types")) options.types = ParseTypes(*types);
    options.checkpoint = StopIfInterrupted;
    const SessionOptions session = ParseSessionOptions(parsed);
    ApplySession(session);
    const auto app = StartGui();
    const CalendarOfYear calendarOfYear;
    WritePlannerPdf(options, PathOption(*out));
    return 0;
}
