// Japanese national holidays as the law sets them for each year
// (CalendarRules::Current): one table of rules, each with the years it
// applies to.  A change of the law is a new row, or a row that ends and one
// that begins.  The table states the law from 2000, the first year the
// program prints; the equinox days exist for the years of the equinox tables
// (2000 to 2099), the other rules go on for every later year.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "UnitCalendar.h"

enum class LawRule {
    Date,                 // a fixed date: month, day
    Monday,               // the day-th Monday of the month
    SpringEquinox,        // the March equinox from the equinox tables
    AutumnEquinox,        // the September equinox from the equinox tables
    SubstituteMonday,     // a holiday on a Sunday gives the Monday, unless that is a holiday
    SubstituteNextFree,   // a holiday on a Sunday gives the first following day that is none
    BetweenNotSunday,     // a day between two holidays, unless a Sunday or a substitute
    Between,              // a day between two holidays that is none itself
};

struct HolidayLawRow {
    std::int32_t from;   // first year the row applies to
    std::int32_t to;     // last year, OpenEnd for "until the law changes"
    LawRule rule;
    int month;
    int day;   // Date: day of the month; Monday: which Monday; else 0
    std::string_view name;
};

inline constexpr std::int32_t OpenEnd = INT32_MAX;

std::span<const HolidayLawRow> HolidayLaw();

struct LawHoliday {
    int serial;   // day count
    std::string_view name;
};

// Every holiday of a Gregorian year under the law, substitute holidays and
// days between two holidays included, in date order.
std::vector<LawHoliday> HolidaysOfYear(std::int32_t year);

// Marks the holidays of the calendar's year and of the following January
// in its ARDAYS.
void SetLawHolidays(YearCalendar& year);
