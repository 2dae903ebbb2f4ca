// Month and weekday names as the settings ask for them: the Japanese table
// when settings.monJE (settings.dayJE) is "J", the English one otherwise.  Each page names the
// pair of tables it prints; the pairs live here once.
#pragma once

#include <span>
#include <string_view>

#include "PrintSettings.h"
#include "UnitCalendar.h"

using MonthTable = std::span<const std::string_view, MonthPositions>;
using WeekdayTable = std::span<const std::string_view, 7>;

struct MonthNames {
    MonthTable japanese;
    MonthTable english;
};

// A weekday name set: Sunday-first and Monday-first tables in both languages.
struct WeekdayNames {
    WeekdayTable japanese;
    WeekdayTable english;
    WeekdayTable japaneseMonday;
    WeekdayTable englishMonday;
};

// 睦月 … / January …
inline constexpr MonthNames TraditionalMonths{MonthNameJ2, MonthNameE2};
// 1月 … / January …
inline constexpr MonthNames NumberedMonths{MonthNameJ1, MonthNameE2};
// 日 … / S …
inline constexpr WeekdayNames WeekdayInitials{DayOfWeekJ1, DayOfWeekE3, DayOfWeekJ1M, DayOfWeekE3M};
// 日 … / Sun …
inline constexpr WeekdayNames WeekdayShortNames{DayOfWeekJ1, DayOfWeekE1, DayOfWeekJ1M, DayOfWeekE1M};

// Month position 0..12 (12 is January of the next year), by settings.monJE.
std::string_view MonthName(const PrintSettings& printSettings, const MonthNames& names, int month);

// Name of grid column 0..6 of a Sunday-first or Monday-first row, by settings.dayJE.
std::string_view WeekdayName(const PrintSettings& printSettings, const WeekdayNames& names, int column,
                             bool mondayFirst);

// Name of the weekday `dow` (0 Sunday .. 6 Saturday), by settings.dayJE.
std::string_view WeekdayNameOf(const PrintSettings& printSettings, const WeekdayNames& names, int dow);
