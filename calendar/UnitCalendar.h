// The calendar of one year plus the January that follows it: the day list,
// the month grids, the month-by-day table and the week table that every
// calendar page reads.  No Qt here: the model is plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DayCount.h"

using daycount::TDateTime;

// One day.  Holiday names are static texts, so a copy shares them.
struct RECDAY {
    std::int32_t Index = 0;      // position in ARDAYS; -1 marks an empty grid cell
    TDateTime Day = 0;           // day count, time of day zero
    std::int32_t DoW = 0;        // 0 Sunday ... 6 Saturday
    bool IsHoliday = false;      // national, substitute or citizens' holiday
    std::string_view Holiday;    // the holiday's name, empty on other days
};

// Day of the month (1..31) of a day record.
inline int DayOfMonth(const RECDAY& d) {
    return daycount::DecodeDate(daycount::WholeDay(d.Day)).day;
}

// Month positions: 0..11 January..December of ThisYear, 12 January of the next.
inline constexpr int MonthPositions = 13;
inline constexpr int GridRows = 6;
inline constexpr int GridColumns = 7;
inline constexpr int WeekRows = 54;

// Which holidays and era names the calendar follows: the law as it stands
// for each year (the default), or the rules of 2018 applied to every year
// (the Emperor's Birthday on 23 December, 体育の日, the era from 2019 written
// 新元号).  MakeCalendar reads it; set it before MakeCalendar.  BuildCalendar
// is told the rules it follows, and the calendar keeps them (rules).
enum class CalendarRules { Current, Fixed2018 };
extern CalendarRules calendarRules;

// "current" or "2018", the words of the settings file and the export tool.
std::string_view CalendarRulesName(CalendarRules rules);
std::optional<CalendarRules> ParseCalendarRules(std::string_view word);

// The years the program offers, those of the year dialog: the equinox
// holidays and the lunisolar table cover them.
inline constexpr std::int32_t FirstSupportedYear = 2000;
inline constexpr std::int32_t LastSupportedYear = 2099;
// The years MakeCalendar can build: the year and the January after it must
// be dates of the platform's day count (years 1 to 9999).
inline constexpr std::int32_t FirstCalendarYear = 1;
inline constexpr std::int32_t LastCalendarYear = 9998;

using MonthGrids = RECDAY[MonthPositions][GridRows][GridColumns];

// The calendar of one year as one value.  Nothing in it changes once it is
// built, so any number of sheets may read one calendar at the same time.
struct YearCalendar {
    std::int32_t ThisYear = 0;
    CalendarRules rules = CalendarRules::Current;   // its holidays' and era names' rules
    std::int32_t DaysInYear = 0;   // days of ThisYear + 31
    std::vector<RECDAY> ARDAYS;
    MonthGrids ARMONTHS1{};        // Sunday first
    MonthGrids ARMONTHS3{};        // Monday first
    RECDAY ARMONTHS2[MonthPositions][31]{};   // month x (day of month - 1)
    RECDAY ARWEEKS[WeekRows][GridColumns]{};  // Monday first, row 0 holds 1 January

    // The month grids of weeks that start on Monday (ARMONTHS3) or on
    // Sunday (ARMONTHS1).
    const MonthGrids& ARMONTHS(bool startMonday) const {
        return startMonday ? ARMONTHS3 : ARMONTHS1;
    }
};

// The program's calendar, of the year the user chose (calendar.ThisYear).
extern YearCalendar calendar;

extern const std::string_view MonthNameJ1[MonthPositions];
extern const std::string_view MonthNameJ2[MonthPositions];
extern const std::string_view MonthNameE1[MonthPositions];
extern const std::string_view MonthNameE2[MonthPositions];
extern const std::string_view DayOfWeekJ1[7];
extern const std::string_view DayOfWeekJ2[7];
extern const std::string_view DayOfWeekJ3[7];
extern const std::string_view DayOfWeekE1[7];
extern const std::string_view DayOfWeekE2[7];
extern const std::string_view DayOfWeekE3[7];
extern const std::string_view DayOfWeekJ1M[7];
extern const std::string_view DayOfWeekJ2M[7];
extern const std::string_view DayOfWeekJ3M[7];
extern const std::string_view DayOfWeekE1M[7];
extern const std::string_view DayOfWeekE2M[7];
extern const std::string_view DayOfWeekE3M[7];

// The calendar of `year` under `rules`; std::out_of_range for a year
// outside FirstCalendarYear to LastCalendarYear.
YearCalendar BuildCalendar(std::int32_t year, CalendarRules rules);
// Builds the program's calendar of calendar.ThisYear under calendarRules;
// std::out_of_range, with the days unchanged, for a year outside
// FirstCalendarYear to LastCalendarYear.
void MakeCalendar();
void DestroyCalendar();
// The days of any calendar year (1 January to 31 December) with their
// holidays under the chosen rules, as MakeCalendar would mark them; the
// program's calendar stays as it is.  std::out_of_range outside
// FirstCalendarYear to LastCalendarYear.
std::vector<RECDAY> DaysOfYear(std::int32_t year);
bool IsLeapYear(std::int32_t year);
TDateTime NextDay(TDateTime day);
TDateTime NextDay(TDateTime day, std::int32_t n);

// One era: the first Gregorian year it is taken for (the era changes at the
// start of the year), its name and the letter the age table writes for it
// (empty where the table writes the name out).  Year `from` is era year 1.
struct EraName {
    std::int32_t from;
    std::string_view name;
    std::string_view letter;
};

// The eras under `rules` (without: the program's calendarRules), latest first.
std::span<const EraName> EraTable(CalendarRules rules);
std::span<const EraName> EraTable();

// Era text of a Gregorian year under the chosen rules, for example
// "平成 30 年" for 2018 and "令和 9 年" for 2027; " 年" before 1868.
std::string GetGengo(std::int32_t seireki, CalendarRules rules);
std::string GetGengo(std::int32_t seireki);

// The era year in the age table's short form: the era's letter followed
// directly by the year ("H30", "R9"), or, for an era without a letter, its
// name, a blank and the year ("新元号 9"); empty before 1868.
std::string GetGengoShort(std::int32_t seireki, CalendarRules rules);
std::string GetGengoShort(std::int32_t seireki);
