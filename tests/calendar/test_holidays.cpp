#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Holidays.h"
#include "UnitCalendar.h"

namespace {

const RECDAY& DayOf(int y, int m, int d) {
    return ARDAYS.at(daycount::EncodeDate(y, m, d) - daycount::EncodeDate(ThisYear, 1, 1));
}

struct HolidayCase {
    int y, m, d;
    const char* name;  // "" for an ordinary day
};

void ExpectHolidays(int year, std::initializer_list<HolidayCase> cases) {
    ThisYear = year;
    MakeCalendar();
    for (const auto& c : cases) {
        const RECDAY& day = DayOf(c.y, c.m, c.d);
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(day.Holiday, c.name);
        EXPECT_EQ(day.IsHoliday, *c.name != '\0');
    }
}

}  // namespace

TEST(Holidays, Year2015) {
    ExpectHolidays(2015, {{2015, 5, 3, "憲法記念日"}, {2015, 5, 6, "振替休日"},
                          {2015, 9, 21, "敬老の日"}, {2015, 9, 22, "国民の祝日"},
                          {2015, 9, 23, "秋分の日"}, {2015, 3, 21, "春分の日"},
                          {2015, 3, 20, ""}, {2015, 5, 7, ""}});
}

TEST(Holidays, Year2019) {
    ExpectHolidays(2019, {{2019, 5, 4, "みどりの日"}, {2019, 5, 5, "こどもの日"},
                          {2019, 5, 6, "振替休日"}, {2019, 8, 11, "山の日"},
                          {2019, 8, 12, "振替休日"}, {2019, 12, 23, "天皇誕生日"},
                          {2019, 10, 14, "体育の日"}, {2019, 2, 23, ""},
                          {2019, 4, 30, ""}, {2019, 5, 1, ""}});
}

TEST(Holidays, Year2020FollowsTheSameRules) {
    ExpectHolidays(2020, {{2020, 3, 20, "春分の日"}, {2020, 9, 22, "秋分の日"},
                          {2020, 7, 20, "海の日"}, {2020, 10, 12, "体育の日"},
                          {2020, 7, 23, ""}, {2020, 7, 24, ""}, {2020, 8, 10, ""},
                          {2020, 8, 11, "山の日"}});
}

TEST(Holidays, FollowingJanuaryCarriesItsHolidays) {
    ExpectHolidays(2018, {{2019, 1, 1, "元日"}, {2019, 1, 14, "成人の日"},
                          {2019, 1, 2, ""}});
    // 1 January 2023 is a Sunday: its substitute falls on the 2nd.
    ExpectHolidays(2022, {{2023, 1, 1, "元日"}, {2023, 1, 2, "振替休日"},
                          {2023, 1, 9, "成人の日"}});
}

TEST(Holidays, EquinoxTablesFollowTheFormula) {
    auto day = [](double k, int y) {
        return static_cast<int>(std::floor(k + 0.242194 * (y - 1980) - std::floor((y - 1980) / 4.0)));
    };
    std::set<int> spring[3] = {{Spring0319.begin(), Spring0319.end()},
                               {Spring0320.begin(), Spring0320.end()},
                               {Spring0321.begin(), Spring0321.end()}};
    std::set<int> autumn[2] = {{Autumn0922.begin(), Autumn0922.end()},
                               {Autumn0923.begin(), Autumn0923.end()}};
    for (int y = 2000; y <= 2099; ++y) {
        const int s = day(20.8431, y), a = day(23.2488, y);
        ASSERT_TRUE(s >= 19 && s <= 21 && a >= 22 && a <= 23) << y;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(spring[i].count(y), s == 19 + i ? 1u : 0u) << y;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(autumn[i].count(y), a == 22 + i ? 1u : 0u) << y;
    }
    EXPECT_TRUE(std::is_sorted(Spring0320.begin(), Spring0320.end()));
    EXPECT_TRUE(std::is_sorted(Autumn0923.begin(), Autumn0923.end()));
}

TEST(Holidays, EveryYearHasItsEquinoxesInRangeOnly) {
    for (int year : {1999, 2000, 2099, 2100, 2150}) {
        ThisYear = year;
        MakeCalendar();
        int equinoxes = 0;
        for (const RECDAY& d : ARDAYS)
            equinoxes += d.Holiday == "春分の日" || d.Holiday == "秋分の日";
        EXPECT_EQ(equinoxes, year >= 2000 && year <= 2099 ? 2 : 0) << year;
    }
}

TEST(Holidays, CitizensHolidaysFallOnlyInTheseSeptembers) {
    std::set<int> years;
    for (int year = 2000; year <= 2099; ++year) {
        ThisYear = year;
        MakeCalendar();
        for (int k = 0; k < DaysInYear - 31; ++k) {
            if (ARDAYS[k].Holiday != CitizensHolidayName) continue;
            EXPECT_EQ(daycount::DecodeDate(static_cast<int>(ARDAYS[k].Day)).month, 9) << year;
            years.insert(year);
        }
    }
    EXPECT_EQ(years, (std::set<int>{2009, 2015, 2026, 2032, 2037, 2043, 2049, 2054, 2060,
                                     2071, 2077, 2088, 2094, 2099}));
}

TEST(Holidays, StaticHolidayIgnoresTheYear) {
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(1950, 12, 23)), "天皇誕生日");
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(2031, 8, 11)), "山の日");
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(2031, 8, 12)), "");
}
