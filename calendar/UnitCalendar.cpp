#include "UnitCalendar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "HolidayLaw.h"
#include "Holidays.h"

CalendarRules calendarRules = CalendarRules::Current;
YearCalendar calendar;

namespace {

template <typename Cell, std::size_t N>
void ClearIndexes(Cell (&cells)[N]) {
    for (auto& cell : cells) {
        if constexpr (std::is_same_v<Cell, RECDAY>) cell.Index = -1;
        else ClearIndexes(cell);
    }
}

void CheckYear(std::int32_t year) {
    if (year < FirstCalendarYear || year > LastCalendarYear)
        throw std::out_of_range("no calendar for the year " + std::to_string(year) +
                                " (years " + std::to_string(FirstCalendarYear) + " to " +
                                std::to_string(LastCalendarYear) + ")");
}

// The day list of the year and the January after it, holidays unmarked
// but for the fixed dates of the rules of 2018.
void FillDays(YearCalendar& c, std::int32_t year, CalendarRules rules) {
    c.ThisYear = year;
    c.DaysInYear = 396 + (IsLeapYear(year) ? 1 : 0);
    c.ARDAYS.assign(static_cast<std::size_t>(c.DaysInYear), RECDAY{});
    TDateTime d = daycount::EncodeDate(year, 1, 1);
    const int w = daycount::DayOfWeek(daycount::WholeDay(d));
    for (int k = 0; k < c.DaysInYear; ++k) {
        RECDAY& r = c.ARDAYS[static_cast<std::size_t>(k)];
        r.Index = k;
        r.Day = d;
        r.DoW = (k + w) % 7;
        r.IsHoliday = false;
        r.Holiday = rules == CalendarRules::Fixed2018 ? CheckStaticHoliday(d) : std::string_view{};
        d = NextDay(d);
    }
}

// Marks the holidays of the year and the following January in ARDAYS
// under the rules.
void MarkHolidays(YearCalendar& c, CalendarRules rules) {
    if (rules == CalendarRules::Fixed2018) {
        SetVariableHoliday(c);
        SetSpringEquinoxHoliday(c);
        SetAutumnEquinoxHoliday(c);
        SetSubstituteHolidays(c);
        SetCitizensHolidays(c);
    } else {
        SetLawHolidays(c);
    }
}

void SetMonths(YearCalendar& c) {
    ClearIndexes(c.ARMONTHS1);
    ClearIndexes(c.ARMONTHS3);
    ClearIndexes(c.ARMONTHS2);
    if (c.ARDAYS.empty()) return;
    const int firstYear = daycount::DecodeDate(daycount::WholeDay(c.ARDAYS[0].Day)).year;
    int s = 0;  // column of day 1 in a Sunday-first row
    int t = 0;  // column of day 1 in a Monday-first row
    for (int k = 0; k < c.DaysInYear; ++k) {
        const RECDAY& r = c.ARDAYS[static_cast<std::size_t>(k)];
        const auto date = daycount::DecodeDate(daycount::WholeDay(r.Day));
        const int p = date.year == firstYear ? date.month - 1 : date.month + 11;  // [0, 12]
        const int dd = date.day;                                                // [1, 31]
        if (dd == 1) {
            s = r.DoW;
            t = (r.DoW + 6) % 7;
        }
        c.ARMONTHS1[p][(dd - 1 + s) / 7][(dd - 1 + s) % 7] = r;
        c.ARMONTHS2[p][dd - 1] = r;
        c.ARMONTHS3[p][(dd - 1 + t) / 7][(dd - 1 + t) % 7] = r;
    }
}

void SetWeeks(YearCalendar& c) {
    ClearIndexes(c.ARWEEKS);
    int w = 0;
    for (int k = 0; k <= c.DaysInYear - 32; ++k) {
        const RECDAY& r = c.ARDAYS[static_cast<std::size_t>(k)];
        const int col = (r.DoW + 6) % 7;  // 0 Monday ... 6 Sunday
        c.ARWEEKS[w][col] = r;
        if (col == 6) ++w;
    }
}

void Build(YearCalendar& c, std::int32_t year, CalendarRules rules) {
    c.rules = rules;
    FillDays(c, year, rules);
    MarkHolidays(c, rules);
    SetMonths(c);
    SetWeeks(c);
}

}  // namespace

std::string_view CalendarRulesName(CalendarRules rules) {
    return rules == CalendarRules::Fixed2018 ? "2018" : "current";
}

std::optional<CalendarRules> ParseCalendarRules(std::string_view word) {
    if (word == "current") return CalendarRules::Current;
    if (word == "2018") return CalendarRules::Fixed2018;
    return std::nullopt;
}

bool IsLeapYear(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

TDateTime NextDay(TDateTime day) { return day + 1.0; }

TDateTime NextDay(TDateTime day, std::int32_t n) { return day + n; }

YearCalendar BuildCalendar(std::int32_t year, CalendarRules rules) {
    CheckYear(year);
    YearCalendar c;
    Build(c, year, rules);
    return c;
}

void MakeCalendar() {
    CheckYear(calendar.ThisYear);
    Build(calendar, calendar.ThisYear, calendarRules);
}

std::vector<RECDAY> DaysOfYear(std::int32_t year) {
    CheckYear(year);
    YearCalendar c;
    FillDays(c, year, calendarRules);
    MarkHolidays(c, calendarRules);
    return std::vector<RECDAY>(c.ARDAYS.begin(), c.ARDAYS.end() - 31);
}

void DestroyCalendar() { calendar.ARDAYS.clear(); }
