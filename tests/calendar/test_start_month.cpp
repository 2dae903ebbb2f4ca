// The planner year that starts in any month: the day list, the month
// positions, the grids and the week table from day 1 of the start month, and
// every day with the holidays of its own calendar year.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "UnitCalendar.h"

namespace {

int Serial(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

daycount::CivilDate DateOf(const RECDAY& d) { return daycount::DecodeDate(daycount::WholeDay(d.Day)); }

struct PlannerCase {
    int year;
    int startMonth;
};

// January (the calendar year), April, October, December, and an April start
// whose next year is a leap year (29 February 2024 inside the planner year).
constexpr PlannerCase Cases[] = {{2027, 1}, {2027, 4}, {2027, 10}, {2027, 12}, {2023, 4}, {2012, 3}};

std::string Name(const PlannerCase& c) {
    return std::to_string(c.year) + " from " + std::to_string(c.startMonth);
}

// Holiday of every day of two calendar years, as the calendar of each year
// marks it.
std::map<int, std::pair<bool, std::string_view>> HolidaysOf(int year, CalendarRules rules) {
    std::map<int, std::pair<bool, std::string_view>> days;
    for (const int y : {year, year + 1}) {
        const YearCalendar own = BuildCalendar(y, rules);
        for (int k = 0; k < own.PlannerDays(); ++k)
            days[static_cast<int>(own.ARDAYS[k].Day)] = {own.ARDAYS[k].IsHoliday, own.ARDAYS[k].Holiday};
    }
    return days;
}

}   // namespace

TEST(StartMonth, DayListRunsFromDayOneOfTheStartMonthForAYearAndAMonth) {
    for (const PlannerCase& c : Cases) {
        SCOPED_TRACE(Name(c));
        const YearCalendar cal = BuildCalendar(c.year, CalendarRules::Current, c.startMonth);
        EXPECT_EQ(cal.ThisYear, c.year);
        EXPECT_EQ(cal.StartMonth, c.startMonth);
        const int first = Serial(c.year, c.startMonth, 1);
        const int end = Serial(c.year + 1, c.startMonth, 1);
        EXPECT_EQ(cal.PlannerDays(), end - first);
        EXPECT_EQ(cal.DaysInYear, end - first + 31);
        ASSERT_EQ(cal.ARDAYS.size(), static_cast<std::size_t>(cal.DaysInYear));
        for (int k = 0; k < cal.DaysInYear; ++k) {
            EXPECT_EQ(cal.ARDAYS[k].Index, k);
            EXPECT_EQ(cal.ARDAYS[k].Day, first + k);
            EXPECT_EQ(cal.ARDAYS[k].DoW, daycount::DayOfWeek(first + k));
            EXPECT_EQ(cal.InPlannerYear(k), first + k < end) << k;
        }
        EXPECT_FALSE(cal.InPlannerYear(-1));
    }
}

TEST(StartMonth, MonthPositionsAreTheTwelveMonthsInOrderAndTheMonthAfter) {
    for (const PlannerCase& c : Cases) {
        SCOPED_TRACE(Name(c));
        const YearCalendar cal = BuildCalendar(c.year, CalendarRules::Current, c.startMonth);
        for (int p = 0; p < MonthPositions; ++p) {
            SCOPED_TRACE(p);
            const int month = (c.startMonth - 1 + p) % 12 + 1;
            const int year = c.year + (c.startMonth - 1 + p >= 12 ? 1 : 0);
            EXPECT_EQ(cal.MonthOf(p), month);
            EXPECT_EQ(cal.YearOf(p), year);
            EXPECT_EQ(cal.PositionOf(year, month), p);
            // The month-by-day table holds exactly the days of that month.
            const int length =
                Serial(month == 12 ? year + 1 : year, month % 12 + 1, 1) - Serial(year, month, 1);
            for (int d = 0; d < 31; ++d) {
                const RECDAY& cell = cal.ARMONTHS2[p][d];
                if (d >= length) {
                    EXPECT_EQ(cell.Index, -1) << d;
                    continue;
                }
                ASSERT_GE(cell.Index, 0) << d;
                EXPECT_EQ(cell.Day, Serial(year, month, d + 1));
                EXPECT_EQ(cal.ARDAYS[cell.Index].Day, cell.Day);
            }
        }
        // The month before position 0 and the one after position 12 have none.
        EXPECT_EQ(cal.PositionOf(c.startMonth == 1 ? c.year - 1 : c.year, (c.startMonth + 10) % 12 + 1), -1);
        EXPECT_EQ(cal.PositionOf(c.startMonth == 12 ? c.year + 2 : c.year + 1, c.startMonth % 12 + 1), -1);
    }
}

// Every day of the planner year stands exactly once in the month positions
// 0..11 of each table, and exactly once in the week table; the tail after it
// in neither the year's months nor its weeks.
TEST(StartMonth, EveryDayOfThePlannerYearOnceInEveryTable) {
    for (const PlannerCase& c : Cases) {
        SCOPED_TRACE(Name(c));
        const YearCalendar cal = BuildCalendar(c.year, CalendarRules::Current, c.startMonth);
        std::map<int, int> inDays, inSunday, inMonday, inWeeks;
        for (int p = 0; p < 12; ++p) {
            for (const RECDAY& d : cal.ARMONTHS2[p])
                if (d.Index >= 0) ++inDays[d.Index];
            for (int r = 0; r < GridRows; ++r)
                for (int col = 0; col < GridColumns; ++col) {
                    const RECDAY& s = cal.ARMONTHS1[p][r][col];
                    const RECDAY& m = cal.ARMONTHS3[p][r][col];
                    if (s.Index >= 0) {
                        ++inSunday[s.Index];
                        EXPECT_EQ(col, s.DoW);
                        EXPECT_EQ(s.Day, cal.ARDAYS[s.Index].Day);
                    }
                    if (m.Index >= 0) {
                        ++inMonday[m.Index];
                        EXPECT_EQ(col, (m.DoW + 6) % 7);
                        EXPECT_EQ(m.Day, cal.ARDAYS[m.Index].Day);
                    }
                }
        }
        for (int w = 0; w < WeekRows; ++w)
            for (int col = 0; col < GridColumns; ++col)
                if (const RECDAY& d = cal.ARWEEKS[w][col]; d.Index >= 0) {
                    ++inWeeks[d.Index];
                    EXPECT_EQ(col, (d.DoW + 6) % 7);
                }
        for (const auto* seen : {&inDays, &inSunday, &inMonday, &inWeeks}) {
            ASSERT_EQ(static_cast<int>(seen->size()), cal.PlannerDays());
            for (const auto& [index, times] : *seen) {
                EXPECT_TRUE(cal.InPlannerYear(index)) << index;
                EXPECT_EQ(times, 1) << index;
            }
        }
        // Week row 0 holds the first day, the rows in use follow each other.
        EXPECT_EQ(cal.ARWEEKS[0][(cal.ARDAYS[0].DoW + 6) % 7].Index, 0);
    }
}

// Each day has the holidays of its own calendar year, under either rule set,
// on both sides of the year boundary.
TEST(StartMonth, EveryDayHasTheHolidaysOfItsOwnYear) {
    for (const CalendarRules rules : {CalendarRules::Current, CalendarRules::Fixed2018}) {
        for (const PlannerCase& c : Cases) {
            SCOPED_TRACE(Name(c) + (rules == CalendarRules::Current ? " current" : " 2018"));
            const auto own = HolidaysOf(c.year, rules);
            const YearCalendar cal = BuildCalendar(c.year, rules, c.startMonth);
            for (const RECDAY& d : cal.ARDAYS) {
                const auto& [isHoliday, name] = own.at(static_cast<int>(d.Day));
                EXPECT_EQ(d.IsHoliday, isHoliday) << d.Index;
                EXPECT_EQ(d.Holiday, name) << d.Index;
            }
        }
    }
}

// Named holidays of an April start of 2027: both calendar years' own days.
TEST(StartMonth, HolidaysAcrossTheYearBoundaryOfAnAprilYear) {
    const YearCalendar cal = BuildCalendar(2027, CalendarRules::Current, 4);
    const struct {
        int y, m, d;
        std::string_view name;
    } holidays[] = {
        // clang-format off
        {2027, 4, 29, "昭和の日"},  {2027, 9, 23, "秋分の日"}, {2027, 12, 23, ""},
        {2028, 1, 1, "元日"},       {2028, 1, 10, "成人の日"}, {2028, 2, 23, "天皇誕生日"},
        // clang-format on
        {2028, 3, 20, "春分の日"},
        {2028, 4, 29, "昭和の日"},   // in the 31 days after the planner year
    };
    for (const auto& h : holidays) {
        const int k = Serial(h.y, h.m, h.d) - Serial(2027, 4, 1);
        ASSERT_LT(k, cal.DaysInYear);
        EXPECT_EQ(cal.InPlannerYear(k), h.y == 2027 || h.m < 4) << h.y << '-' << h.m << '-' << h.d;
        EXPECT_EQ(cal.ARDAYS[k].Holiday, h.name) << h.y << '-' << h.m << '-' << h.d;
        EXPECT_EQ(cal.ARDAYS[k].IsHoliday, !h.name.empty()) << h.y << '-' << h.m << '-' << h.d;
    }
    // Under the rules of 2018 the Emperor's Birthday is in December of the first year.
    const YearCalendar fixed = BuildCalendar(2027, CalendarRules::Fixed2018, 4);
    EXPECT_EQ(fixed.ARDAYS[Serial(2027, 12, 23) - Serial(2027, 4, 1)].Holiday, "天皇誕生日");
    EXPECT_EQ(fixed.ARDAYS[Serial(2028, 2, 23) - Serial(2027, 4, 1)].Holiday, "");
}

// A January start is the calendar year exactly as it always was.
TEST(StartMonth, JanuaryIsTheCalendarYear) {
    for (const int year : {2027, 2012}) {
        const YearCalendar january = BuildCalendar(year, CalendarRules::Current, 1);
        const YearCalendar plain = BuildCalendar(year, CalendarRules::Current);
        EXPECT_EQ(january.StartMonth, 1);
        EXPECT_EQ(january.DaysInYear, plain.DaysInYear);
        EXPECT_EQ(january.PlannerDays(), IsLeapYear(year) ? 366 : 365);
        for (int p = 0; p < MonthPositions; ++p) {
            EXPECT_EQ(january.MonthOf(p), p % 12 + 1);
            EXPECT_EQ(january.YearOf(p), p < 12 ? year : year + 1);
        }
    }
    calendar.ThisYear = 2027;
    calendar.StartMonth = 1;
    MakeCalendar();
    EXPECT_EQ(calendar.ARDAYS[0].Day, Serial(2027, 1, 1));
    EXPECT_EQ(DateOf(calendar.ARMONTHS2[12][0]).year, 2028);
}

TEST(StartMonth, TheProgramsCalendarFollowsItsStartMonth) {
    calendar.ThisYear = 2027;
    calendar.StartMonth = 10;
    MakeCalendar();
    EXPECT_EQ(calendar.ARDAYS[0].Day, Serial(2027, 10, 1));
    EXPECT_EQ(calendar.ARMONTHS2[11][0].Day, Serial(2028, 9, 1));
    EXPECT_EQ(calendar.ARMONTHS2[12][0].Day, Serial(2028, 10, 1));
    calendar.StartMonth = 1;
    MakeCalendar();
    EXPECT_EQ(calendar.ARDAYS[0].Day, Serial(2027, 1, 1));
}

TEST(StartMonth, MonthsAndYearsItCannotHoldAreRefused) {
    for (const int month : {0, 13, -1}) {
        EXPECT_THROW(BuildCalendar(2027, CalendarRules::Current, month), std::out_of_range) << month;
        calendar.ThisYear = 2027;
        calendar.StartMonth = month;
        EXPECT_THROW(MakeCalendar(), std::out_of_range) << month;
    }
    calendar.StartMonth = 1;
    // After January the next year must be a calendar year too.
    EXPECT_THROW(BuildCalendar(LastCalendarYear, CalendarRules::Current, 2), std::out_of_range);
    EXPECT_NO_THROW(BuildCalendar(LastCalendarYear, CalendarRules::Current, 1));
    const YearCalendar last = BuildCalendar(LastCalendarYear - 1, CalendarRules::Current, 12);
    EXPECT_EQ(DateOf(last.ARDAYS.back()).year, LastCalendarYear);
    EXPECT_EQ(LastSupportedYearFrom(1), LastSupportedYear);
    for (int month = 2; month <= 12; ++month) EXPECT_EQ(LastSupportedYearFrom(month), 2098) << month;
}
