// The calendar of one planner year plus the month that follows it: the day
// list, the month grids, the month-by-day table and the week table that every
// calendar page reads.  A planner year starts on the first day of its start
// month (January unless chosen otherwise) and ends on the day before that
// month of the next year.  No Qt here: the model is plain data.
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
    std::int32_t Index = 0;     // position in ARDAYS; -1 marks an empty grid cell
    TDateTime Day = 0;          // day count, time of day zero
    std::int32_t DoW = 0;       // 0 Sunday ... 6 Saturday
    bool IsHoliday = false;     // national, substitute or citizens' holiday
    std::string_view Holiday;   // the holiday's name, empty on other days
};

// Day of the month (1..31) of a day record.
inline int DayOfMonth(const RECDAY& d) { return daycount::DecodeDate(daycount::WholeDay(d.Day)).day; }

// Month positions: 0..11 the twelve months of the planner year from its start
// month (January..December of ThisYear for a January start), 12 the month
// after them (January of the next year).
inline constexpr int MonthPositions = 13;
inline constexpr int MonthsInYear = 12;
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

// The start month of a planner year, 1 (January, the calendar year) to 12.
inline constexpr int FirstStartMonth = 1;
inline constexpr int LastStartMonth = 12;
constexpr bool IsStartMonth(std::int64_t month) {
    return month >= FirstStartMonth && month <= LastStartMonth;
}
// The last planner year the program offers for a start month: a year that
// starts after January runs into the next calendar year, whose holidays and
// lunisolar dates must be supported too (2098 for any month but January).
constexpr std::int32_t LastSupportedYearFrom(int startMonth) {
    return startMonth == FirstStartMonth ? LastSupportedYear : LastSupportedYear - 1;
}

using MonthGrids = RECDAY[MonthPositions][GridRows][GridColumns];

// The calendar of a planner year as one value.  Nothing in it changes once
// it is built, so any number of sheets may read one calendar at the same time.
// Every day carries the holidays of its own calendar year.
struct YearCalendar {
    std::int32_t ThisYear = 0;                      // the calendar year of the planner year's first month
    std::int32_t StartMonth = 1;                    // month (1..12) of month position 0
    CalendarRules rules = CalendarRules::Current;   // its holidays' and era names' rules
    std::int32_t DaysInYear = 0;                    // days of the planner year + 31
    std::vector<RECDAY> ARDAYS;                     // from day 1 of StartMonth of ThisYear
    MonthGrids ARMONTHS1{};                         // Sunday first
    MonthGrids ARMONTHS3{};                         // Monday first
    RECDAY ARMONTHS2[MonthPositions][31]{};         // month x (day of month - 1)
    RECDAY ARWEEKS[WeekRows][GridColumns]{};        // Monday first, row 0 holds the year's first day

    // Month (1..12) and calendar year of month position 0..12.
    int MonthOf(int position) const { return (StartMonth - 1 + position) % MonthsInYear + 1; }
    std::int32_t YearOf(int position) const { return ThisYear + (StartMonth - 1 + position) / MonthsInYear; }
    // Month position of a month of a calendar year, -1 outside 0..12.
    int PositionOf(std::int32_t year, int month) const {
        const std::int64_t p =
            (static_cast<std::int64_t>(year) - ThisYear) * MonthsInYear + month - StartMonth;
        return p >= 0 && p < MonthPositions ? static_cast<int>(p) : -1;
    }
    // Days of the planner year: ARDAYS[0] to ARDAYS[PlannerDays() - 1]; the
    // 31 days after them continue the list.
    std::int32_t PlannerDays() const { return DaysInYear - 31; }
    bool InPlannerYear(std::int64_t index) const { return index >= 0 && index < PlannerDays(); }

    // The month grids of weeks that start on Monday (ARMONTHS3) or on
    // Sunday (ARMONTHS1).
    const MonthGrids& ARMONTHS(bool startMonday) const { return startMonday ? ARMONTHS3 : ARMONTHS1; }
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

// The calendar of the planner year that starts with month `startMonth` of
// `year`, under `rules`; std::out_of_range for a start month outside 1 to 12
// or a year outside FirstCalendarYear to LastCalendarYear (to
// LastCalendarYear - 1 for a start after January).
YearCalendar BuildCalendar(std::int32_t year, CalendarRules rules, int startMonth = FirstStartMonth);
// Builds the program's calendar of calendar.ThisYear from calendar.StartMonth
// under calendarRules; std::out_of_range, with the days unchanged, where
// BuildCalendar refuses them.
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
