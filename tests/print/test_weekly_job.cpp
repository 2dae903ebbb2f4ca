// The weekly jobs, run with a made-up weekly sheet that starts on the day
// its context gives and gives the next Sunday, as the weekly layouts do.
#include <gtest/gtest.h>

#include "FakePrinter.h"
#include "DrawingTestState.h"
#include "WeeklyJob.h"

namespace {

int WeekSheet(const PageContext& page) {
    page.canvas.TextOut(0, 0, "week from " + std::to_string(page.day));
    return page.day + 7 - page.calendar.ARDAYS[static_cast<std::size_t>(page.day)].DoW;
}

struct WeeksCase {
    int year;
    int weeks;          // Sunday-first weeks of the day list
    const char* most;   // sheets the confirmation names
    int sheets;         // sheets whose first day lies in the year
};

class WeeklyJobTest : public ::testing::TestWithParam<WeeksCase> {};

TEST_P(WeeklyJobTest, SheetBySheetPrintsOneDocumentPerWeekAndPausesOnce) {
    const auto& c = GetParam();
    UseDrawingTestState(c.year);
    PrintRig rig;
    auto context = rig.Context();
    WeeklyJob(context, false, WeekSheet);

    EXPECT_EQ(WeeksTouched(calendar), c.weeks);
    EXPECT_EQ(rig.prompter.confirmations,
              std::vector<std::string>{std::string("週次予定表を左ページに連続印刷します\r\n"
                                                   "用紙を用意して下さい。最大") +
                                       c.most + "枚必要です"});
    ASSERT_EQ(static_cast<int>(rig.printer.documents.size()), c.sheets);
    for (const auto& document : rig.printer.documents) {
        EXPECT_EQ(document.title, "予定表週_L");
        EXPECT_EQ(document.pages.size(), 1u);
    }
    EXPECT_EQ(rig.printer.documents[0].pages[0], PageTexts{"week from 0"});
    // Each sheet begins where the one before it stopped: the first Sunday.
    const int sunday = 7 - calendar.ARDAYS[0].DoW;
    EXPECT_EQ(rig.printer.documents[1].pages[0], PageTexts{"week from " + std::to_string(sunday)});
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
}

TEST_P(WeeklyJobTest, ContinuousPrintsEveryWeekInOneDocumentWithoutABlankPage) {
    const auto& c = GetParam();
    UseDrawingTestState(c.year);
    PrintRig rig;
    auto context = rig.Context();
    WeeklyJob(context, true, WeekSheet);

    ASSERT_EQ(rig.printer.documents.size(), 1u);
    const auto& pages = rig.printer.documents[0].pages;
    EXPECT_EQ(static_cast<int>(pages.size()), c.sheets);
    for (const auto& page : pages) EXPECT_EQ(page.size(), 1u) << "a page without its week";
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
}

INSTANTIATE_TEST_SUITE_P(Years, WeeklyJobTest,
                         ::testing::Values(WeeksCase{2022, 58, "54", 53},     // common, starts Saturday
                                           WeeksCase{2023, 57, "53", 53},     // common, starts Sunday
                                           WeeksCase{2028, 58, "54", 54}));   // leap, Saturday to Sunday

TEST(WeeklyJob, CancelEndsTheJob) {
    UseDrawingTestState(2018, "R");
    PrintRig rig({false});
    auto context = rig.Context();
    WeeklyJob(context, true, WeekSheet);
    EXPECT_EQ(rig.prompter.confirmations.size(), 1u);
    EXPECT_NE(rig.prompter.confirmations[0].find("右ページに連続印刷します"), std::string::npos);
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.pauses.empty());
}

TEST(WeeklyJob, ASheetThatLeavesTheDayListEndsTheRun) {
    UseDrawingTestState(2018);
    PrintRig rig;
    auto context = rig.Context();
    WeeklyJob(context, false, [](const PageContext& page) { return page.day + 1000; });
    EXPECT_EQ(rig.printer.documents.size(), 1u);
}

TEST(PresentWeekRows, AllFiftyFourRowsOnlyWhenTheYearReachesTheLastRow) {
    UseDrawingTestState(2040);   // leap year from a Sunday: 31 December is row 53's Monday
    EXPECT_EQ(PresentWeekRows(calendar), 54);
    UseDrawingTestState(2018);   // from a Monday: 31 December is row 52's Monday
    EXPECT_EQ(PresentWeekRows(calendar), 53);
}

}   // namespace
