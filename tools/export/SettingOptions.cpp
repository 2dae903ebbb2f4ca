/*
 * Carries the setting options from the parsed words into the shared print settings in two steps.
 * SettingOverridesFrom() reads and checks the values without changing a setting, so a bad value
 * throws while the settings are still as they were. ApplySettingOverrides() then writes what was
 * given into settings and calendarRules. The layout options skip the middle step:
 * ApplyLayoutOptions() checks them and writes them straight into settings.printLayout.
 */
#include "SettingOptions.h"

#include <charconv>

#include "PrintSettings.h"
#include "Settings.h"

SettingOverrides SettingOverridesFrom(const ParsedOptions& parsed) {
    SettingOverrides overrides;
    overrides.monday = parsed.Flag("--monday");
    overrides.englishMonths = parsed.Flag("--english-months");
    overrides.englishDays = parsed.Flag("--english-days");
    overrides.rokuyo = parsed.Flag("--rokuyo");
    if (const auto font = parsed.Value("--font")) {
        if (font->empty()) throw UsageError("--font needs a typeface name");
        // The limit counts bytes, not characters, so a Japanese name reaches it with fewer
        // characters than an English one.
        if (font->size() > static_cast<std::size_t>(MaxSettingValueSize))
            throw UsageError("--font: a typeface name of more than " + std::to_string(MaxSettingValueSize) +
                             " bytes is none");
        overrides.font = std::string(*font);
    }
    if (const auto offsets = parsed.Value("--offsets")) overrides.offsets = ParseOffsets(*offsets);
    if (const auto color = parsed.Value("--ruled-color")) overrides.ruledColor = ParseColor(*color);
    if (const auto color = parsed.Value("--record-color")) overrides.recordColor = ParseColor(*color);
    if (const auto rules = parsed.Value("--calendar-rules"))
        overrides.calendarRules = ParseCalendarRulesOption(*rules);
    if (const auto events = parsed.Value("--events")) {
        if (events->empty()) throw UsageError("--events needs a calendar file");
        overrides.events = std::string(*events);
    }
    if (const auto month = parsed.Value("--start-month"))
        overrides.startMonth = ParseNumber(*month, FirstStartMonth, LastStartMonth, "--start-month");
    return overrides;
}

// A false flag means "not given", not "off": the four flags can switch a setting on but cannot
// undo one that is already set. The optional values replace the setting only when they hold
// something.
void ApplySettingOverrides(const SettingOverrides& overrides) {
    if (overrides.monday) settings.startMonday = true;
    if (overrides.englishMonths) settings.monJE = "E";
    if (overrides.englishDays) settings.dayJE = "E";
    if (overrides.rokuyo) settings.printRokuyo = true;
    if (overrides.font) settings.fontName = *overrides.font;
    // The order is that of ParseOffsets(): left, right, vertical.
    if (overrides.offsets) {
        settings.pageOffsetXL = (*overrides.offsets)[0];
        settings.pageOffsetXR = (*overrides.offsets)[1];
        settings.pageOffsetY = (*overrides.offsets)[2];
    }
    if (overrides.ruledColor) settings.userColor1 = *overrides.ruledColor;
    if (overrides.recordColor) settings.userColor2 = *overrides.recordColor;
    if (overrides.calendarRules) calendarRules = *overrides.calendarRules;
    if (overrides.events) settings.eventFile = *overrides.events;
    if (overrides.startMonth) settings.startMonth = *overrides.startMonth;
}

CalendarRules ParseCalendarRulesOption(std::string_view text) {
    if (const auto rules = ParseCalendarRules(text)) return *rules;
    throw UsageError("--calendar-rules must be current or 2018, not '" + Shown(text) + "'");
}

TColor ParseColor(std::string_view text) {
    unsigned rgb = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, rgb, 16);
    // The length test refuses short forms such as "FFF" and also keeps rgb within 24 bits, which
    // is why red below needs no mask.
    if (text.size() != 6 || ec != std::errc{} || end != last)
        throw UsageError("a colour must be six hexadecimal digits RRGGBB, not '" + Shown(text) + "'");
    const unsigned red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    // Red and blue change places: "FF8000" gives red 0xFF, green 0x80 and blue 0, and so the
    // colour 0x0080FF.
    return blue << 16 | green << 8 | red;
}

std::array<int, 3> ParseOffsets(std::string_view text) {
    std::array<int, 3> offsets{};
    std::string_view rest = text;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i + 1 == offsets.size();
        // The first two numbers must be followed by a comma and the third must not: "1,2" fails at
        // the second number, "1,2,3,4" at the third.
        if (last != (comma == std::string_view::npos))
            throw UsageError("--offsets needs three numbers XL,XR,Y, not '" + Shown(text) + "'");
        // For the last number comma is npos, so substr() takes all that remains. An empty part, as
        // in "1,,3", is refused by ParseNumber().
        offsets[i] = ParseNumber(rest.substr(0, comma), -20, 20, "an offset");
        if (!last) rest.remove_prefix(comma + 1);
    }
    return offsets;
}

// Without --layout the settings keep their layout. "a5" can switch two sheets on A4 off again,
// whereas --duplex can only switch duplex on.
void ApplyLayoutOptions(const ParsedOptions& parsed) {
    if (const auto layout = parsed.Value("--layout")) {
        if (*layout == "a4-2up")
            settings.printLayout.a4TwoUp = true;
        else if (*layout == "a5")
            settings.printLayout.a4TwoUp = false;
        else
            throw UsageError("--layout must be a5 or a4-2up, not '" + Shown(*layout) + "'");
    }
    if (parsed.Flag("--duplex")) settings.printLayout.duplex = true;
}
