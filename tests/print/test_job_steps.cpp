// The kinds of print job, run with made-up sheets that write their own name
// and the side they were drawn for on the page.
#include <gtest/gtest.h>

#include "FakePrinter.h"
#include "JobSteps.h"
#include "DrawingTestState.h"

namespace {

// A sheet that draws "<name> <wkPageLR>".
Sheet Named(const std::string& subject, const std::string& titlePrefix, const std::string& name) {
    return {subject, titlePrefix, [name](Canvas& canvas) { canvas.TextOut(0, 0, name + " " + wkPageLR); }};
}

// Twelve one-sheet months, as the monthly schedules print them.
std::vector<SheetPair> Months() {
    std::vector<SheetPair> units;
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        units.push_back({Named(n + "月を", "月_" + n + "_", "month" + n), std::nullopt});
    }
    return units;
}

// Two-sheet units, as the half-month or two-page week schedules print them.
std::vector<SheetPair> Pairs(int count) {
    std::vector<SheetPair> units;
    for (int u = 1; u <= count; ++u) {
        const std::string n = std::to_string(u);
        units.push_back({Named(n + "前を", "前_" + n + "_", "first" + n),
                         Named(n + "後を", "後_" + n + "_", "second" + n)});
    }
    return units;
}

const std::string Paper = "\r\n用紙を用意して下さい";

TEST(SideWords, LIsTheLeftPageAndEveryOtherValueTheRight) {
    struct Case { const char* side; const char* word; const char* flipped; };
    for (const Case c : {Case{"L", "左ページ", "R"}, Case{"R", "右ページ", "L"},
                         Case{"X", "右ページ", "L"}, Case{"", "右ページ", "L"}}) {
        EXPECT_EQ(SideWord(c.side), c.word) << c.side;
        EXPECT_EQ(FlippedSide(c.side), c.flipped) << c.side;
    }
}

TEST(AlternatingJob, MonthsAlternateFromTheRightWhenPageLRIsR) {
    UseDrawingTestState(2018, "R");
    PrintRig rig;
    auto context = rig.Context();
    AlternatingJob(context, Months());

    ASSERT_EQ(rig.prompter.confirmations.size(), 12u);
    EXPECT_EQ(rig.prompter.confirmations[0], "1月を右ページに印刷します" + Paper);
    EXPECT_EQ(rig.prompter.confirmations[1], "2月を左ページに印刷します" + Paper);
    ASSERT_EQ(rig.printer.documents.size(), 12u);
    EXPECT_EQ(rig.printer.documents[0].title, "月_1_R");
    EXPECT_EQ(rig.printer.documents[1].title, "月_2_L");
    EXPECT_EQ(rig.printer.documents[11].title, "月_12_L");
    EXPECT_EQ(rig.printer.documents[1].pages, (std::vector<PageTexts>{{"month2 L"}}));
    EXPECT_EQ(rig.printer.calls.front(), "A5");
    EXPECT_EQ(rig.pauses, std::vector<int>(12, 1000));
}

TEST(AlternatingJob, CancelledSheetStillFlipsTheSideAndTheNextIsAsked) {
    UseDrawingTestState(2018, "L");
    PrintRig rig({false, true, false});
    auto context = rig.Context();
    AlternatingJob(context, Months());

    EXPECT_EQ(rig.prompter.confirmations.size(), 12u);
    EXPECT_EQ(rig.prompter.confirmations[1], "2月を右ページに印刷します" + Paper);
    ASSERT_EQ(rig.printer.documents.size(), 10u);
    EXPECT_EQ(rig.printer.documents[0].title, "月_2_R");
    EXPECT_EQ(rig.printer.documents[1].title, "月_4_R");
    EXPECT_EQ(rig.pauses.size(), 10u);
}

