#include <gtest/gtest.h>

#include "DayCount.h"

using namespace daycount;

TEST(DayCount, KnownDays) {
    struct Case {
        int y, m, d, serial, dow;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 6},   // day 0 of the count, a Saturday
        {1900, 1, 1, 2, 1},      {1970, 1, 1, 25569, 4}, {2000, 1, 1, 36526, 6},
        {2017, 1, 1, 42736, 0},  {2100, 3, 1, 73110, 1},   // 2100 is not a leap year
        {1800, 1, 1, -36522, 3},                           // before day 0: negative counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << '-' << c.m << '-' << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        EXPECT_EQ(DayOfWeek(c.serial), c.dow);
        const CivilDate back = DecodeDate(c.serial);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
    }
}

// Every day of 1999 to 2100: the civil date advances by exactly one day and
// encodes back to its count, and the weekday advances by one.
TEST(DayCount, RoundTripEveryDay) {
    const int first = EncodeDate(1999, 1, 1);
    const int last = EncodeDate(2100, 12, 31);
    CivilDate prev = DecodeDate(first - 1);
    ASSERT_EQ(prev.year, 1998);
    for (int s = first; s <= last; ++s) {
        const CivilDate d = DecodeDate(s);
        ASSERT_EQ(EncodeDate(d.year, d.month, d.day), s);
        ASSERT_EQ(DayOfWeek(s), (DayOfWeek(s - 1) + 1) % 7);
        const bool nextDay = d.year == prev.year && d.month == prev.month && d.day == prev.day + 1;
        const bool nextMonth = d.day == 1 && ((d.year == prev.year && d.month == prev.month + 1) ||
                                              (d.year == prev.year + 1 && d.month == 1 && prev.month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << s;
        if (nextMonth) {
            const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = prev.year % 4 == 0 && (prev.year % 100 != 0 || prev.year % 400 == 0);
            ASSERT_EQ(prev.day, lengths[prev.month - 1] + (prev.month == 2 && leap)) << s;
        }
        prev = d;
    }
    EXPECT_EQ(last - first + 1, 102 * 365 + 25);   // 2000 leap, 2100 not
}

TEST(DayCount, WholeDayIgnoresTimeOfDay) {
    EXPECT_EQ(WholeDay(36526.0), 36526);
    EXPECT_EQ(WholeDay(36526.75), 36526);
    EXPECT_EQ(WholeDay(-1.25), -2);   // 29 December 1899, 6 a.m.
}
