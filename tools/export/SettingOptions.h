// The print settings as options of the export commands.  They override the
// settings file: --monday, --english-months, --english-days, --rokuyo,
// --font NAME, --offsets XL,XR,Y, --ruled-color RRGGBB, --record-color
// RRGGBB, --calendar-rules current|2018, --events FILE.ics, --start-month M.
// (--year, --side and --settings are
// the session's options.)
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ExportCommand.h"
#include "OptionParser.h"
#include "UnitCalendar.h"

struct SettingOverrides {
    bool monday = false;
    bool englishMonths = false;
    bool englishDays = false;
    bool rokuyo = false;
    std::optional<std::string> font;
    std::optional<std::array<int, 3>> offsets;   // left, right, vertical; mm
    std::optional<TColor> ruledColor;
    std::optional<TColor> recordColor;
    std::optional<CalendarRules> calendarRules;
    std::optional<std::string> events;   // --events FILE.ics, over the settings' file
    std::optional<int> startMonth;       // --start-month M (1..12): the planner year's first month
};

// The usage text of the options.
inline constexpr std::string_view SettingOptionsUsage =
    "[--monday] [--english-months] [--english-days] [--rokuyo] [--font NAME] "
    "[--offsets XL,XR,Y] [--ruled-color RRGGBB] [--record-color RRGGBB] "
    "[--calendar-rules current|2018] [--events FILE.ics] [--start-month M]";

// The setting options, for the parser.
inline constexpr AcceptedOption SettingOptionNames[] = {
    // clang-format off
    {"--monday", false},     {"--english-months", false}, {"--english-days", false},
    {"--rokuyo", false},     {"--font", true},            {"--offsets", true},
    {"--ruled-color", true}, {"--record-color", true},   {"--calendar-rules", true},
    {"--events", true},      {"--start-month", true},
    // clang-format on
};

// The print layout of job, year and print: --layout a5|a4-2up (A5 sheets
// one to a page, or two on A4 landscape) and --duplex (both sides of the
// paper in one document), over the settings' print layout.
inline constexpr std::string_view LayoutOptionsUsage = "[--layout a5|a4-2up] [--duplex]";
inline constexpr AcceptedOption LayoutOptionNames[] = {{"--layout", true}, {"--duplex", false}};

// Sets settings.printLayout from the layout options among the parsed words; a bad
// value is a UsageError.
void ApplyLayoutOptions(const ParsedOptions& parsed);

// The setting options among the parsed words.  A bad value is a UsageError.
SettingOverrides SettingOverridesFrom(const ParsedOptions& parsed);

// Sets the print settings the options name; the others keep their values.
void ApplySettingOverrides(const SettingOverrides& overrides);

// "RRGGBB" in hexadecimal as a colour 0x00BBGGRR; UsageError otherwise.
TColor ParseColor(std::string_view text);

// The holiday and era rules: "current" (the law of each year) or "2018"
// (the rules of 2018 for every year); UsageError otherwise.
CalendarRules ParseCalendarRulesOption(std::string_view text);

// "XL,XR,Y", each a whole number of millimetres from -20 to 20.
std::array<int, 3> ParseOffsets(std::string_view text);
