// Japanese national holidays under the rules of 2018 (CalendarRules::
// Fixed2018), fixed into the ARDAYS of the year BuildCalendar builds.  These
// rules are the same for every year; the equinox days exist for the years
// the equinox tables list (2000 to 2099).  The law as it stands for each
// year is HolidayLaw.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "UnitCalendar.h"

inline constexpr std::string_view SubstituteHolidayName = "振替休日";
inline constexpr std::string_view CitizensHolidayName = "国民の祝日";

extern const std::array<std::int32_t, 2> Spring0319;
extern const std::array<std::int32_t, 78> Spring0320;
extern const std::array<std::int32_t, 20> Spring0321;
extern const std::array<std::int32_t, 42> Autumn0922;
extern const std::array<std::int32_t, 58> Autumn0923;

// Day of March (19 to 21) or of September (22 or 23) of the year's equinox
// holiday from the tables; 0 for a year they do not list.
int SpringEquinoxDay(std::int32_t year);
int AutumnEquinoxDay(std::int32_t year);

// Name of the fixed-date holiday on the date's month and day, or empty.
std::string_view CheckStaticHoliday(TDateTime day);
void SetVariableHoliday(YearCalendar& year);
void SetSpringEquinoxHoliday(YearCalendar& year);
void SetAutumnEquinoxHoliday(YearCalendar& year);
// Gives Sunday holidays their substitute and sets IsHoliday of every day.
void SetSubstituteHolidays(YearCalendar& year);
// Marks a day between two holidays (the earlier not a substitute) as one.
void SetCitizensHolidays(YearCalendar& year);
