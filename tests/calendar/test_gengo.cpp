#include <gtest/gtest.h>

#include <string>

#include "UnitCalendar.h"

namespace {

struct RulesCase {
    CalendarRules rules;
    const char* name;
};

constexpr RulesCase BothRules[] = {{CalendarRules::Current, "current"}, {CalendarRules::Fixed2018, "2018"}};

class GengoTest : public testing::Test {
protected:
    ~GengoTest() override { calendarRules = CalendarRules::Current; }
};

// The short form as the age table has always made it: the era text without
// " 年", with the first "平成 " replaced by "H", "昭和 " by "S", "大正 " by
// "T", "明治 " by "M", "未来 " by "?", and now "令和 " by "R".
std::string ReplacedShortForm(std::int32_t year) {
    std::string text = GetGengo(year);
    text.erase(text.size() - std::string(" 年").size());
    for (const auto& [name, letter] : {std::pair{"平成 ", "H"},
                                       {"昭和 ", "S"},
                                       {"大正 ", "T"},
                                       {"明治 ", "M"},
                                       {"未来 ", "?"},
                                       {"令和 ", "R"}}) {
        if (const auto at = text.find(name); at != std::string::npos)
            text.replace(at, std::string(name).size(), letter);
    }
    return text;
}

}   // namespace

TEST_F(GengoTest, EraYearsUnderTheRulesOf2018) {
    calendarRules = CalendarRules::Fixed2018;
    const std::pair<int, const char*> cases[] = {
        {2018, "平成 30 年"},
        {2019, "新元号 1 年"},
        {2099, "新元号 81 年"},
        // clang-format off
        {2100, "未来 1 年"},  {1880, "明治 13 年"},  {1925, "大正 14 年"},
        {1926, "昭和 1 年"},  {1911, "明治 44 年"},  {1912, "大正 1 年"},
        {1988, "昭和 63 年"}, {1989, "平成 1 年"},   {1868, "明治 1 年"},
        // clang-format on
        {1867, " 年"},
    };
    for (const auto& [year, text] : cases) EXPECT_EQ(GetGengo(year), text) << year;
}

TEST_F(GengoTest, EraYearsUnderTheCurrentLaw) {
    const std::pair<int, const char*> cases[] = {
        {2018, "平成 30 年"}, {2019, "令和 1 年"},  {2027, "令和 9 年"},
        {2099, "令和 81 年"}, {2100, "未来 1 年"},  {1989, "平成 1 年"},
        {1988, "昭和 63 年"}, {1880, "明治 13 年"}, {1867, " 年"},
    };
    for (const auto& [year, text] : cases) EXPECT_EQ(GetGengo(year), text) << year;
}

TEST_F(GengoTest, ShortForms) {
    const std::tuple<CalendarRules, int, const char*> cases[] = {
        // clang-format off
        {CalendarRules::Current, 2027, "R9"},     {CalendarRules::Current, 2019, "R1"},
        {CalendarRules::Current, 2018, "H30"},    {CalendarRules::Current, 1926, "S1"},
        {CalendarRules::Current, 1925, "T14"},    {CalendarRules::Current, 1880, "M13"},
        {CalendarRules::Current, 2100, "?1"},     {CalendarRules::Current, 1867, ""},
        // clang-format on
        {CalendarRules::Fixed2018, 2027, "新元号 9"},
        {CalendarRules::Fixed2018, 2018, "H30"},
    };
    for (const auto& [rules, year, text] : cases) {
        calendarRules = rules;
        EXPECT_EQ(GetGengoShort(year), text) << year;
    }
}

// The letters in the era table give what the age table's replacements give,
// for every year a page can ask for and beyond.
TEST_F(GengoTest, ShortFormIsTheAgeTablesReplacement) {
    for (const RulesCase& c : BothRules) {
        calendarRules = c.rules;
        for (int year = 1868; year <= 2150; ++year)
            EXPECT_EQ(GetGengoShort(year), ReplacedShortForm(year)) << c.name << ' ' << year;
    }
}

TEST_F(GengoTest, EraTableIsLatestFirstAndEndsWithMeiji) {
    for (const RulesCase& c : BothRules) {
        calendarRules = c.rules;
        const auto eras = EraTable();
        ASSERT_FALSE(eras.empty());
        for (std::size_t i = 1; i < eras.size(); ++i) EXPECT_LT(eras[i].from, eras[i - 1].from) << c.name;
        EXPECT_EQ(eras.back().from, 1868) << c.name;
        EXPECT_EQ(eras[1].name, c.rules == CalendarRules::Current ? "令和" : "新元号");
    }
}
