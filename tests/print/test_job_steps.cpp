// The kinds of print job, run with made-up sheets that write their own name
// and the side they were drawn for on the page.
#include <gtest/gtest.h>

#include "FakePrinter.h"
#include "JobSteps.h"
#include "DrawingTestState.h"

namespace {

// A sheet that draws "<name> <the side the job gave it>".
Sheet Named(const std::string& subject, const std::string& titlePrefix, const std::string& name) {
    // The lambda keeps its own copy of the name, so the sheet can be drawn long after Named has
    // returned. The side is read from the page at drawing time, so the text proves which side the
    // job passed, not which one the test expected.
    return {subject, titlePrefix,
            [name](const PageContext& page) { page.canvas.TextOut(0, 0, name + " " + page.side); }};
}

// Twelve one-sheet months, as the monthly schedules print them.
std::vector<SheetPair> Months() {
    // Each unit has no second sheet, so the side alternates from month to month. The subject opens
    // the confirmation ("1月を" gives "1月を右ページに印刷します"), and the job puts the side behind the title
    // prefix ("月_1_" becomes "月_1_R").
    std::vector<SheetPair> units;
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m);
        units.push_back({Named(n + "月を", "月_" + n + "_", "month" + n), std::nullopt});
    }
    return units;
}

// Two-sheet units, as the half-month or two-page week schedules print them.
std::vector<SheetPair> Pairs(int count) {
    // Both sheets of a unit are present, each with its own subject and title, so each is confirmed
    // and printed as a document of its own in a one-sided job.
    std::vector<SheetPair> units;
    for (int u = 1; u <= count; ++u) {
        const std::string n = std::to_string(u);
        units.push_back({Named(n + "前を", "前_" + n + "_", "first" + n),
                         Named(n + "後を", "後_" + n + "_", "second" + n)});
    }
    return units;
}

// The tail of a one-sheet confirmation; it carries its own line break because it is joined
// directly to the sentence before it.
const std::string Paper = "\r\n用紙を用意して下さい";

// Flipping is not its own inverse for unusual values: "X" flips to "L", and "L" flips to "R", so
// two flips never lead back to "X". The jobs' handling of pairs depends on this.
TEST(SideWords, LIsTheLeftPageAndEveryOtherValueTheRight) {
    struct Case {
        const char* side;
        const char* word;
        const char* flipped;
    };
    for (const Case c : {Case{"L", "左ページ", "R"}, Case{"R", "右ページ", "L"}, Case{"X", "右ページ", "L"},
                         Case{"", "右ページ", "L"}}) {
        EXPECT_EQ(SideWord(c.side), c.word) << c.side;
        EXPECT_EQ(FlippedSide(c.side), c.flipped) << c.side;
    }
}

// Starting from "R", odd months fall on the right and even ones on the left, so month 12 ends on
// "L". The page text is checked besides the title because the side reaches the two separately.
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
    // One pause of 1000 follows each printed sheet, the last one included.
    EXPECT_EQ(rig.pauses, std::vector<int>(12, 1000));
}

TEST(AlternatingJob, CancelledSheetStillFlipsTheSideAndTheNextIsAsked) {
    UseDrawingTestState(2018, "L");
    // The answers go to the first three sheets in turn; the expected counts rely on every later
    // question being accepted, which leaves 12 - 2 = 10 documents.
    PrintRig rig({false, true, false});
    auto context = rig.Context();
    AlternatingJob(context, Months());

    EXPECT_EQ(rig.prompter.confirmations.size(), 12u);
    EXPECT_EQ(rig.prompter.confirmations[1], "2月を右ページに印刷します" + Paper);
    ASSERT_EQ(rig.printer.documents.size(), 10u);
    // Month 1 is refused on the left, month 2 prints on the right, month 3 is refused on the left
    // and month 4 prints on the right. Were the side kept after a refusal, month 2 would come out
    // as "月_2_L" and the user's stack of pages would no longer alternate.
    EXPECT_EQ(rig.printer.documents[0].title, "月_2_R");
    EXPECT_EQ(rig.printer.documents[1].title, "月_4_R");
    // A refused sheet causes no pause.
    EXPECT_EQ(rig.pauses.size(), 10u);
}

