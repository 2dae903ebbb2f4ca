/*
 * Checks the conversion of Gregorian days to dates of the old lunar calendar, and the rokuyo that
 * follows from them, for 2000 to 2099. The month table exists as text rows and as parsed rows; its
 * shape and leap months are checked first, then the look-ups built on it. GetOldDate is compared
 * day by day with a slow walk over the text, so a fault in parsing or searching shows up as a
 * difference. No call has to prepare the table, and the last test has two threads look days up at
 * once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "UnitKyureki.h"

namespace {

int Serial(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

// Uses the same padded, slashed form as the table rows, so dates can be compared as text.
std::string Iso(int serial) {
    const auto d = daycount::DecodeDate(serial);
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", d.year, d.month, d.day);
    return text;
}

// The lookup done the plain way: walk the text rows from the last one back
// and compare the dates as text.
std::string OldDateByWalkingRows(int serial) {
    const std::string key = Iso(serial);
    // The table reaches a little past both ends of the century, so without this limit 1999/12/31
    // would get an old date as well. Any date of 2100 is longer than "2100" and so compares
    // greater.
    if (key < "2000" || key >= "2100") return {};
    // Going backwards, the first row that does not start after the day is the month that contains
    // it. The index is signed so that the loop can end below zero.
    for (int i = static_cast<int>(std::size(HenkanText)) - 1; i >= 0; --i) {
        const std::string_view row = HenkanText[i];
        // A row holds the old date in its first ten characters, then a comma, then the Gregorian
        // day on which that month begins.
        const std::string_view gregorian = row.substr(11);
        if (key < gregorian) continue;
        const auto f = daycount::DecodeDate(Serial(std::stoi(std::string(gregorian.substr(0, 4))),
                                                   std::stoi(std::string(gregorian.substr(5, 2))),
                                                   std::stoi(std::string(gregorian.substr(8, 2)))));
        // Days since the month began; the old day is one more. 2000/01/01 is 24 days after
        // 1999/12/08, which gives 1999/11/25.
        const int n = serial - Serial(f.year, f.month, f.day);
        char day[16];
        std::snprintf(day, sizeof day, "%.2d", n + 1);
        return std::string(row.substr(0, 8)) + day;
    }
    return {};
}

class Kyureki : public testing::Test {};

}   // namespace

TEST_F(Kyureki, TableShape) {
    const std::vector<HenkanRow>& Henkan = HenkanRows();
    // Stops the test on a wrong size, since the lines below read rows up to 1238. The number is
    // 1200 months and 37 leap months for the century, plus the last two months of 1999.
    ASSERT_EQ(Henkan.size(), 1239u);
    EXPECT_EQ(HenkanText[0], "1999/11/01,1999/12/08");
    EXPECT_EQ(HenkanText[1], "1999/12/01,2000/01/07");
    EXPECT_EQ(HenkanText[2], "2000/01/01,2000/02/05");
    EXPECT_EQ(HenkanText[1236], "2099/10/01,2099/11/12");
    EXPECT_EQ(HenkanText[1237], "2099/11/01,2099/12/12");
    EXPECT_EQ(HenkanText[1238], "2099/12/01,2100/01/10");

    std::map<int, int> lengths;
    std::map<int, int> monthsPerYear;
    for (std::size_t i = 0; i < Henkan.size(); ++i) {
        ASSERT_EQ(HenkanText[i].size(), 21u);
        ASSERT_EQ(HenkanText[i].substr(7, 4), "/01,");
        ++monthsPerYear[Henkan[i].year];
        if (i == 0) continue;
        ++lengths[Henkan[i].first - Henkan[i - 1].first];
        // A leap month has no mark of its own: it repeats the year and month of the row before it.
        const bool leap = Henkan[i].year == Henkan[i - 1].year && Henkan[i].month == Henkan[i - 1].month;
        const bool next =
            leap || (Henkan[i].year == Henkan[i - 1].year && Henkan[i].month == Henkan[i - 1].month + 1) ||
            (Henkan[i].year == Henkan[i - 1].year + 1 && Henkan[i].month == 1 && Henkan[i - 1].month == 12);
        EXPECT_TRUE(next) << HenkanText[i];
    }
    // Months have 29 or 30 days and no other length. The counts add up to 1238, one less than the
    // rows, because the last month has no successor to measure it by.
    EXPECT_EQ(lengths, (std::map<int, int>{{29, 582}, {30, 656}}));
    int leapYears = 0;
    // Starts at 2000 because the table holds only two months of the old year 1999.
    for (int y = 2000; y <= 2099; ++y) {
        EXPECT_TRUE(monthsPerYear[y] == 12 || monthsPerYear[y] == 13) << y;
        leapYears += monthsPerYear[y] == 13;
    }
    EXPECT_EQ(leapYears, 37);
}

TEST_F(Kyureki, LeapMonths) {
    // Each entry is the repeated old month, then the Gregorian day on which its second occurrence
    // begins.
    const char* expected[] = {
        "2001/04 2001/05/23", "2004/02 2004/03/21", "2006/07 2006/08/24", "2009/05 2009/06/23",
        "2012/03 2012/04/21", "2014/09 2014/10/24", "2017/05 2017/06/24", "2020/04 2020/05/23",
        "2023/02 2023/03/22", "2025/06 2025/07/25", "2028/05 2028/06/23", "2031/03 2031/04/22",
        "2033/11 2033/12/22", "2036/06 2036/07/23", "2039/05 2039/06/22", "2042/02 2042/03/22",
        "2044/07 2044/08/23", "2047/05 2047/06/23", "2050/03 2050/04/21", "2052/08 2052/09/23",
        "2055/06 2055/07/24", "2058/04 2058/05/22", "2061/03 2061/04/20", "2063/07 2063/08/24",
        "2066/05 2066/06/23", "2069/04 2069/05/21", "2071/08 2071/09/24", "2074/06 2074/07/24",
        "2077/04 2077/05/22", "2080/03 2080/04/20", "2082/07 2082/08/24", "2085/05 2085/06/22",
        "2088/04 2088/05/21", "2090/08 2090/09/24", "2093/06 2093/07/23", "2096/04 2096/05/22",
        "2099/03 2099/04/21"};
    std::vector<std::string> found;
    for (std::size_t i = 1; i < std::size(HenkanText); ++i)
        if (HenkanText[i].substr(0, 7) == HenkanText[i - 1].substr(0, 7))
            found.push_back(std::string(HenkanText[i].substr(0, 7)) + " " +
                            std::string(HenkanText[i].substr(11)));
    EXPECT_EQ(found, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

TEST_F(Kyureki, DaysAndRokuyo) {
    struct Case {
        int y, m, d;
        const char* old;
        const char* rokuyo;
    };
    // The days stand at month ends, leap months and the limits of the century. 22 November and 22
    // December 2033 both give 2033/11/01, as the text does not tell a leap month from the one
    // before it. 8 December 1999 begins a row but lies before 2000, so it gives nothing.
    const Case cases[] = {
        // clang-format off
        {2000, 1, 1, "1999/11/25", "大安"},  {2000, 1, 6, "1999/11/30", "仏滅"},
        {2000, 1, 7, "1999/12/01", "赤口"},  {2000, 2, 5, "2000/01/01", "先勝"},
        {2000, 2, 4, "1999/12/29", "仏滅"},  {2020, 5, 22, "2020/04/30", "先負"},
        // clang-format on
        {2020, 5, 23, "2020/04/01", "仏滅"},
        {2033, 12, 22, "2033/11/01", "大安"},
        {2034, 1, 19, "2033/11/29", "先負"},
        {2099, 12, 31, "2099/11/20", "赤口"},
        // clang-format off
        {1999, 12, 31, "", ""},              {2100, 1, 1, "", ""},
        {1999, 12, 8, "", ""},               {2033, 11, 22, "2033/11/01", "大安"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(GetOldDate(Serial(c.y, c.m, c.d)), c.old);
        EXPECT_EQ(GetRokuyo(Serial(c.y, c.m, c.d)), c.rokuyo);
        EXPECT_EQ(GetOldDate(Serial(c.y, c.m, c.d) + 0.75), c.old);   // time of day ignored
    }
}

// Every day of 2000 to 2099 (and the days just outside): the bisection over
// parsed rows gives the same text as walking the text rows, and the rokuyo
// follows from the month and day of that text.
TEST_F(Kyureki, EveryDayMatchesTheRowWalk) {
    for (int s = Serial(1999, 12, 1); s <= Serial(2100, 1, 31); ++s) {
        const std::string old = GetOldDate(s);
        ASSERT_EQ(old, OldDateByWalkingRows(s)) << Iso(s);
        const std::string rokuyo = GetRokuyo(s);
        // Days outside the century have no old date and so no rokuyo. The parsing below would
        // throw on the empty text.
        if (old.empty()) {
            ASSERT_EQ(rokuyo, "");
            continue;
        }
        const int m = std::stoi(old.substr(5, 2)), d = std::stoi(old.substr(8, 2));
        // The rokuyo depends only on the sum of old month and day. For 11/25 that is 36, remainder
        // 0, and for 12/01 it is 13, remainder 1.
        ASSERT_EQ(rokuyo, Rokuyo[(m + d) % 6]) << Iso(s);
        // Ties the order of the Rokuyo array to a known day: without it, a shifted array would
        // still agree with the line above.
        if (d == 1 && m == 1) {
            ASSERT_EQ(rokuyo, "先勝");
        }
    }
}

// The table needs no set-up and stays as it is: threads that look days up
// at the same time, the first look-up among them, find what one thread finds.
TEST(KyurekiTable, ReadyOnEveryThreadWithoutSetUp) {
    const int first = Serial(1999, 12, 25);
    const int last = Serial(2100, 1, 5);
    const auto lookUp = [&] {
        std::vector<std::string> dates;
        for (int s = first; s <= last; ++s) dates.push_back(GetOldDate(s) + GetRokuyo(s));
        return dates;
    };
    // Each thread writes only its own vector, and both are joined before either is read.
    std::vector<std::string> a, b;
    std::thread one([&] { a = lookUp(); });
    std::thread two([&] { b = lookUp(); });
    one.join();
    two.join();
    // Runs after the threads, so that within this test they are the ones to make the first
    // look-up.
    const std::vector<std::string> alone = lookUp();
    EXPECT_EQ(a, alone);
    EXPECT_EQ(b, alone);
    EXPECT_EQ(alone[static_cast<std::size_t>(Serial(2020, 1, 1) - first)],
              "2019/12/07" + std::string(Rokuyo[(12 + 7) % 6]));
    EXPECT_EQ(HenkanRows().size(), 1239u);
}