TEST(AlternatingJob, PairsPrintTheirFirstSheetOnTheSideOfPageLR) {
    UseDrawingTestState(2018, "L");
    PrintRig rig;
    auto context = rig.Context();
    AlternatingJob(context, Pairs(3), PairSides::FlipBack);

    EXPECT_EQ(rig.printer.Titles(), (std::vector<std::string>{"前_1_L", "後_1_R", "前_2_L", "後_2_R",
                                                              "前_3_L", "後_3_R"}));
    EXPECT_EQ(rig.prompter.confirmations[3], "2後を右ページに印刷します" + Paper);
    EXPECT_EQ(wkPageLR, "L");
}

TEST(AlternatingJob, UnitsStartingFromPageLRKeepItsValue) {
    // Flipping back would turn an unusual side into "R"; starting every
    // unit again from settings.pageLR keeps "X" on every first sheet.
    UseDrawingTestState(2018, "X");
    PrintRig rig;
    auto context = rig.Context();
    AlternatingJob(context, Pairs(2), PairSides::StartFromPageLR);
    EXPECT_EQ(rig.printer.Titles(),
              (std::vector<std::string>{"前_1_X", "後_1_L", "前_2_X", "後_2_L"}));
    EXPECT_EQ(wkPageLR, "L") << "the side is left as the last flip left it";
}

TEST(SingleSheetJobAfterNotice, TheNoticeComesFirstEvenWhenThePrintIsCancelled) {
    UseDrawingTestState(2018, "L");
    for (const bool ok : {true, false}) {
        PrintRig rig({ok});
        auto context = rig.Context();
        SingleSheetJobAfterNotice(context, "大切な注意", Named("管理ページを", "管理_", "sheet"));
        EXPECT_EQ(rig.prompter.boxes,
                  (std::vector<std::string>{"(i) 大切な注意", "管理ページを左ページに印刷します" + Paper}));
        EXPECT_EQ(rig.printer.Titles(), ok ? std::vector<std::string>{"管理_L"} : std::vector<std::string>{});
    }
}

SheetRun NumberedRun(const std::string& subject, const std::string& prefix, int count) {
    SheetRun run{subject, {}};
    for (int i = 1; i <= count; ++i)
        run.sheets.push_back(Named("", prefix + std::to_string(i) + "_", prefix + std::to_string(i)));
    return run;
}

TEST(ContinuousJob, EachRunIsOneDocumentNamedAfterItsFirstSheet) {
    UseDrawingTestState(2018, "L");
    PrintRig rig;
    auto context = rig.Context();
    const std::string paper = "用紙を用意して下さい (6ページ必要です)";
    ContinuousJob(context, NumberedRun("奇数月を", "odd", 3), NumberedRun("偶数月を", "even", 2), paper);

    EXPECT_EQ(rig.prompter.confirmations,
              (std::vector<std::string>{"奇数月を左ページに印刷します\r\n" + paper,
                                        "偶数月を右ページに印刷します\r\n" + paper}));
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", "title odd1_L", "begin", "page", "page", "end",
                                        "title even1_R", "begin", "page", "end"}));
    ASSERT_EQ(rig.printer.documents.size(), 2u);
    EXPECT_EQ(rig.printer.documents[0].pages,
              (std::vector<PageTexts>{{"odd1 L"}, {"odd2 L"}, {"odd3 L"}}));
    EXPECT_EQ(rig.printer.documents[1].pages, (std::vector<PageTexts>{{"even1 R"}, {"even2 R"}}));
    EXPECT_EQ(rig.pauses, (std::vector<int>{1000, 1000}));
}

TEST(ContinuousJob, CancellingTheFirstRunStillPrintsTheSecondOnTheOtherSide) {
    UseDrawingTestState(2018, "R");
    PrintRig rig({false});
    auto context = rig.Context();
    ContinuousJob(context, NumberedRun("上旬を", "a", 2), NumberedRun("下旬を", "b", 2), "用紙を用意して下さい");

    EXPECT_EQ(rig.prompter.confirmations.size(), 2u);
    EXPECT_EQ(rig.prompter.confirmations[1], "下旬を左ページに印刷します" + Paper);
    EXPECT_EQ(rig.printer.Titles(), std::vector<std::string>{"b1_L"});
    EXPECT_EQ(rig.pauses.size(), 1u);
}

}  // namespace