TEST(AlternatingJob, PairsPrintTheirFirstSheetOnTheSideOfPageLR) {
    UseDrawingTestState(2018, "L");
    PrintRig rig;
    auto context = rig.Context();
    // Within a unit the side goes from "L" to "R", then back to "L" before the next unit, so each
    // first sheet lands on the side of settings.pageLR.
    AlternatingJob(context, Pairs(3), PairSides::FlipBack);

    EXPECT_EQ(rig.printer.Titles(),
              (std::vector<std::string>{"前_1_L", "後_1_R", "前_2_L", "後_2_R", "前_3_L", "後_3_R"}));
    // Index 3 is the second sheet of unit 2, as each unit asks two questions.
    EXPECT_EQ(rig.prompter.confirmations[3], "2後を右ページに印刷します" + Paper);
    EXPECT_EQ(rig.printer.documents[3].pages, (std::vector<PageTexts>{{"second2 R"}}));
}

TEST(AlternatingJob, UnitsStartingFromPageLRKeepItsValue) {
    // Flipping back would turn an unusual side into "R"; starting every
    // unit again from settings.pageLR keeps "X" on every first sheet.
    UseDrawingTestState(2018, "X");
    PrintRig rig;
    auto context = rig.Context();
    AlternatingJob(context, Pairs(2), PairSides::StartFromPageLR);
    // The second sheets are on "L" because that is what "X" flips to.
    EXPECT_EQ(rig.printer.Titles(), (std::vector<std::string>{"前_1_X", "後_1_L", "前_2_X", "後_2_L"}));
    EXPECT_EQ(rig.printer.documents[2].pages, (std::vector<PageTexts>{{"first2 X"}}));
}

TEST(SingleSheetJobAfterNotice, TheNoticeComesFirstEvenWhenThePrintIsCancelled) {
    UseDrawingTestState(2018, "L");
    for (const bool ok : {true, false}) {
        // A new rig for each answer keeps the boxes and documents of one round out of the other.
        PrintRig rig({ok});
        auto context = rig.Context();
        SingleSheetJobAfterNotice(context, "大切な注意", Named("管理ページを", "管理_", "sheet"));
        // The list holds notices, marked "(i)", and confirmations in the order shown. The notice
        // uses up no answer: with false, it is the confirmation that is refused and no title
        // appears.
        EXPECT_EQ(rig.prompter.boxes,
                  (std::vector<std::string>{"(i) 大切な注意", "管理ページを左ページに印刷します" + Paper}));
        EXPECT_EQ(rig.printer.Titles(), ok ? std::vector<std::string>{"管理_L"} : std::vector<std::string>{});
    }
}

// The sheets have empty subjects since only the run's subject is asked about. The prefix serves
// both title and page text: "odd" with a count of 3 gives titles from "odd1_" to "odd3_".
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
    // Unlike Paper, this text has no leading line break; the job adds it.
    const std::string paper = "用紙を用意して下さい (6ページ必要です)";
    ContinuousJob(context, NumberedRun("奇数月を", "odd", 3), NumberedRun("偶数月を", "even", 2), paper);

    EXPECT_EQ(rig.prompter.confirmations,
              (std::vector<std::string>{"奇数月を左ページに印刷します\r\n" + paper,
                                        "偶数月を右ページに印刷します\r\n" + paper}));
    // A new page is started only between sheets, so three sheets give two "page" calls and two
    // sheets give one. The paper size is set once for both runs.
    EXPECT_EQ(rig.printer.calls, (std::vector<std::string>{"A5", "title odd1_L", "begin", "page", "page",
                                                           "end", "title even1_R", "begin", "page", "end"}));
    ASSERT_EQ(rig.printer.documents.size(), 2u);
    // The side changes between runs, not between sheets: all of the first run is "L", all of the
    // second "R".
    EXPECT_EQ(rig.printer.documents[0].pages, (std::vector<PageTexts>{{"odd1 L"}, {"odd2 L"}, {"odd3 L"}}));
    EXPECT_EQ(rig.printer.documents[1].pages, (std::vector<PageTexts>{{"even1 R"}, {"even2 R"}}));
    EXPECT_EQ(rig.pauses, (std::vector<int>{1000, 1000}));
}

TEST(ContinuousJob, CancellingTheFirstRunStillPrintsTheSecondOnTheOtherSide) {
    UseDrawingTestState(2018, "R");
    PrintRig rig({false});
    auto context = rig.Context();
    ContinuousJob(context, NumberedRun("上旬を", "a", 2), NumberedRun("下旬を", "b", 2),
                  "用紙を用意して下さい");

    EXPECT_EQ(rig.prompter.confirmations.size(), 2u);
    // The second run is on the left although nothing was printed on the right, so refusing one run
    // does not shift the other.
    EXPECT_EQ(rig.prompter.confirmations[1], "下旬を左ページに印刷します" + Paper);
    EXPECT_EQ(rig.printer.Titles(), std::vector<std::string>{"b1_L"});
    EXPECT_EQ(rig.pauses.size(), 1u);
}

