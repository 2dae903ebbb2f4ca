#include "UnitCalendar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "HolidayLaw.h"
#include "Holidays.h"

CalendarRules calendarRules = CalendarRules::Current;
std::int32_t ThisYear = 0;
std::int32_t DaysInYear = 0;
std::vector<RECDAY> ARDAYS;
MonthGrids ARMONTHS1;
MonthGrids ARMONTHS3;
MonthGrids ARMONTHS;
RECDAY ARMONTHS2[MonthPositions][31];
RECDAY ARWEEKS[WeekRows][GridColumns];

namespace {

template <typename Cell, std::size_t N>
void ClearIndexes(Cell (&cells)[N]) {
    for (auto& cell : cells) {
        if constexpr (std::is_same_v<Cell, RECDAY>) cell.Index = -1;
        else ClearIndexes(cell);
    }
}

void FillDays() {
    TDateTime d = daycount::EncodeDate(ThisYear, 1, 1);
    const int w = daycount::DayOfWeek(daycount::WholeDay(d));
    for (int k = 0; k < DaysInYear; ++k) {
        RECDAY& r = ARDAYS[k];
        r.Index = k;
        r.Day = d;
        r.DoW = (k + w) % 7;
        r.IsHoliday = false;
        r.Holiday = calendarRules == CalendarRules::Fixed2018 ? CheckStaticHoliday(d)
                                                              : std::string_view{};
        d = NextDay(d);
    }
}

// Marks the holidays of ThisYear and the following January in ARDAYS
// under the chosen rules.
void MarkHolidays() {
    if (calendarRules == CalendarRules::Fixed2018) {
        SetVariableHoliday();
        SetSpringEquinoxHoliday();
        SetAutumnEquinoxHoliday();
        SetSubstituteHolidays();
        SetCitizensHolidays();
    } else {
        SetLawHolidays();
    }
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

void MakeCalendar() {
    if (ThisYear < FirstCalendarYear || ThisYear > LastCalendarYear)
        throw std::out_of_range("no calendar for the year " + std::to_string(ThisYear) +
                                " (years " + std::to_string(FirstCalendarYear) + " to " +
                                std::to_string(LastCalendarYear) + ")");
    DaysInYear = 396 + (IsLeapYear(ThisYear) ? 1 : 0);
    ARDAYS.assign(DaysInYear, RECDAY{});
    FillDays();
    MarkHolidays();
    SetMonths();
    SetWeeks();
}

std::vector<RECDAY> DaysOfYear(std::int32_t year) {
    if (year < FirstCalendarYear || year > LastCalendarYear)
        throw std::out_of_range("no calendar for the year " + std::to_string(year));
    // The holiday rules work on the day list of ThisYear: build the other
    // year's list in its place and put the calendar in use back after.
    struct Restore {
        std::int32_t year = ThisYear;
        std::int32_t days = DaysInYear;
        std::vector<RECDAY> list = std::move(ARDAYS);
        ~Restore() {
            ThisYear = year;
            DaysInYear = days;
            ARDAYS = std::move(list);
        }
    } restore;
    ThisYear = year;
    DaysInYear = 396 + (IsLeapYear(year) ? 1 : 0);
    ARDAYS.assign(DaysInYear, RECDAY{});
    FillDays();
    MarkHolidays();
    std::vector<RECDAY> days(ARDAYS.begin(), ARDAYS.end() - 31);
    return days;
}

void DestroyCalendar() { ARDAYS.clear(); }

void SetMonths() {
    ClearIndexes(ARMONTHS1);
    ClearIndexes(ARMONTHS3);
    ClearIndexes(ARMONTHS2);
    if (ARDAYS.empty()) return;
    const int firstYear = daycount::DecodeDate(daycount::WholeDay(ARDAYS[0].Day)).year;
    int s = 0;  // column of day 1 in a Sunday-first row
    int t = 0;  // column of day 1 in a Monday-first row
    for (int k = 0; k < DaysInYear; ++k) {
        const RECDAY& r = ARDAYS[k];
        const auto date = daycount::DecodeDate(daycount::WholeDay(r.Day));
        const int p = date.year == firstYear ? date.month - 1 : date.month + 11;  // [0, 12]
        const int dd = date.day;                                                // [1, 31]
        if (dd == 1) {
            s = r.DoW;
            t = (r.DoW + 6) % 7;
        }
        ARMONTHS1[p][(dd - 1 + s) / 7][(dd - 1 + s) % 7] = r;
        ARMONTHS2[p][dd - 1] = r;
        ARMONTHS3[p][(dd - 1 + t) / 7][(dd - 1 + t) % 7] = r;
    }
}

void SetWeeks() {
    ClearIndexes(ARWEEKS);
    int w = 0;
    for (int k = 0; k <= DaysInYear - 32; ++k) {
        const int col = (ARDAYS[k].DoW + 6) % 7;  // 0 Monday ... 6 Sunday
        ARWEEKS[w][col] = ARDAYS[k];
        if (col == 6) ++w;
    }
}

void CopyARMONTHS1() { std::copy_n(&ARMONTHS1[0][0][0], sizeof(MonthGrids) / sizeof(RECDAY), &ARMONTHS[0][0][0]); }

void CopyARMONTHS3() { std::copy_n(&ARMONTHS3[0][0][0], sizeof(MonthGrids) / sizeof(RECDAY), &ARMONTHS[0][0][0]); }
