// The print jobs of the age tables on a fake printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PrintJobs.h"

namespace {

// The confirmation and title are compared whole, so they must match the job's text exactly,
// including the \r\n and the side suffix.
struct AgeJobCase {
    PrintJob job;
    const char* side;
    const char* confirmation;
    const char* title;
};

class AgeTableJobTest : public testing::TestWithParam<AgeJobCase> {};

TEST_P(AgeTableJobTest, ConfirmsTheSideThenPrintsTheTableOfTheYear) {
    const AgeJobCase& c = GetParam();
    // Must come before the job runs: the side decides the confirmation's wording and the title's
    // ending, "L" giving 左ページ and _L.
    UseDrawingTestState(2027, c.side);
    PrintRig rig;
    auto context = rig.Context();
    c.job(context);

    EXPECT_EQ(rig.prompter.boxes, std::vector<std::string>{c.confirmation});
    // The whole list is compared, so an extra, missing or reordered call fails too.
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", std::string("title ") + c.title, "begin", "end"}));
    // Asserted, not expected, because the lines below index the first document and its first page.
    ASSERT_EQ(rig.printer.documents.size(), 1u);
    ASSERT_EQ(rig.printer.documents[0].pages.size(), 1u);
    const PageTexts& page = rig.printer.documents[0].pages[0];
    // Age 120 of 2027 was born in 1907 (明治 40); every table lists it.
    EXPECT_NE(std::find(page.begin(), page.end(), "120"), page.end());
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
}

// Each job runs on one side only, so the two cases together cover both wordings.
INSTANTIATE_TEST_SUITE_P(
    AgeTables, AgeTableJobTest,
    testing::Values(
        AgeJobCase{Print024, "L", "年齢早見表を左ページに印刷します\r\n用紙を用意して下さい",
                   "年齢早見表１_L"},
        AgeJobCase{Print025, "R", "年齢早見表を右ページに印刷します\r\n用紙を用意して下さい",
                   "年齢早見表２_R"}));

TEST(AgeTableJob, CancelPrintsNothing) {
    UseDrawingTestState(2027);
    PrintRig rig({false});
    auto context = rig.Context();
    Print025(context);
    EXPECT_EQ(rig.prompter.confirmations.size(), 1u);
    // The paper is set before the question is asked, so "A5" remains after a refusal, without
    // title, begin or end.
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.pauses.empty());
}

}  // namespace
