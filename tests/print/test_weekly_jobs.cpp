// The jobs of the weekly pages on a fake printer, drawing the real sheets:
// one week per page for years that begin on every weekday, and the week on
// two pages.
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

// Days a page shows: one weekday name each.
int DaysOn(const PageTexts& page) {
    return static_cast<int>(std::count_if(
        page.begin(), page.end(), [](const std::string& text) { return WeekdayNames.count(text) > 0; }));
}

// Days a weekend page shows, besides the weekday initials of its two
// small calendars.
int DaysOnWeekend(const PageTexts& page) { return DaysOn(page) - 2 * 7; }

bool Shows(const PageTexts& page, const std::string& text) {
    return std::find(page.begin(), page.end(), text) != page.end();
}

// The month number of a one-week page: the heading is month number, month
// name, year.
std::string HeadingMonth(const PageTexts& page, int year) {
    const auto at = std::find(page.begin(), page.end(), std::to_string(year));
    if (at - page.begin() < 2) return "";
    return *(at - 2);
}

struct YearCase {
    int year;
    const char* starts;   // weekday of 1 January
    const char* most;     // sheets the confirmation names
    int sheets;           // weeks whose first day lies in the year
    int days;             // days drawn: the year and the rest of its last week
};

// Sunday-first weeks; the last sheet runs into January up to Saturday.
const YearCase Years[] = {
    {2023, "Sunday", "53", 53, 365 + 6},   {2029, "Monday", "53", 53, 365 + 5},
    {2030, "Tuesday", "53", 53, 365 + 4},  {2031, "Wednesday", "53", 53, 365 + 3},
    {2026, "Thursday", "54", 53, 365 + 2}, {2027, "Friday", "54", 53, 365 + 1},
    {2022, "Saturday", "54", 53, 365},     {2028, "Saturday, leap", "54", 54, 366 + 6},
};

struct WeeklyJobCase {
    const char* name;
    PrintJob job;
    bool continuous;
};

class WeeklyJobsTest : public testing::TestWithParam<std::tuple<WeeklyJobCase, YearCase>> {};

TEST_P(WeeklyJobsTest, EveryWeekOfTheYearInOrderAfterOneConfirmation) {
    const auto& [job, year] = GetParam();
    UseDrawingTestState(year.year);
    PrintRig rig;
    auto context = rig.Context();
    job.job(context);

    EXPECT_EQ(rig.prompter.confirmations,
              std::vector<std::string>{std::string("週次予定表を左ページに連続印刷します\r\n"
                                                   "用紙を用意して下さい。最大") +
                                       year.most + "枚必要です"});
    std::vector<PageTexts> pages;
    for (const FakeDocument& document : rig.printer.documents) {
        EXPECT_EQ(document.title, "予定表週_L");
        if (!job.continuous) {
            EXPECT_EQ(document.pages.size(), 1u);
        }
        pages.insert(pages.end(), document.pages.begin(), document.pages.end());
    }
    EXPECT_EQ(rig.printer.documents.size(), job.continuous ? 1u : std::size_t(year.sheets));
    ASSERT_EQ(static_cast<int>(pages.size()), year.sheets);

    // Each page is headed by its month: 1 first, 12 last, never back.
    int days = 0;
    int month = 1;
    for (const PageTexts& page : pages) {
        const std::string text = HeadingMonth(page, year.year);
        ASSERT_FALSE(text.empty());
        const int heading = std::stoi(text);
        EXPECT_GE(heading, month);
        month = heading;
        days += DaysOn(page);
    }
    EXPECT_EQ(HeadingMonth(pages.front(), year.year), "1");
    EXPECT_TRUE(Shows(pages.front(), "元日"));
    EXPECT_EQ(HeadingMonth(pages.back(), year.year), "12");
    EXPECT_TRUE(Shows(pages.back(), "31"));
    EXPECT_EQ(days, year.days);
    EXPECT_EQ(rig.pauses, std::vector<int>{1000}) << "one pause after the whole run";
}

INSTANTIATE_TEST_SUITE_P(JobsAndYears, WeeklyJobsTest,
                         testing::Combine(testing::Values(WeeklyJobCase{"009a", Print009a, false},
                                                          WeeklyJobCase{"010b", Print010b, true},
                                                          WeeklyJobCase{"023a", Print023a, false}),
                                          testing::ValuesIn(Years)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + "_" +
                                    std::to_string(std::get<1>(test.param).year);
                         });

TEST(WeeklyJobs, EachPageTypeHasASheetBySheetAndAContinuousJob) {
    struct Case {
        PrintJob job;
        bool continuous;
    };
    for (const Case c : {Case{Print009a, false}, Case{Print009b, true}, Case{Print010a, false},
                         Case{Print010b, true}, Case{Print023a, false}, Case{Print023b, true}}) {
        UseDrawingTestState(2027, "R");
        PrintRig rig;
        auto context = rig.Context();
        c.job(context);
        ASSERT_EQ(rig.printer.documents.size(), c.continuous ? 1u : 53u);
        EXPECT_EQ(rig.printer.documents[0].title, "予定表週_R");
        EXPECT_NE(rig.prompter.confirmations[0].find("右ページに連続印刷します"), std::string::npos);
    }
}