// Two-sided printing: one confirmation and one document whose pages are
// the leaves' fronts and backs, a right page and the left page after it on
// one leaf; the runs of a continuous job in binder order.
TEST(TwoSidedJob, EveryLeafIsItsFrontThenItsBackInOneDocument) {
    struct Case {
        const char* name;
        const char* side;
        std::function<void(PrintContext&)> job;
        const char* paper;
        std::vector<PageTexts> pages;
        const char* title;
    };
    const auto months = [](PrintContext& c) { AlternatingJob(c, Months()); };
    const auto runs = [](PrintContext& c) {
        SheetRun odd{"奇数月を", {}}, even{"偶数月を", {}};
        // Equal sizes send the month to the odd run, otherwise to the even one: month 1 odd, month
        // 2 even, month 3 odd. The two-sided job must merge them back into month order.
        for (SheetPair& unit : Months())
            (odd.sheets.size() == even.sheets.size() ? odd : even).sheets.push_back(unit.first);
        ContinuousJob(c, odd, even, "paper");
    };
    const auto weeks = [](PrintContext& c) { AlternatingJob(c, Pairs(2), PairSides::StartFromPageLR); };
    // A leaf's front is a right page, so a start on the left leaves the first front blank. Twelve
    // months then take 13 pages, rounded up to 7 leaves; from the right they fill exactly 6.
    const std::vector<PageTexts> fromLeft = {
        {},           {"month1 L"}, {"month2 R"}, {"month3 L"},  {"month4 R"},  {"month5 L"}, {"month6 R"},
        {"month7 L"}, {"month8 R"}, {"month9 L"}, {"month10 R"}, {"month11 L"}, {"month12 R"}};
    const Case cases[] = {
        {"months from the left", "L", months, " (7枚必要です)", fromLeft, "月_1_L"},
        {"months from the right",
         "R",
         months,
         " (6枚必要です)",
         {{"month1 R"},
          {"month2 L"},
          {"month3 R"},
          {"month4 L"},
          {"month5 R"},
          {"month6 L"},
          {"month7 R"},
          {"month8 L"},
          {"month9 R"},
          {"month10 L"},
          {"month11 R"},
          {"month12 L"}},
         "月_1_R"},
        {"the runs by turns", "L", runs, " (7枚必要です)", fromLeft, "月_1_L"},
        // A week's two pages face each other: the weekend page's leaf
        // carries the next week's weekday page on its back.
        {"weeks",
         "L",
         weeks,
         " (3枚必要です)",
         {{}, {"first1 L"}, {"second1 R"}, {"first2 L"}, {"second2 R"}},
         "前_1_L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseDrawingTestState(2018, c.side);
        settings.printLayout.duplex = true;
        PrintRig rig;
        auto context = rig.Context();
        c.job(context);
        // The settings outlive the test, so they are reset before the checks: a failing ASSERT
        // returns at once and would leave duplex on for later tests.
        settings.printLayout = {};
        EXPECT_EQ(rig.prompter.confirmations,
                  std::vector<std::string>{SideWord(c.side) + "から両面に印刷します" + Paper + c.paper});
        ASSERT_EQ(rig.printer.documents.size(), 1u);
        EXPECT_EQ(rig.printer.documents[0].title, c.title);
        EXPECT_EQ(rig.printer.documents[0].pages, c.pages);
        // At most one call can come before this one, so the mode is set before any page is begun.
        EXPECT_EQ(rig.printer.calls[1], "two-sided long edge");
        EXPECT_EQ(rig.pauses, std::vector<int>{1000});
    }
}

// A single question covers all twelve months, so one refusal drops the whole job, where a
// one-sided job would lose just one sheet.
TEST(TwoSidedJob, CancelPrintsNothing) {
    UseDrawingTestState(2018, "L");
    settings.printLayout.duplex = true;
    PrintRig rig({false});
    auto context = rig.Context();
    AlternatingJob(context, Months());
    settings.printLayout = {};
    EXPECT_EQ(rig.prompter.confirmations.size(), 1u);
    EXPECT_TRUE(rig.printer.documents.empty());
}

}   // namespace
