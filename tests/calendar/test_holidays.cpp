/*
 * Builds whole calendars in the global calendar object and checks which days carry a holiday and
 * under what name, first under the unchanging rules of 2018, then under the law as it stood in
 * each year. The order counts: the rules must be set, then calendar.ThisYear, then MakeCalendar
 * called, and only then may days be read. The fixtures handle the first step through a guard
 * object, and ExpectHolidays handles the rest for tests that list single dates. Other tests walk
 * the built days themselves, or ask HolidaysOfYear, which needs no calendar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HolidayLaw.h"
#include "Holidays.h"
#include "UnitCalendar.h"

namespace {

// Sets the rules for one test and puts the default back afterwards.
class ScopedRules {
public:
    // Writes the global calendarRules at once. The destructor puts back Current, not the value
    // found here, so guards of this kind do not nest.
    explicit ScopedRules(CalendarRules rules) { calendarRules = rules; }
    ~ScopedRules() { calendarRules = CalendarRules::Current; }
    // A copy would reset the global rules when it was destroyed, while the first guard was still
    // in use.
    ScopedRules(const ScopedRules&) = delete;
    ScopedRules& operator=(const ScopedRules&) = delete;
};

// The rules of 2018, the same for every year.
class Holidays2018 : public testing::Test {
    // As a member of the fixture, the guard acts before the test body runs and is undone when the
    // fixture is destroyed, also after a failed ASSERT.
    ScopedRules rules_{CalendarRules::Fixed2018};
};

// The law as it stands for each year, the default.
class HolidayLawTest : public testing::Test {
    ScopedRules rules_{CalendarRules::Current};
};

// Drops any time of day before decoding. The zero padding matters: it matches the dates in the CSV
// lists and makes text order equal date order, which the sets of dates below rely on.
std::string IsoDate(double day) {
    const auto d = daycount::DecodeDate(daycount::WholeDay(day));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// The index is the number of days since 1 January of calendar.ThisYear, so that year must be set
// and built first. With ThisYear 2018, 14 January 2019 gives 365 + 13 = 378. A date beyond the
// built days makes at() throw instead of reading a wrong day.
const RECDAY& DayOf(int y, int m, int d) {
    return calendar.ARDAYS.at(daycount::EncodeDate(y, m, d) - daycount::EncodeDate(calendar.ThisYear, 1, 1));
}

struct HolidayCase {
    int y, m, d;
    const char* name;   // "" for an ordinary day
};

// Leaves the global calendar on the given year. Each case still carries its own year, because the
// built days run on into the following January.
void ExpectHolidays(int year, std::initializer_list<HolidayCase> cases) {
    calendar.ThisYear = year;
    MakeCalendar();
    for (const auto& c : cases) {
        const RECDAY& day = DayOf(c.y, c.m, c.d);
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(day.Holiday, c.name);
        // The flag and the name are separate fields and must agree: an empty name demands that
        // IsHoliday is false.
        EXPECT_EQ(day.IsHoliday, *c.name != '\0');
    }
}

}   // namespace

TEST_F(Holidays2018, Year2015) {
    // 3 May is a Sunday and the 4th and 5th are holidays too, so the substitute moves on to the
    // 6th. 22 September is a holiday only because it lies between the 21st and the 23rd.
    ExpectHolidays(2015, {{2015, 5, 3, "憲法記念日"},
                          {2015, 5, 6, "振替休日"},
                          {2015, 9, 21, "敬老の日"},
                          {2015, 9, 22, "国民の祝日"},
                          {2015, 9, 23, "秋分の日"},
                          {2015, 3, 21, "春分の日"},
                          {2015, 3, 20, ""},
                          {2015, 5, 7, ""}});
}

TEST_F(Holidays2018, Year2019) {
    // The empty entries are as important as the names: 30 April and 1 May are holidays under the
    // current law for 2019, but must stay ordinary days here.
    ExpectHolidays(2019, {{2019, 5, 4, "みどりの日"},
                          {2019, 5, 5, "こどもの日"},
                          {2019, 5, 6, "振替休日"},
                          {2019, 8, 11, "山の日"},
                          {2019, 8, 12, "振替休日"},
                          {2019, 12, 23, "天皇誕生日"},
                          {2019, 10, 14, "体育の日"},
                          {2019, 2, 23, ""},
                          {2019, 4, 30, ""},
                          {2019, 5, 1, ""}});
}

TEST_F(Holidays2018, Year2020FollowsTheSameRules) {
    // The moves made for 2020 alone must not show: Marine Day stays on the third Monday, 20 July,
    // and 23 and 24 July are ordinary. RuleBoundaries expects the opposite for the same dates.
    ExpectHolidays(2020, {{2020, 3, 20, "春分の日"},
                          {2020, 9, 22, "秋分の日"},
                          {2020, 7, 20, "海の日"},
                          {2020, 10, 12, "体育の日"},
                          {2020, 7, 23, ""},
                          {2020, 7, 24, ""},
                          {2020, 8, 10, ""},
                          {2020, 8, 11, "山の日"}});
}

TEST_F(Holidays2018, FollowingJanuaryCarriesItsHolidays) {
    ExpectHolidays(2018, {{2019, 1, 1, "元日"}, {2019, 1, 14, "成人の日"}, {2019, 1, 2, ""}});
    // 1 January 2023 is a Sunday: its substitute falls on the 2nd.
    ExpectHolidays(2022, {{2023, 1, 1, "元日"}, {2023, 1, 2, "振替休日"}, {2023, 1, 9, "成人の日"}});
}

TEST_F(Holidays2018, EquinoxTablesFollowTheFormula) {
    // Day of the month of an equinox, where k is 20.8431 for March and 23.2488 for September. For
    // March 2020: 20.8431 + 0.242194 * 40 - 10 = 20.53, so the 20th.
    auto day = [](double k, int y) {
        return static_cast<int>(std::floor(k + 0.242194 * (y - 1980) - std::floor((y - 1980) / 4.0)));
    };
    // The position in the array is the offset from the earliest day: spring[i] holds the years for
    // 19 + i March, autumn[i] those for 22 + i September.
    std::set<int> spring[3] = {{Spring0319.begin(), Spring0319.end()},
                               {Spring0320.begin(), Spring0320.end()},
                               {Spring0321.begin(), Spring0321.end()}};
    std::set<int> autumn[2] = {{Autumn0922.begin(), Autumn0922.end()},
                               {Autumn0923.begin(), Autumn0923.end()}};
    for (int y = 2000; y <= 2099; ++y) {
        const int s = day(20.8431, y), a = day(23.2488, y);
        // A day outside these ranges would belong to no table, so the test stops here before
        // comparing.
        ASSERT_TRUE(s >= 19 && s <= 21 && a >= 22 && a <= 23) << y;
        // A year must be in the table of its own day and absent from the others, so a year listed
        // twice under different days fails too.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(spring[i].count(y), s == 19 + i ? 1u : 0u) << y;
        for (int i = 0; i < 2; ++i) EXPECT_EQ(autumn[i].count(y), a == 22 + i ? 1u : 0u) << y;
    }
    // The sets above lose the order of the tables, so it is checked on the tables themselves.
    EXPECT_TRUE(std::is_sorted(Spring0320.begin(), Spring0320.end()));
    EXPECT_TRUE(std::is_sorted(Autumn0923.begin(), Autumn0923.end()));
}

TEST_F(Holidays2018, EveryYearHasItsEquinoxesInRangeOnly) {
    // The years stand on both sides of each limit of the tables, 2000 and 2099. Outside them the
    // calendar is still built, but without equinoxes.
    for (int year : {1999, 2000, 2099, 2100, 2150}) {
        calendar.ThisYear = year;
        MakeCalendar();
        int equinoxes = 0;
        for (const RECDAY& d : calendar.ARDAYS)
            equinoxes += d.Holiday == "春分の日" || d.Holiday == "秋分の日";
        EXPECT_EQ(equinoxes, year >= 2000 && year <= 2099 ? 2 : 0) << year;
    }
}

TEST_F(Holidays2018, CitizensHolidaysFallOnlyInTheseSeptembers) {
    std::set<int> years;
    for (int year = 2000; year <= 2099; ++year) {
        calendar.ThisYear = year;
        MakeCalendar();
        // The last 31 entries are the following January. Leaving them out keeps holidays of the
        // next year from being counted under this one.
        for (int k = 0; k < calendar.DaysInYear - 31; ++k) {
            if (calendar.ARDAYS[k].Holiday != CitizensHolidayName) continue;
            EXPECT_EQ(daycount::DecodeDate(static_cast<int>(calendar.ARDAYS[k].Day)).month, 9) << year;
            years.insert(year);
        }
    }
    // These are the years where the autumn equinox falls on a Wednesday, two days after the third
    // Monday. In 2026 those are the 23rd and the 21st, which leaves the 22nd between them.
    EXPECT_EQ(years, (std::set<int>{2009, 2015, 2026, 2032, 2037, 2043, 2049, 2054, 2060, 2071, 2077, 2088,
                                    2094, 2099}));
}

TEST_F(Holidays2018, StaticHolidayIgnoresTheYear) {
    // Only month and day decide here, so 1950 gives a name as well, and no calendar has to be
    // built first.
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(1950, 12, 23)), "天皇誕生日");
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(2031, 8, 11)), "山の日");
    EXPECT_EQ(CheckStaticHoliday(daycount::EncodeDate(2031, 8, 12)), "");
}

// Every holiday of 2000 to 2050, dates and names, against the lists in
// data/holidays-2000-2050.csv (written by data/official_holidays.py, which
// states the law independently of the rule table).
TEST_F(HolidayLawTest, HolidaysOf2000To2050AreTheOfficialOnes) {
    std::ifstream fixture(std::string(TEST_DATA_DIR) + "/holidays-2000-2050.csv");
    // Whole lines are kept under their year, so one comparison covers both date and name.
    std::map<int, std::vector<std::string>> official;
    for (std::string line; std::getline(fixture, line);)
        official[std::stoi(line.substr(0, 4))].push_back(line);
    // One entry for each year from 2000 to 2050. A file that could not be opened leaves the map
    // empty and stops the test here.
    ASSERT_EQ(official.size(), 51u);

    for (int year = 2000; year <= 2050; ++year) {
        calendar.ThisYear = year;
        MakeCalendar();
        std::vector<std::string> built;
        for (int k = 0; k < calendar.DaysInYear - 31; ++k) {
            const RECDAY& d = calendar.ARDAYS[k];
            EXPECT_EQ(d.IsHoliday, !d.Holiday.empty()) << IsoDate(d.Day);
            if (d.IsHoliday) built.push_back(IsoDate(d.Day) + "," + std::string(d.Holiday));
        }
        // Vectors compare in order, so the lines of a year must stand in the file by ascending
        // date.
        EXPECT_EQ(built, official[year]) << year;
    }
}

// The years where a row of the law begins or ends.
TEST_F(HolidayLawTest, RuleBoundaries) {
    ExpectHolidays(2002, {{2002, 7, 20, "海の日"},
                          {2002, 9, 15, "敬老の日"},
                          {2002, 9, 16, "振替休日"},
                          {2002, 5, 4, "国民の休日"}});
    // From 2003 Marine Day is the third Monday of July, the 21st. Respect for the Aged Day moves
    // to a Monday too, which in this year is again 15 September.
    ExpectHolidays(2003, {{2003, 7, 20, ""},
                          {2003, 7, 21, "海の日"},
                          {2003, 9, 15, "敬老の日"},
                          // a Sunday between two holidays stayed a Sunday until 2006
                          {2003, 5, 4, ""}});
    ExpectHolidays(2006, {{2006, 4, 29, "みどりの日"}, {2006, 5, 4, "国民の休日"}, {2006, 1, 2, "振替休日"}});
    // 4 May now has a name of its own, so it is no longer filled in as a day between two holidays.
    ExpectHolidays(2007, {{2007, 4, 29, "昭和の日"}, {2007, 4, 30, "振替休日"}, {2007, 5, 4, "みどりの日"}});
    // From 2007 a substitute passes over the holidays that follow the Sunday.
    ExpectHolidays(2008, {{2008, 5, 4, "みどりの日"}, {2008, 5, 5, "こどもの日"}, {2008, 5, 6, "振替休日"}});
    // The same 22 September is called 国民の祝日 under the rules of 2018; the two sets of rules use
    // different names for a day between holidays.
    ExpectHolidays(2015, {{2015, 8, 11, ""}, {2015, 9, 22, "国民の休日"}});
    ExpectHolidays(2016, {{2016, 8, 11, "山の日"}});
    ExpectHolidays(2018, {{2018, 12, 23, "天皇誕生日"}, {2018, 12, 24, "振替休日"}, {2018, 2, 23, ""}});
    // 1 May being a holiday makes two more: 30 April lies between it and 29 April, 2 May between
    // it and 3 May. Neither 23 February nor 23 December is a holiday in this year.
    ExpectHolidays(2019, {{2019, 4, 29, "昭和の日"},
                          {2019, 4, 30, "国民の休日"},
                          {2019, 5, 1, "天皇の即位の日"},
                          {2019, 5, 2, "国民の休日"},
                          {2019, 5, 6, "振替休日"},
                          {2019, 10, 14, "体育の日"},
                          {2019, 10, 22, "即位礼正殿の儀の行われる日"},
                          {2019, 12, 23, ""},
                          {2019, 2, 23, ""}});
    ExpectHolidays(2020, {{2020, 2, 23, "天皇誕生日"},
                          {2020, 2, 24, "振替休日"},
                          {2020, 7, 20, ""},
                          {2020, 7, 23, "海の日"},
                          {2020, 7, 24, "スポーツの日"},
                          {2020, 8, 10, "山の日"},
                          {2020, 8, 11, ""},
                          {2020, 10, 12, ""},
                          {2020, 12, 23, ""}});
    // 8 August is a Sunday, so the moved Mountain Day also brings a substitute on the 9th.
    ExpectHolidays(2021, {{2021, 7, 19, ""},
                          {2021, 7, 22, "海の日"},
                          {2021, 7, 23, "スポーツの日"},
                          {2021, 8, 8, "山の日"},
                          {2021, 8, 9, "振替休日"},
                          {2021, 8, 11, ""},
                          {2021, 10, 11, ""},
                          // the following January already follows the rules of 2022
                          {2022, 1, 10, "成人の日"}});
    ExpectHolidays(2022, {{2022, 7, 18, "海の日"}, {2022, 8, 11, "山の日"}, {2022, 10, 10, "スポーツの日"}});
    ExpectHolidays(2027, {{2027, 2, 23, "天皇誕生日"},
                          {2027, 3, 21, "春分の日"},
                          {2027, 3, 22, "振替休日"},
                          {2027, 12, 23, ""}});
}

// Two rows that gave the same day in one year would hide one of them: every
// row that names a day must give a holiday of its own.
TEST_F(HolidayLawTest, NoTwoRowsNameTheSameDay) {
    for (int year = 2000; year <= 2099; ++year) {
        int rows = 0;
        // Both ends of a row's range count as in force. Rows with month 0 are left out, just as
        // the two derived names are left out of the count below.
        for (const HolidayLawRow& row : HolidayLaw())
            rows += year >= row.from && year <= row.to && row.month != 0;
        int named = 0;
        for (const LawHoliday& h : HolidaysOfYear(year))
            named += h.name != "振替休日" && h.name != "国民の休日";
        EXPECT_EQ(named, rows) << year;
    }
}

// Beyond the published lists: the days between two holidays of the whole
// century, and both equinoxes in every year the tables list.
TEST_F(HolidayLawTest, DaysBetweenTwoHolidaysAndEquinoxesOfTheCentury) {
    std::set<std::string> between;
    for (int year = 2000; year <= 2100; ++year) {
        int equinoxes = 0;
        for (const LawHoliday& h : HolidaysOfYear(year)) {
            if (h.name == "国民の休日") between.insert(IsoDate(h.serial));
            equinoxes += h.name == "春分の日" || h.name == "秋分の日";
        }
        EXPECT_EQ(equinoxes, year <= 2099 ? 2 : 0) << year;
    }
    // 4 May appears up to 2006 except in 2003, when it was a Sunday. The September years are the
    // same as under the rules of 2018.
    EXPECT_EQ(between, (std::set<std::string>{
                           "2000-05-04", "2001-05-04", "2002-05-04", "2004-05-04", "2005-05-04", "2006-05-04",
                           "2009-09-22", "2015-09-22", "2019-04-30", "2019-05-02", "2026-09-22", "2032-09-21",
                           "2037-09-22", "2043-09-22", "2049-09-21", "2054-09-22", "2060-09-21", "2071-09-22",
                           "2077-09-21", "2088-09-21", "2094-09-21", "2099-09-22"}));
}

TEST_F(HolidayLawTest, SwitchingTheRulesRebuildsFromTheChosenOnes) {
    calendar.ThisYear = 2027;
    calendarRules = CalendarRules::Fixed2018;
    MakeCalendar();
    EXPECT_EQ(DayOf(2027, 12, 23).Holiday, "天皇誕生日");
    EXPECT_EQ(DayOf(2027, 10, 11).Holiday, "体育の日");
    EXPECT_FALSE(DayOf(2027, 2, 23).IsHoliday);
    calendarRules = CalendarRules::Current;
    // The year is unchanged, so this fails if the rebuild is skipped for a year already built or
    // if holidays of the earlier rules are left behind.
    MakeCalendar();
    EXPECT_FALSE(DayOf(2027, 12, 23).IsHoliday);
    EXPECT_EQ(DayOf(2027, 10, 11).Holiday, "スポーツの日");
    EXPECT_EQ(DayOf(2027, 2, 23).Holiday, "天皇誕生日");
}

TEST(CalendarRulesWords, NamesAndParsing) {
    EXPECT_EQ(CalendarRulesName(CalendarRules::Current), "current");
    EXPECT_EQ(CalendarRulesName(CalendarRules::Fixed2018), "2018");
    EXPECT_EQ(ParseCalendarRules("current"), CalendarRules::Current);
    EXPECT_EQ(ParseCalendarRules("2018"), CalendarRules::Fixed2018);
    // Only the exact words are accepted: a capital letter, a trailing space or another year gives
    // no value.
    for (const char* word : {"", "Current", "2019", "2018 ", "law"})
        EXPECT_EQ(ParseCalendarRules(word), std::nullopt) << word;
}
