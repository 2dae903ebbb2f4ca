/*
 * Checks the planner's year calendar, which MakeCalendar builds into the global `calendar` for the
 * year set in ThisYear. The day list ARDAYS holds the days in order; a filled cell of the month
 * and week grids repeats one of them and leads back to it by Index, while -1 marks an empty cell.
 * The tests share the global and a rebuild does not wipe it, so a cell's Index has to be looked at
 * before its Day.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "UnitCalendar.h"

namespace {

int Serial(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

void Build(int year) {
    calendar.ThisYear = year;
    MakeCalendar();
}

// ASSERT_NE leaves only this helper, not the calling test; it keeps an empty cell's -1 from being
// used as an index into ARDAYS.
void ExpectSameDay(const RECDAY& cell, int serial) {
    ASSERT_NE(cell.Index, -1);
    const RECDAY& day = calendar.ARDAYS[cell.Index];
    EXPECT_EQ(cell.Day, serial);
    EXPECT_EQ(day.Day, cell.Day);
    EXPECT_EQ(day.DoW, cell.DoW);
    EXPECT_EQ(day.IsHoliday, cell.IsHoliday);
    EXPECT_EQ(day.Holiday, cell.Holiday);
}

}   // namespace

TEST(Calendar, LeapYears) {
    const std::pair<int, bool> cases[] = {{2000, true},  {2001, false}, {2024, true},
                                          {2100, false}, {1900, false}, {2096, true}};
    for (const auto& [year, leap] : cases) {
        EXPECT_EQ(IsLeapYear(year), leap) << year;
        Build(year);
        // DaysInYear takes in the January that follows: 365 + 31 = 396, or 366 + 31 = 397 in a
        // leap year.
        EXPECT_EQ(calendar.DaysInYear, leap ? 397 : 396) << year;
        EXPECT_EQ(calendar.ARDAYS.size(), static_cast<std::size_t>(calendar.DaysInYear));
    }
}

TEST(Calendar, DayListRunsIntoNextJanuary) {
    Build(2018);
    for (int k = 0; k < calendar.DaysInYear; ++k) {
        EXPECT_EQ(calendar.ARDAYS[k].Index, k);
        EXPECT_EQ(calendar.ARDAYS[k].Day, Serial(2018, 1, 1) + k);
        EXPECT_EQ(calendar.ARDAYS[k].DoW, daycount::DayOfWeek(Serial(2018, 1, 1) + k));
    }
    EXPECT_EQ(calendar.ARDAYS.back().Day, Serial(2019, 1, 31));
    EXPECT_EQ(NextDay(1000.0), 1001.0);
    EXPECT_EQ(NextDay(1000.0, 30), 1030.0);
}

TEST(Calendar, SundayAndMondayGridsOf2017) {
    Build(2017);   // 1 January 2017 is a Sunday
    ExpectSameDay(calendar.ARMONTHS1[0][0][0], Serial(2017, 1, 1));
    // Monday first, a Sunday falls in the last column, so 1 January is alone in row 0 and the 2nd
    // opens row 1.
    ExpectSameDay(calendar.ARMONTHS3[0][0][6], Serial(2017, 1, 1));
    for (int col = 0; col < 6; ++col) EXPECT_EQ(calendar.ARMONTHS3[0][0][col].Index, -1) << col;
    ExpectSameDay(calendar.ARMONTHS3[0][1][0], Serial(2017, 1, 2));
    // 31 January 2017, a Tuesday: row 4 Sunday first, row 5 Monday first.
    ExpectSameDay(calendar.ARMONTHS1[0][4][2], Serial(2017, 1, 31));
    // The blanks before the 1st plus 30 give the cell: 0 + 30 = 4 * 7 + 2 Sunday first, 6 + 30 = 5
    // * 7 + 1 Monday first.
    ExpectSameDay(calendar.ARMONTHS3[0][5][1], Serial(2017, 1, 31));

    // The grids of the weeks' first day.
    ExpectSameDay(calendar.ARMONTHS(true)[0][0][6], Serial(2017, 1, 1));
    ExpectSameDay(calendar.ARMONTHS(false)[0][0][0], Serial(2017, 1, 1));
}

TEST(Calendar, EveryGridCellCopiesItsDay) {
    Build(2020);
    int filled1 = 0, filled3 = 0, filled2 = 0;
    for (int p = 0; p < MonthPositions; ++p) {
        for (int r = 0; r < GridRows; ++r)
            for (int c = 0; c < GridColumns; ++c) {
                if (const RECDAY& a = calendar.ARMONTHS1[p][r][c]; a.Index != -1) {
                    ++filled1;
                    EXPECT_EQ(a.DoW, c);
                    ExpectSameDay(a, static_cast<int>(a.Day));
                }
                if (const RECDAY& b = calendar.ARMONTHS3[p][r][c]; b.Index != -1) {
                    ++filled3;
                    // Column 0 is Monday (1) and column 6 is Sunday: (6 + 1) % 7 = 0.
                    EXPECT_EQ(b.DoW, (c + 1) % 7);
                    ExpectSameDay(b, static_cast<int>(b.Day));
                }
            }
        for (int d = 0; d < 31; ++d)
            if (const RECDAY& x = calendar.ARMONTHS2[p][d]; x.Index != -1) {
                ++filled2;
                EXPECT_EQ(daycount::DecodeDate(static_cast<int>(x.Day)).day, d + 1);
            }
    }
    // The loops pass over empty cells, so a day missing from a grid shows only in these counts;
    // 2020 must fill 366 + 31 = 397 cells in each layout.
    EXPECT_EQ(filled1, calendar.DaysInYear);
    EXPECT_EQ(filled3, calendar.DaysInYear);
    EXPECT_EQ(filled2, calendar.DaysInYear);
}

TEST(Calendar, FebruaryDaysByLeapYear) {
    for (int year : {2019, 2020}) {
        Build(year);
        EXPECT_EQ(calendar.ARMONTHS2[1][28].Index != -1, IsLeapYear(year)) << year;
        EXPECT_EQ(calendar.ARMONTHS2[1][29].Index, -1);
        EXPECT_EQ(calendar.ARMONTHS2[1][30].Index, -1);
        EXPECT_EQ(calendar.ARMONTHS2[3][30].Index, -1);   // 31 April
    }
}

TEST(Calendar, PositionTwelveIsNextJanuary) {
    Build(2018);
    const RECDAY& newYear = calendar.ARMONTHS2[12][0];
    ExpectSameDay(newYear, Serial(2019, 1, 1));
    EXPECT_EQ(newYear.Holiday, "元日");
    EXPECT_TRUE(newYear.IsHoliday);
    EXPECT_EQ(calendar.ARMONTHS2[12][13].Holiday, "成人の日");         // 14 January 2019
    ExpectSameDay(calendar.ARMONTHS1[12][0][2], Serial(2019, 1, 1));   // a Tuesday
    ExpectSameDay(calendar.ARMONTHS3[12][0][1], Serial(2019, 1, 1));
    EXPECT_EQ(MonthNameE2[12], "January");
    EXPECT_EQ(MonthNameJ1[0], "１月");
    EXPECT_EQ(MonthNameJ1[9], "10月");
}

TEST(Calendar, WeeksOfALeapYearStartingOnSunday) {
    Build(2012);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(calendar.ARWEEKS[0][c].Index, -1);
    ExpectSameDay(calendar.ARWEEKS[0][6], Serial(2012, 1, 1));
    // After the lone Sunday 365 days remain, 52 * 7 + 1, so 31 December is a lone Monday in a 54th
    // row.
    ExpectSameDay(calendar.ARWEEKS[53][0], Serial(2012, 12, 31));
    // 1 January 2013 is in the day list, but the week rows stop at 31 December.
    for (int c = 1; c < 7; ++c) EXPECT_EQ(calendar.ARWEEKS[53][c].Index, -1);
    for (int w = 1; w < 53; ++w)
        for (int c = 0; c < 7; ++c) EXPECT_NE(calendar.ARWEEKS[w][c].Index, -1) << w << ' ' << c;
}

TEST(Calendar, WeekRowsInUseAreContiguous) {
    for (int year = 2000; year <= 2099; ++year) {
        Build(year);
        int w = 0;
        // The year may begin midweek, so row 0 can lack its Monday but not its Sunday; each later
        // row in use starts with a Monday, which the walk below follows.
        ASSERT_NE(calendar.ARWEEKS[0][6].Index, -1) << year;
        while (w + 1 < WeekRows && calendar.ARWEEKS[w + 1][0].Index != -1) ++w;
        const RECDAY& last =
            calendar.ARWEEKS[w][0].Index != -1 ? calendar.ARWEEKS[w][0] : calendar.ARWEEKS[w][6];
        EXPECT_EQ(daycount::DecodeDate(static_cast<int>(last.Day)).year, year);
        // The last row in use holds 31 December.
        bool hasNewYearsEve = false;
        // Index is tested along with Day because an empty cell can still hold a day of a year
        // built earlier.
        for (int c = 0; c < 7; ++c)
            hasNewYearsEve |=
                calendar.ARWEEKS[w][c].Index != -1 && calendar.ARWEEKS[w][c].Day == Serial(year, 12, 31);
        EXPECT_TRUE(hasNewYearsEve) << year;
    }
}

TEST(Calendar, EmptyCellsKeepOnlyTheirIndex) {
    // The order matters: 2024 fills the cell that 2025 then leaves empty. Clearing whole cells in
    // MakeCalendar would break this test.
    Build(2024);
    Build(2025);
    // 2025 starts on a Wednesday: the Monday cell of its first Sunday-first
    // row is empty and still carries 1 January 2024, a Monday.
    EXPECT_EQ(calendar.ARMONTHS1[0][0][1].Index, -1);
    EXPECT_EQ(calendar.ARMONTHS1[0][0][1].Day, Serial(2024, 1, 1));
}

TEST(Calendar, DestroyEmptiesTheDayList) {
    Build(2030);
    DestroyCalendar();
    EXPECT_TRUE(calendar.ARDAYS.empty());
}

// Years beyond the day count (and beyond 32 bits once one is added) are
// refused before anything is written; the calendar built before stays.
TEST(Calendar, YearsItCannotHoldAreRefused) {
    for (const int year : {INT32_MAX, 100000000, 99999999, 9999, 0, -1, INT32_MIN}) {
        // Each round starts from a full 2018 calendar, so that a partial write by the refused call
        // would show in the checks below.
        Build(2018);
        calendar.ThisYear = year;
        EXPECT_THROW(MakeCalendar(), std::out_of_range) << year;
        ASSERT_EQ(calendar.ARDAYS.size(), 396u) << year;
        EXPECT_EQ(calendar.ARDAYS[0].Day, Serial(2018, 1, 1)) << year;
        ExpectSameDay(calendar.ARMONTHS2[12][30], Serial(2019, 1, 31));
    }
    for (const int year : {FirstCalendarYear, LastCalendarYear}) {
        Build(year);
        EXPECT_EQ(daycount::DecodeDate(Serial(year, 1, 1)).year, year);
        ExpectSameDay(calendar.ARMONTHS2[0][0], Serial(year, 1, 1));
        // The last year still needs the January after it, so the day count must reach into
        // LastCalendarYear + 1.
        ExpectSameDay(calendar.ARMONTHS2[12][30], Serial(year + 1, 1, 31));
    }
}

// A calendar built as a value is the program's calendar of that year under
// those rules, and building it leaves the program's calendar as it was.
TEST(Calendar, BuiltValueMatchesTheProgramsCalendar) {
    const struct {
        int year;
        CalendarRules rules;
    } cases[] = {
        {2027, CalendarRules::Current}, {2012, CalendarRules::Current}, {2019, CalendarRules::Fixed2018}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // 2018 is none of the cases' years, so a BuildCalendar that wrote to the global would show
        // in the two checks after it.
        Build(2018);
        const YearCalendar built = BuildCalendar(c.year, c.rules);
        EXPECT_EQ(calendar.ThisYear, 2018);
        EXPECT_EQ(calendar.ARDAYS[0].Day, Serial(2018, 1, 1));

        // MakeCalendar takes its rules from this global, BuildCalendar from its argument. The
        // global is put back before an ASSERT below can leave the test, or later tests would run
        // under the wrong rules.
        calendarRules = c.rules;
        Build(c.year);
        calendarRules = CalendarRules::Current;
        EXPECT_EQ(built.ThisYear, calendar.ThisYear);
        EXPECT_EQ(built.DaysInYear, calendar.DaysInYear);
        ASSERT_EQ(built.ARDAYS.size(), calendar.ARDAYS.size());
        for (std::size_t i = 0; i < built.ARDAYS.size(); ++i) {
            EXPECT_EQ(built.ARDAYS[i].Day, calendar.ARDAYS[i].Day) << i;
            EXPECT_EQ(built.ARDAYS[i].Holiday, calendar.ARDAYS[i].Holiday) << i;
            EXPECT_EQ(built.ARDAYS[i].IsHoliday, calendar.ARDAYS[i].IsHoliday) << i;
        }
        // Only Index is compared: the days themselves are compared above, and empty cells may hold
        // different old days.
        for (int w = 0; w < WeekRows; ++w)
            for (int d = 0; d < GridColumns; ++d)
                EXPECT_EQ(built.ARWEEKS[w][d].Index, calendar.ARWEEKS[w][d].Index) << w << ' ' << d;
        for (int m = 0; m < MonthPositions; ++m)
            for (int r = 0; r < GridRows; ++r)
                for (int d = 0; d < GridColumns; ++d) {
                    EXPECT_EQ(built.ARMONTHS1[m][r][d].Index, calendar.ARMONTHS1[m][r][d].Index);
                    EXPECT_EQ(built.ARMONTHS3[m][r][d].Index, calendar.ARMONTHS3[m][r][d].Index);
                }
    }
    EXPECT_THROW(BuildCalendar(0, CalendarRules::Current), std::out_of_range);
}
