// The print jobs of a planner year that starts in any month, on a fake
// printer drawing the real sheets: the weekly jobs show every day of the
// planner year exactly once, in order, from the week of day 1 of the start
// month; the monthly jobs print the twelve months from the start month, in
// order, on alternating sides, named by their own numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PrintJobs.h"

namespace {

const std::set<std::string> WeekdayNames = {"日", "月", "火", "水", "木", "金", "土"};

struct PlannerCase {
    int year;
    int startMonth;
};

// January (the calendar year), April, October, December, and April of a
// year whose next year is a leap year.
const PlannerCase Planners[] = {{2027, 1}, {2027, 4}, {2027, 10}, {2027, 12}, {2023, 4}};

std::string Name(const PlannerCase& p) {
    return std::to_string(p.year) + "_from_" + std::to_string(p.startMonth);
}

int Serial(int y, int m, int d) { return daycount::EncodeDate(y, m, d); }

// The day numbers a page shows, in order: the text drawn just before each
// weekday name.  `skipLast` weekday names at the end belong to something
// else (the small calendars of the weekend page).
std::vector<std::string> DayNumbers(const PageTexts& page, std::size_t skipLast = 0) {
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i < page.size(); ++i)
        if (WeekdayNames.count(page[i]) > 0) at.push_back(i);
    at.resize(at.size() - std::min(at.size(), skipLast));
    std::vector<std::string> numbers;
    for (const std::size_t i : at) numbers.push_back(page[i - 1]);
    return numbers;
}

// Day numbers of the days from `first` to `last` (day counts, both included).
std::vector<std::string> DaysFromTo(int first, int last) {
    std::vector<std::string> numbers;
    for (int d = first; d <= last; ++d) numbers.push_back(std::to_string(daycount::DecodeDate(d).day));
    return numbers;
}

struct WeeklyJobCase {
    const char* name;
    PrintJob job;
};

class StartMonthWeeklyJobs : public testing::TestWithParam<std::tuple<WeeklyJobCase, PlannerCase>> {
protected:
    void TearDown() override { UseDrawingTestState(); }
};

// From the week of day 1 of the start month, one page a week while its first
// day is in the planner year; the last page runs on to its Saturday.
TEST_P(StartMonthWeeklyJobs, EveryDayOnceInOrder) {
    const auto& [job, planner] = GetParam();
    UseDrawingTestState(planner.year, "L", planner.startMonth);
    PrintRig rig;
    auto context = rig.Context();
    job.job(context);

    std::vector<std::string> shown;
    std::size_t pages = 0;
    for (const FakeDocument& document : rig.printer.documents)
        for (const PageTexts& page : document.pages) {
            const std::vector<std::string> numbers = DayNumbers(page);
            shown.insert(shown.end(), numbers.begin(), numbers.end());
            ++pages;
        }
    const int first = Serial(planner.year, planner.startMonth, 1);
    const int end = planner.startMonth == 1 ? Serial(planner.year + 1, 1, 1)
                                            : Serial(planner.year + 1, planner.startMonth, 1);
    const int last = end - 1 + (6 - daycount::DayOfWeek(end - 1));   // its Saturday
    EXPECT_EQ(shown, DaysFromTo(first, last));
    // One page for the first week and one for each Sunday after it.
    std::size_t sundays = 0;
    for (int d = first + 1; d < end; ++d) sundays += daycount::DayOfWeek(d) == 0;
    EXPECT_EQ(pages, 1 + sundays);
    // The first page is headed by the start month (number, name, year; the
    // hour scale of 023 is drawn before it).
    ASSERT_FALSE(rig.printer.documents.empty());
    const PageTexts& opening = rig.printer.documents.front().pages.front();
    const auto year = std::find(opening.begin(), opening.end(), std::to_string(planner.year));
    ASSERT_GE(year - opening.begin(), 2);
    EXPECT_EQ(*(year - 2), std::to_string(planner.startMonth));
}

INSTANTIATE_TEST_SUITE_P(JobsAndPlanners, StartMonthWeeklyJobs,
                         testing::Combine(testing::Values(WeeklyJobCase{"009a", Print009a},
                                                          WeeklyJobCase{"010b", Print010b},
                                                          WeeklyJobCase{"023a", Print023a}),
                                          testing::ValuesIn(Planners)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    Name(std::get<1>(test.param));
                         });

