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
        if constexpr (std::is_same_v<Cell, RECDAY>)
            cell.Index = -1;
        else
            ClearIndexes(cell);
    }
}

// A planner year that starts after January runs into the next calendar
// year, whose holidays are built from that year's own calendar.
void CheckYear(std::int32_t year, int startMonth = FirstStartMonth) {
    if (!IsStartMonth(startMonth))
        throw std::out_of_range("no planner year starts with the month " + std::to_string(startMonth) +
                                " (months 1 to 12)");
    const std::int32_t last = startMonth == FirstStartMonth ? LastCalendarYear : LastCalendarYear - 1;
    if (year < FirstCalendarYear || year > last)
        throw std::out_of_range("no calendar for the year " + std::to_string(year) + " (years " +
                                std::to_string(FirstCalendarYear) + " to " + std::to_string(last) + ")");
}

// The day list of the year and the January after it, holidays unmarked
// but for the fixed dates of the rules of 2018.
void FillDays(YearCalendar& c, std::int32_t year, CalendarRules rules) {
    c.ThisYear = year;
    c.StartMonth = FirstStartMonth;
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

// The days of a planner year that starts after January, each with the
// holidays its own calendar year has: the day list runs from day 1 of the
// start month of `year` for a year and 31 days; the days are taken from the
// calendars of `year` and of the year after it.
void FillPlannerDays(YearCalendar& c, std::int32_t year, CalendarRules rules, int startMonth) {
    YearCalendar years[2];
    for (int i = 0; i < 2; ++i) {
        FillDays(years[i], year + i, rules);
        MarkHolidays(years[i], rules);
    }
    const int first = daycount::EncodeDate(year, startMonth, 1);
    const int end = daycount::EncodeDate(year + 1, startMonth, 1);
    c.ThisYear = year;
    c.StartMonth = startMonth;
    c.DaysInYear = end - first + 31;
    c.ARDAYS.assign(static_cast<std::size_t>(c.DaysInYear), RECDAY{});
    for (int k = 0; k < c.DaysInYear; ++k) {
        const int serial = first + k;
        const YearCalendar& own = years[daycount::DecodeDate(serial).year - year];
        RECDAY r = own.ARDAYS[static_cast<std::size_t>(serial - daycount::EncodeDate(own.ThisYear, 1, 1))];
        r.Index = k;
        c.ARDAYS[static_cast<std::size_t>(k)] = r;
    }
}

void SetMonths(YearCalendar& c) {
    ClearIndexes(c.ARMONTHS1);
    ClearIndexes(c.ARMONTHS3);
    ClearIndexes(c.ARMONTHS2);
    if (c.ARDAYS.empty()) return;
    int s = 0;   // column of day 1 in a Sunday-first row
    int t = 0;   // column of day 1 in a Monday-first row
    for (int k = 0; k < c.DaysInYear; ++k) {
        const RECDAY& r = c.ARDAYS[static_cast<std::size_t>(k)];
        const auto date = daycount::DecodeDate(daycount::WholeDay(r.Day));
        // The days after position 12 (the tail beyond a month shorter than
        // 31 days) have no month position.
        const int p = c.PositionOf(date.year, date.month);
        if (p < 0) continue;
        const int dd = date.day;   // [1, 31]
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
    for (int k = 0; k < c.PlannerDays(); ++k) {
        const RECDAY& r = c.ARDAYS[static_cast<std::size_t>(k)];
        const int col = (r.DoW + 6) % 7;   // 0 Monday ... 6 Sunday
        c.ARWEEKS[w][col] = r;
        if (col == 6) ++w;
    }
}

void Build(YearCalendar& c, std::int32_t year, CalendarRules rules, int startMonth) {
    c.rules = rules;
    if (startMonth == FirstStartMonth) {
        FillDays(c, year, rules);
        MarkHolidays(c, rules);
    } else {
        FillPlannerDays(c, year, rules, startMonth);
    }
    SetMonths(c);
    SetWeeks(c);
}

}   // namespace

std::string_view CalendarRulesName(CalendarRules rules) {
    return rules == CalendarRules::Fixed2018 ? "2018" : "current";
}

std::optional<CalendarRules> ParseCalendarRules(std::string_view word) {
    if (word == "current") return CalendarRules::Current;
    if (word == "2018") return CalendarRules::Fixed2018;
    return std::nullopt;
}

bool IsLeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

TDateTime NextDay(TDateTime day) { return day + 1.0; }

TDateTime NextDay(TDateTime day, std::int32_t n) { return day + n; }

YearCalendar BuildCalendar(std::int32_t year, CalendarRules rules, int startMonth) {
    CheckYear(year, startMonth);
    YearCalendar c;
    Build(c, year, rules, startMonth);
    return c;
}

void MakeCalendar() {
    CheckYear(calendar.ThisYear, calendar.StartMonth);
    Build(calendar, calendar.ThisYear, calendarRules, calendar.StartMonth);
}

std::vector<RECDAY> DaysOfYear(std::int32_t year) {
    CheckYear(year);
    YearCalendar c;
    FillDays(c, year, calendarRules);
    MarkHolidays(c, calendarRules);
    return std::vector<RECDAY>(c.ARDAYS.begin(), c.ARDAYS.end() - 31);
}

void DestroyCalendar() { calendar.ARDAYS.clear(); }
