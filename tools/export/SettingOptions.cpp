#include "SettingOptions.h"

#include <charconv>
#include <map>

#include "OptionParser.h"
#include "PrintSettings.h"

namespace {

bool* Flag(std::string_view word, SettingOverrides& overrides) {
    if (word == "--monday") return &overrides.monday;
    if (word == "--english-months") return &overrides.englishMonths;
    if (word == "--english-days") return &overrides.englishDays;
    if (word == "--rokuyo") return &overrides.rokuyo;
    return nullptr;
}

void TakeValue(std::string_view option, std::string_view value, SettingOverrides& overrides) {
    if (option == "--font") {
        if (value.empty()) throw UsageError("--font needs a typeface name");
        overrides.font = std::string(value);
    } else if (option == "--offsets") {
        overrides.offsets = ParseOffsets(value);
    } else if (option == "--calendar-rules") {
        overrides.calendarRules = ParseCalendarRulesOption(value);
    } else if (option == "--ruled-color") {
        overrides.ruledColor = ParseColor(value);
    } else {
        overrides.recordColor = ParseColor(value);
    }
}

bool TakesValue(std::string_view word) {
    return word == "--font" || word == "--offsets" || word == "--ruled-color" ||
           word == "--record-color" || word == "--calendar-rules";
}

}  // namespace

std::vector<std::string_view> TakeSettingOptions(Args args, SettingOverrides& overrides) {
    std::vector<std::string_view> rest;
    std::map<std::string_view, bool> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        bool* flag = Flag(word, overrides);
        if (!flag && !TakesValue(word)) {
            rest.push_back(word);
            continue;
        }
        if (seen[word]) throw UsageError(std::string(word) + " given twice");
        seen[word] = true;
        if (flag) {
            *flag = true;
            continue;
        }
        if (i + 1 == args.size()) throw UsageError(std::string(word) + " needs a value");
        TakeValue(word, args[++i], overrides);
    }
    return rest;
}

void ApplySettingOverrides(const SettingOverrides& overrides) {
    if (overrides.monday) startMonday = true;
    if (overrides.englishMonths) monJE = "E";
    if (overrides.englishDays) dayJE = "E";
    if (overrides.rokuyo) printRokuyo = true;
    if (overrides.font) fontName = *overrides.font;
    if (overrides.offsets) {
        pageOffsetXL = (*overrides.offsets)[0];
        pageOffsetXR = (*overrides.offsets)[1];
        pageOffsetY = (*overrides.offsets)[2];
    }
    if (overrides.ruledColor) userColor1 = *overrides.ruledColor;
    if (overrides.recordColor) userColor2 = *overrides.recordColor;
    if (overrides.calendarRules) calendarRules = *overrides.calendarRules;
}

CalendarRules ParseCalendarRulesOption(std::string_view text) {
    if (const auto rules = ParseCalendarRules(text)) return *rules;
    throw UsageError("--calendar-rules must be current or 2018, not '" + std::string(text) + "'");
}

TColor ParseColor(std::string_view text) {
    unsigned rgb = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, rgb, 16);
    if (text.size() != 6 || ec != std::errc{} || end != last)
        throw UsageError("a colour must be six hexadecimal digits RRGGBB, not '" +
                         std::string(text) + "'");
    const unsigned red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return blue << 16 | green << 8 | red;
}

std::array<int, 3> ParseOffsets(std::string_view text) {
    std::array<int, 3> offsets{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i + 1 == offsets.size();
        if (last != (comma == std::string_view::npos))
            throw UsageError("--offsets needs three numbers XL,XR,Y, not '" + std::string(text) + "'");
        offsets[i] = ParseNumber(rest.substr(0, comma), -20, 20, "an offset");
        if (!last) rest.remove_prefix(comma + 1);
    }
    return offsets;
}
