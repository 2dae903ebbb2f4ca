// The print jobs of the ruled sheets, the graph paper and the manuscript
// paper on a fake printer: one confirmed, titled sheet each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PrintJobs.h"

namespace {

// One row for each paper job. The side goes into the settings before the job runs, and both the
// confirmation and the title have to follow it.
struct PaperJobCase {
    const char* name;
    PrintJob job;
    const char* side;
    std::string confirmation;
    const char* title;
    std::size_t lines;   // rules the sheet draws: which sheet was printed
};

class PaperJobTest : public testing::TestWithParam<PaperJobCase> {};

TEST_P(PaperJobTest, ConfirmsTheSideThenPrintsOneTitledSheet) {
    const PaperJobCase& c = GetParam();
    UseDrawingTestState(2027, c.side);
    PrintRig rig;
    auto context = rig.Context();
    c.job(context);

    EXPECT_EQ(rig.prompter.boxes, std::vector<std::string>{c.confirmation});
    // No "page" call between "begin" and "end" means a single sheet.
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", std::string("title ") + c.title, "begin", "end"}));
    ASSERT_EQ(rig.printer.documents.size(), 1u);
    EXPECT_EQ(rig.printer.documents[0].pages.size(), 1u);
    // Print005 and Print006 share their subject, so the number of rules tells their sheets apart:
    // 33 against 25.
    std::size_t lines = 0;
    for (const DrawOp& op : rig.printer.canvas.ops)
        if (op.kind == DrawOp::Line) ++lines;
    EXPECT_EQ(lines, c.lines) << rig.printer.canvas.Dump();
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
}

// The endings of the confirmations, joined to each paper's subject.
const std::string Left = "左ページに印刷します\r\n用紙を用意して下さい";
const std::string Right = "右ページに印刷します\r\n用紙を用意して下さい";

// Counts written as sums are compared as their total, so Print007 must draw 39 + 25 = 64 rules.
// The last argument names each test after its job and side, as in "Print005_L"; these names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Papers, PaperJobTest,
    testing::Values(
        PaperJobCase{"Print005", Print005, "L", "横罫線ページを" + Left, "横罫線_6mm_L", 33},
        PaperJobCase{"Print006", Print006, "R", "横罫線ページを" + Right, "横罫線_8mm_R", 25},
        PaperJobCase{"Print011", Print011, "L", "横罫線ページを" + Left, "横罫線_54mm_L", 36},
        PaperJobCase{"Print007", Print007, "R", "方眼紙を" + Right, "方眼紙_5mm_R", 39 + 25},
        PaperJobCase{"Print008", Print008, "L", "方眼紙を" + Left, "方眼紙_10mm_L", 20 + 13},
        PaperJobCase{"Print019", Print019, "L", "原稿用紙を" + Left, "原稿用紙400_L",
                     44 + 382},
        // Any side but "L" is a right page, and the title keeps the value.
        PaperJobCase{"Print020", Print020, "X", "原稿用紙を" + Right, "原稿用紙200_X",
                     192 + 22}),
    [](const auto& test) { return std::string(test.param.name) + "_" + test.param.side; });

// The paper size is set before the question is asked, so it remains the only printer call after a
// refusal; title, document and pause all depend on the answer.
TEST(PaperJob, CancelSetsUpThePaperButPrintsNothing) {
    UseDrawingTestState(2027);
    PrintRig rig({false});
    auto context = rig.Context();
    Print019(context);
    EXPECT_EQ(rig.prompter.confirmations.size(), 1u);
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.pauses.empty());
}

}  // namespace
