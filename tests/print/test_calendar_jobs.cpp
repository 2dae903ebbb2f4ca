// The print jobs of the two year calendars on a fake printer.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakePrinter.h"
#include "PrintJobs.h"
#include "DrawingTestState.h"

namespace {

struct CalendarJobCase {
    PrintJob job;
    const char* side;
    const char* confirmation;
    const char* title;
};

class CalendarJobTest : public ::testing::TestWithParam<CalendarJobCase> {};

TEST_P(CalendarJobTest, ConfirmsTheSideThenPrintsOneTitledSheet) {
    const auto& c = GetParam();
    UseDrawingTestState(2018, c.side);
    PrintRig rig;
    auto context = rig.Context();
    c.job(context);

    EXPECT_EQ(rig.prompter.boxes, std::vector<std::string>{c.confirmation});
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", std::string("title ") + c.title, "begin", "end"}));
    ASSERT_EQ(rig.printer.documents.size(), 1u);
    ASSERT_EQ(rig.printer.documents[0].pages.size(), 1u);
    const PageTexts& page = rig.printer.documents[0].pages[0];
    EXPECT_NE(std::find(page.begin(), page.end(), "2018 DIARY"), page.end()) << "the year heading";
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
    // The sheet was measured on the printer's canvas, not on a preview.
    EXPECT_DOUBLE_EQ(pixXmm, 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    YearCalendars, CalendarJobTest,
    ::testing::Values(
        CalendarJobCase{Print001, "L", "カレンダーを左ページに印刷します\r\n用紙を用意して下さい",
                        "カレンダー１_L"},
        CalendarJobCase{Print001, "R", "カレンダーを右ページに印刷します\r\n用紙を用意して下さい",
                        "カレンダー１_R"},
        CalendarJobCase{Print002, "L", "カレンダーを左ページに印刷します\r\n用紙を用意して下さい",
                        "カレンダー２_L"},
        // Any side but "L" is a right page, and the title keeps the value.
        CalendarJobCase{Print002, "X", "カレンダーを右ページに印刷します\r\n用紙を用意して下さい",
                        "カレンダー２_X"}));

TEST(CalendarJob, CancelSetsUpThePaperButPrintsNothing) {
    UseDrawingTestState();
    PrintRig rig({false});
    auto context = rig.Context();
    Print001(context);
    EXPECT_EQ(rig.prompter.confirmations.size(), 1u);
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.pauses.empty());
}

}  // namespace
