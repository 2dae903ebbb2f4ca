// The print jobs of the monthly, block and six-month schedules on a fake
// printer, 2023: confirmations, titles, sides, documents, pages and pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DrawingExpect.h"
#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PrintJobs.h"

namespace {

const std::string Paper = "\r\n用紙を用意して下さい";
// The page count belongs to the runs that print twelve pages in one document; the text must match
// the recorded box exactly, line break included.
const std::string Paper12 = "\r\n用紙を用意して下さい (12ページ必要です)";
const std::string Paper6 = "\r\n用紙を用意して下さい (6ページ必要です)";

// Both indexes start at 0, and the document index counts printed documents only. After a cancelled
// first run, document 0 is therefore the second run.
struct Mark {
    std::size_t document;
    std::size_t page;
    const char* text;   // drawn on that page
};

// One row describes a whole job run. Confirmations are indexed by the order of asking and titles
// by the order of printing, so the two indexes agree only while nothing is cancelled. In
// CancelledOddMonthsStillGiveTheEvenOnes, confirmation 1 belongs to title 0.
struct JobCase {
    const char* name;
    PrintJob job;
    const char* pageLR;
    // Answers are used up in the order of asking, and questions beyond the list count as
    // confirmed. An empty list therefore prints everything, and {false} cancels just the first
    // document.
    std::vector<bool> answers;
    // Counts every box shown, cancelled ones included, so it can exceed the number of documents.
    std::size_t confirmationCount;
    std::vector<std::pair<std::size_t, std::string>> confirmations;   // some of them
    std::vector<std::pair<std::size_t, std::string>> titles;          // some of them
    std::size_t documents;
    // Every document of a job must have this same number of pages: 1 for a job that asks sheet by
    // sheet, 6 or 12 for a continuous run.
    std::size_t pagesEach;
    std::vector<Mark> marks;
    // Follows from the starting side and the number of questions, since the side changes with each
    // one. From "L", 24 questions end on the right, giving 12; from "R", 12 questions end on the
    // left, giving 2. The check looks for a horizontal line at height 10, running from here to 126
    // further right, so 12 to 138 or 2 to 128.
    double lastPageLeft;   // where the last sheet's rules start: 2 left, 12 right
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of JobCase.
// Without it, a failing case would be shown as raw bytes instead of its name.
void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

class ScheduleJobTest : public testing::TestWithParam<JobCase> {};

TEST_P(ScheduleJobTest, PrintsItsSheetsInOrderOnAlternatingSides) {
    const JobCase& c = GetParam();
    // The state has to be in place before the job runs, because the year and the starting side
    // reach the sheets, boxes and titles through it.
    UseDrawingTestState(2023, c.pageLR);
    PrintRig rig(c.answers);
    auto context = rig.Context();
    c.job(context);

    // Stops the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(rig.printer.calls.empty());
    EXPECT_EQ(rig.printer.calls.front(), "A5");
    // Also a stop rather than a plain expectation: the loop below indexes the boxes with numbers
    // from the case.
    ASSERT_EQ(rig.prompter.boxes.size(), c.confirmationCount);
    for (const auto& [index, text] : c.confirmations)
        EXPECT_EQ(rig.prompter.boxes[index], text) << "confirmation " << index;

    // Guards the document indexes used by the titles and marks below.
    ASSERT_EQ(rig.printer.documents.size(), c.documents);
    for (const auto& [index, title] : c.titles)
        EXPECT_EQ(rig.printer.documents[index].title, title) << "document " << index;
    for (const FakeDocument& document : rig.printer.documents)
        EXPECT_EQ(document.pages.size(), c.pagesEach) << document.title;
    // A mark must equal a complete text on the page, not merely be part of one, and its position
    // is not checked.
    for (const Mark& mark : c.marks) {
        const PageTexts& page = rig.printer.documents[mark.document].pages[mark.page];
        EXPECT_NE(std::find(page.begin(), page.end(), mark.text), page.end())
            << mark.text << " on page " << mark.page << " of " << rig.printer.documents[mark.document].title;
    }
    // One pause per printed document, however many pages it has: a continuous run of two 12-page
    // documents pauses twice, and a cancelled document adds none. The parentheses matter, since
    // braces would build a two-element list of the count and 1000.
    EXPECT_EQ(rig.pauses, std::vector<int>(c.documents, 1000));
    // The last sheet was drawn on the side its title names.
    EXPECT_TRUE(LineBetween(rig.printer.canvas, {c.lastPageLeft, 10}, {c.lastPageLeft + 126, 10}));
}

// Jobs that ask for each sheet change side from document to document, while continuous jobs keep
// one side for a whole document and change it for the next. With odd and even months split, page p
// of the first document is month 2p + 1, so page 5 is November, and page 5 of the second is
// December. The rows list chosen indexes, mostly the first and last, because the counts already
// cover the rest. The generator at the end turns each name into part of the test name, so names
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Schedules, ScheduleJobTest,
    testing::Values(
        JobCase{"MonthOnTwoSheets",
                Print003a,
                "L",
                {},
                24,
                {{0, "1月 上旬を左ページに印刷します" + Paper},
                 {1, "1月 下旬を右ページに印刷します" + Paper},
                 {2, "2月 上旬を左ページに印刷します" + Paper},
                 {23, "12月 下旬を右ページに印刷します" + Paper}},
                {{0, "予定表１_1_L"}, {1, "予定表１_1_R"}, {2, "予定表１_2_L"}, {23, "予定表１_12_R"}},
                24,
                1,
                {{0, 0, "睦月"}, {0, 0, "16"}, {1, 0, "2023"}, {1, 0, "31"}, {3, 0, "如月"}},
                12},
        JobCase{
            "MonthOnTwoSheetsFromTheRight",
            Print003a,
            "R",
            {},
            24,
            {{0, "1月 上旬を右ページに印刷します" + Paper}, {1, "1月 下旬を左ページに印刷します" + Paper}},
            {{0, "予定表１_1_R"}, {1, "予定表１_1_L"}, {2, "予定表１_2_R"}},
            24,
            1,
            {},
            2},
        JobCase{"MonthOnTwoSheetsContinuous",
                Print003b,
                "L",
                {},
                2,
                {{0, "上旬を左ページに印刷します" + Paper12}, {1, "下旬を右ページに印刷します" + Paper12}},
                {{0, "予定表１上_1_L"}, {1, "予定表１下_1_R"}},
                2,
                12,
                {{0, 1, "如月"}, {0, 11, "師走"}, {1, 0, "17"}, {1, 0, "2023"}},
                12},
        JobCase{"MonthOnOneSheetFromTheRight",
                Print004a,
                "R",
                {},
                12,
                {{0, "1月を右ページに印刷します" + Paper},
                 {1, "2月を左ページに印刷します" + Paper},
                 {11, "12月を左ページに印刷します" + Paper}},
                {{0, "予定表２_1_R"}, {1, "予定表２_2_L"}, {11, "予定表２_12_L"}},
                12,
                1,
                {{0, 0, "睦月"}, {11, 0, "師走"}},
                2},
        JobCase{"MonthOnOneSheetContinuous",
                Print004b,
                "L",
                {},
                2,
                {{0, "奇数月を左ページに印刷します" + Paper6}, {1, "偶数月を右ページに印刷します" + Paper6}},
                {{0, "予定表２_1_L"}, {1, "予定表２_2_R"}},
                2,
                6,
                {{0, 1, "彌生"}, {1, 0, "如月"}, {1, 5, "師走"}},
                12},
        JobCase{"CancelledOddMonthsStillGiveTheEvenOnes",
                Print004b,
                "L",
                {false},
                2,
                {{1, "偶数月を右ページに印刷します" + Paper6}},
                {{0, "予定表２_2_R"}},
                1,
                6,
                {{0, 0, "如月"}},
                12},
        JobCase{"BlockMonth",
                Print012a,
                "L",
                {},
                12,
                {{0, "1月を左ページに印刷します" + Paper}, {1, "2月を右ページに印刷します" + Paper}},
                {{0, "予定表３_1_L"}, {1, "予定表３_2_R"}, {11, "予定表３_12_R"}},
                12,
                1,
                {{1, 0, "如月"}},
                12},
        JobCase{"BlockMonthContinuousFromTheRight",
                Print012b,
                "R",
                {},
                2,
                {{0, "奇数月を右ページに印刷します" + Paper6}, {1, "偶数月を左ページに印刷します" + Paper6}},
                {{0, "予定表３_1_R"}, {1, "予定表３_2_L"}},
                2,
                6,
                {{0, 5, "霜月"}},
                2},
        JobCase{"HalfYears",
                Print013,
                "L",
                {},
                2,
                {{0, "上旬を左ページに印刷します" + Paper}, {1, "下旬を右ページに印刷します" + Paper}},
                {{0, "予定表４_上旬_L"}, {1, "予定表４_下旬_R"}},
                2,
                1,
                {{0, 0, "１月"}, {0, 0, "2023"}, {1, 0, "７月"}},
                12},
        JobCase{"CancelledFirstHalfYear",
                Print013,
                "R",
                {false},
                2,
                {{1, "下旬を左ページに印刷します" + Paper}},
                {{0, "予定表４_下旬_L"}},
                1,
                1,
                {{0, 0, "12月"}},
                2},
        JobCase{"BlockOnFacingSheets",
                Print018a,
                "L",
                {},
                24,
                {{0, "1月左を左ページに印刷します" + Paper},
                 {1, "1月右を右ページに印刷します" + Paper},
                 {22, "12月左を左ページに印刷します" + Paper}},
                {{0, "予定表５左_1_L"}, {1, "予定表５右_1_R"}, {23, "予定表５右_12_R"}},
                24,
                1,
                {{0, 0, "睦月"}, {1, 0, "2023"}, {1, 0, "木"}},
                12},
        JobCase{"BlockOnFacingSheetsContinuous",
                Print018b,
                "L",
                {},
                2,
                {{0, "予定表 ブロック左を左ページに印刷します" + Paper12},
                 {1, "予定表 ブロック右を右ページに印刷します" + Paper12}},
                {{0, "予定表５左_1_L"}, {1, "予定表５右_1_R"}},
                2,
                12,
                {{0, 11, "師走"}, {1, 0, "日"}},
                12},
        JobCase{"CancelledFirstFacingRun",
                Print018b,
                "R",
                {false},
                2,
                {{1, "予定表 ブロック右を左ページに印刷します" + Paper12}},
                {{0, "予定表５右_1_L"}},
                1,
                12,
                {},
                2}),
    [](const testing::TestParamInfo<JobCase>& param) { return param.param.name; });

TEST(ScheduleJobs, CancelledSheetsAreSkippedAndTheSideStillAlternates) {
    // Cancelling January's first half leaves its second half on the right.
    UseDrawingTestState(2023, "L");
    // Refuses the first half of January, accepts its second half and refuses the first half of
    // February; everything after that is confirmed.
    PrintRig rig({false, true, false});
    auto context = rig.Context();
    Print003a(context);
    // A cancel does not end the job: all 24 questions are still asked, and two refusals leave 22
    // documents.
    EXPECT_EQ(rig.prompter.confirmations.size(), 24u);
    ASSERT_EQ(rig.printer.documents.size(), 22u);
    // The first printed document is already on the right, because the refused sheet used up the
    // left side.
    EXPECT_EQ(rig.printer.documents[0].title, "予定表１_1_R");
    // February's second half directly follows January's, both on the right, since the refused
    // sheet between them also took its turn. A side that moved on only after printing would give
    // "L" here.
    EXPECT_EQ(rig.printer.documents[1].title, "予定表１_2_R");
}

}   // namespace