TEST(WeeklyJobs, MondayStartsNeverPrintMoreSheetsThanTheConfirmationNames) {
    // 2040 is a leap year from a Sunday: with Monday starts 1 January stands
    // alone and 31 December, a Monday, begins a 54th sheet.
    UseDrawingTestState(2040);
    settings.startMonday = true;
    PrintRig rig;
    auto context = rig.Context();
    Print009a(context);
    EXPECT_EQ(rig.printer.documents.size(), 54u);
    ASSERT_EQ(rig.prompter.confirmations.size(), 1u);
    EXPECT_NE(rig.prompter.confirmations[0].find("最大54枚"), std::string::npos)
        << rig.prompter.confirmations[0];
    EXPECT_EQ(DaysOn(rig.printer.documents.front().pages[0]), 1);
    EXPECT_EQ(DaysOn(rig.printer.documents.back().pages[0]), 7) << "31 December to 6 January";
}

// The week on two pages.

std::string Confirmation(const std::string& subject, const char* side,
                         const char* paper = "用紙を用意して下さい") {
    return subject + side + "に印刷します\r\n" + paper;
}

TEST(TwoPageWeekJobs, EveryWeekStartsAgainOnTheSideOfPageLR) {
    struct Case {
        const char* pageLR;
        const char* first;
        const char* second;
        const char* firstWord;
        const char* secondWord;
    };
    for (const Case c :
         {Case{"L", "L", "R", "左ページ", "右ページ"}, Case{"R", "R", "L", "右ページ", "左ページ"}}) {
        SCOPED_TRACE(c.pageLR);
        UseDrawingTestState(2026, c.pageLR);   // week rows 0 to 52
        PrintRig rig;
        auto context = rig.Context();
        Print021a(context);

        ASSERT_EQ(rig.prompter.confirmations.size(), 2u * 53u);
        ASSERT_EQ(rig.printer.documents.size(), 2u * 53u);
        for (int week = 1; week <= 53; ++week) {
            const std::size_t i = 2u * static_cast<std::size_t>(week - 1);
            const std::string n = std::to_string(week);
            EXPECT_EQ(rig.prompter.confirmations[i], Confirmation(n + "週 平日を", c.firstWord));
            EXPECT_EQ(rig.prompter.confirmations[i + 1], Confirmation(n + "週 週末を", c.secondWord));
            EXPECT_EQ(rig.printer.documents[i].title, "予定表６平日_" + n + "_" + c.first);
            EXPECT_EQ(rig.printer.documents[i + 1].title, "予定表６週末_" + n + "_" + c.second);
        }
        // Thursday 1 January on the first weekday page, Saturday 3 and
        // Sunday 4 on the first weekend page, Thursday 31 December last.
        EXPECT_TRUE(Shows(rig.printer.documents[0].pages[0], "元日"));
        EXPECT_EQ(DaysOn(rig.printer.documents[0].pages[0]), 2);
        EXPECT_EQ(DaysOnWeekend(rig.printer.documents[1].pages[0]), 2);
        EXPECT_TRUE(Shows(rig.printer.documents[104].pages[0], "31"));
        EXPECT_EQ(DaysOnWeekend(rig.printer.documents[105].pages[0]), 0);
        EXPECT_EQ(rig.pauses.size(), 2u * 53u);
    }
}

TEST(TwoPageWeekJobs, ACancelledWeekdayPageStillPutsTheWeekendOnTheOtherSide) {
    UseDrawingTestState(2026);
    PrintRig rig({false});
    auto context = rig.Context();
    Print021a(context);
    ASSERT_EQ(rig.printer.documents.size(), 2u * 53u - 1u);
    EXPECT_EQ(rig.printer.documents[0].title, "予定表６週末_1_R");
    EXPECT_EQ(rig.printer.documents[1].title, "予定表６平日_2_L");
}

TEST(TwoPageWeekJobs, ContinuousRunsEndWithTheLastPresentWeek) {
    struct Case {
        int year;
        std::size_t weeks;
        const char* lastWeekday;
        int lastWeekdayDays;
    };
    // 2040 (leap, from a Sunday) fills all 54 rows, row 53 holding only
    // Monday 31 December; 2026 ends in row 52 on a Thursday.
    for (const Case c : {Case{2040, 54, "31", 1}, Case{2026, 53, "31", 4}}) {
        SCOPED_TRACE(c.year);
        UseDrawingTestState(c.year);
        PrintRig rig;
        auto context = rig.Context();
        Print021b(context);

        const char* paper = "用紙を用意して下さい (最大54ページ必要です)";
        EXPECT_EQ(rig.prompter.confirmations,
                  (std::vector<std::string>{Confirmation("平日を", "左ページ", paper),
                                            Confirmation("週末を", "右ページ", paper)}));
        ASSERT_EQ(rig.printer.documents.size(), 2u);
        EXPECT_EQ(rig.printer.documents[0].title, "予定表６平日_1_L");
        EXPECT_EQ(rig.printer.documents[1].title, "予定表６週末_1_R");
        for (const FakeDocument& document : rig.printer.documents)
            EXPECT_EQ(document.pages.size(), c.weeks) << document.title;
        EXPECT_EQ(std::count(rig.printer.calls.begin(), rig.printer.calls.end(), "page"),
                  2 * (static_cast<long>(c.weeks) - 1));
        const PageTexts& last = rig.printer.documents[0].pages.back();
        EXPECT_TRUE(Shows(last, c.lastWeekday));
        EXPECT_EQ(DaysOn(last), c.lastWeekdayDays);
        EXPECT_TRUE(Shows(rig.printer.documents[1].pages.back(), "師走"))
            << "the last weekend page names December and shows its calendars";
        EXPECT_EQ(rig.pauses, (std::vector<int>{1000, 1000}));
    }
}

}   // namespace
