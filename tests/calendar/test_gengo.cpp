#include <gtest/gtest.h>

#include "UnitCalendar.h"

TEST(Gengo, EraYears) {
    const std::pair<int, const char*> cases[] = {
        {2018, "平成 30 年"}, {2019, "新元号 1 年"}, {2099, "新元号 81 年"},
        {2100, "未来 1 年"},  {1880, "明治 13 年"},  {1925, "大正 14 年"},
        {1926, "昭和 1 年"},  {1911, "明治 44 年"},  {1912, "大正 1 年"},
        {1988, "昭和 63 年"}, {1989, "平成 1 年"},   {1868, "明治 1 年"},
        {1867, " 年"},
    };
    for (const auto& [year, text] : cases) EXPECT_EQ(GetGengo(year), text) << year;
}