class StartMonthPlanners : public testing::TestWithParam<PlannerCase> {
protected:
    void TearDown() override { UseDrawingTestState(); }
};

// The week on two pages: exactly the days of the planner year, Monday to
// Friday on the weekday pages, Saturday and Sunday on the weekend pages.
TEST_P(StartMonthPlanners, TwoPageWeeksHoldEveryDayOnce) {
    const PlannerCase& planner = GetParam();
    UseDrawingTestState(planner.year, "L", planner.startMonth);
    PrintRig rig;
    auto context = rig.Context();
    Print021a(context);

    std::vector<std::string> shown;
    for (std::size_t i = 0; i + 1 < rig.printer.documents.size(); i += 2) {
        const std::vector<std::string> weekdays = DayNumbers(rig.printer.documents[i].pages.at(0));
        // The weekend page's two small calendars end it with 2 × 7 initials.
        const std::vector<std::string> weekend = DayNumbers(rig.printer.documents[i + 1].pages.at(0), 14);
        shown.insert(shown.end(), weekdays.begin(), weekdays.end());
        shown.insert(shown.end(), weekend.begin(), weekend.end());
    }
    const int first = Serial(planner.year, planner.startMonth, 1);
    const int end = Serial(planner.year + 1, planner.startMonth, 1);
    EXPECT_EQ(shown, DaysFromTo(first, end - 1));
    EXPECT_EQ(rig.printer.documents.front().title, "予定表６平日_1_L");
}

// The twelve months from the start month in order, on alternating sides,
// each named by its own number and headed by its own year.
TEST_P(StartMonthPlanners, MonthlyJobsPrintTheTwelveMonthsInOrder) {
    const PlannerCase& planner = GetParam();
    UseDrawingTestState(planner.year, "R", planner.startMonth);
    PrintRig rig;
    auto context = rig.Context();
    Print004a(context);
    ASSERT_EQ(rig.printer.documents.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int month = (planner.startMonth - 1 + k) % 12 + 1;
        const int year = planner.year + (planner.startMonth - 1 + k) / 12;
        const std::string side = k % 2 == 0 ? "R" : "L";
        EXPECT_EQ(rig.printer.documents[k].title, "予定表２_" + std::to_string(month) + "_" + side);
        EXPECT_EQ(rig.prompter.confirmations[k], std::to_string(month) + "月を" +
                                                     (side == "R" ? "右ページ" : "左ページ") +
                                                     "に印刷します\r\n用紙を用意して下さい");
        const PageTexts& page = rig.printer.documents[k].pages.at(0);
        ASSERT_GE(page.size(), 3u);
        EXPECT_EQ(page[0], std::to_string(month));
        EXPECT_EQ(page[2], std::to_string(year));
    }
}

// The continuous runs of every other month are named by their first
// month: a year from an even month begins with the even months.
TEST_P(StartMonthPlanners, EveryOtherMonthRunsAreNamedByTheirMonths) {
    const PlannerCase& planner = GetParam();
    UseDrawingTestState(planner.year, "L", planner.startMonth);
    for (const PrintJob job : {Print004b, Print012b}) {
        PrintRig rig;
        auto context = rig.Context();
        job(context);
        const bool oddFirst = planner.startMonth % 2 == 1;
        ASSERT_EQ(rig.prompter.confirmations.size(), 2u);
        EXPECT_TRUE(
            rig.prompter.confirmations[0].starts_with(oddFirst ? "奇数月を左ページ" : "偶数月を左ページ"))
            << rig.prompter.confirmations[0];
        EXPECT_TRUE(
            rig.prompter.confirmations[1].starts_with(oddFirst ? "偶数月を右ページ" : "奇数月を右ページ"))
            << rig.prompter.confirmations[1];
        ASSERT_EQ(rig.printer.documents.size(), 2u);
        ASSERT_EQ(rig.printer.documents[0].pages.size(), 6u);
        EXPECT_EQ(rig.printer.documents[0].pages[0].at(0), std::to_string(planner.startMonth));
        EXPECT_EQ(rig.printer.documents[1].pages[5].at(0),
                  std::to_string((planner.startMonth + 10) % 12 + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Planners, StartMonthPlanners, testing::ValuesIn(Planners),
                         [](const auto& test) { return Name(test.param); });

}   // namespace
