// The single-sheet print jobs, held in their page-type rows, on a fake
// printer: each asks for paper for the side of settings.pageLR (the credit-card sheet
// after its warning), then prints one titled sheet and pauses; Cancel sets
// up the paper and prints nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PageTypes.h"
#include "RecordingCanvas.h"

namespace {

const std::string Left = "左ページに印刷します\r\n用紙を用意して下さい";
const std::string Right = "右ページに印刷します\r\n用紙を用意して下さい";
const std::string CardWarning =
    "(i) クレジットカード情報を 紛失や盗み見の恐れのある場所に保存しないよう、"
    "取り扱いには十分に注意して下さい";

struct SingleSheetCase {
    const char* name;
    int pageType;
    const char* side;
    std::vector<std::string> boxes;   // the warning, if any, and the confirmation
    const char* title;
    // What shows that the page type's own sheet was drawn: a text on it, or
    // else the number of lines it rules.
    const char* text;
    std::size_t lines;
};

std::string Confirm(const char* subject, const std::string& sideAndPaper) { return subject + sideAndPaper; }

const SingleSheetCase Cases[] = {
    {"Type001", 1, "L", {Confirm("カレンダーを", Left)}, "カレンダー１_L", "2027 DIARY", 0},
    {"Type001", 1, "R", {Confirm("カレンダーを", Right)}, "カレンダー１_R", "2027 DIARY", 0},
    {"Type002", 2, "L", {Confirm("カレンダーを", Left)}, "カレンダー２_L", "2027 DIARY", 0},
    // Any side but "L" is a right page, and the title keeps the value.
    {"Type002", 2, "X", {Confirm("カレンダーを", Right)}, "カレンダー２_X", "2027 DIARY", 0},
    {"Type005", 5, "L", {Confirm("横罫線ページを", Left)}, "横罫線_6mm_L", nullptr, 33},
    {"Type006", 6, "R", {Confirm("横罫線ページを", Right)}, "横罫線_8mm_R", nullptr, 25},
    {"Type011", 11, "L", {Confirm("横罫線ページを", Left)}, "横罫線_54mm_L", nullptr, 36},
    {"Type007", 7, "R", {Confirm("方眼紙を", Right)}, "方眼紙_5mm_R", nullptr, 39 + 25},
    {"Type008", 8, "L", {Confirm("方眼紙を", Left)}, "方眼紙_10mm_L", nullptr, 20 + 13},
    {"Type019", 19, "L", {Confirm("原稿用紙を", Left)}, "原稿用紙400_L", nullptr, 44 + 382},
    {"Type020", 20, "X", {Confirm("原稿用紙を", Right)}, "原稿用紙200_X", nullptr, 192 + 22},
    {"Type014",
     14,
     "L",
     {Confirm("ユーザーアカウント管理ページを", Left)},
     "ユーザーアカウント_L",
     "ユーザーアカウント",
     0},
    {"Type015",
     15,
     "R",
     {Confirm("アプリケーション管理ページを", Right)},
     "アプリケーション_R",
     "アプリケーション",
     0},
    {"Type016", 16, "L", {Confirm("アドレス帳ページを", Left)}, "アドレス帳_L", "アドレス帳", 0},
    {"Type017", 17, "X", {Confirm("会議録ページを", Right)}, "会議録_X", "会議録", 0},
    {"Type022",
     22,
     "L",
     {CardWarning, Confirm("クレジットカード管理ページを", Left)},
     "クレジットカード管理_L",
     "クレジットカード管理",
     0},
    // Age 120 of 2027 was born in 1907; both tables list it.
    {"Type024", 24, "L", {Confirm("年齢早見表を", Left)}, "年齢早見表１_L", "120", 0},
    {"Type025", 25, "R", {Confirm("年齢早見表を", Right)}, "年齢早見表２_R", "120", 0},
};

class SingleSheetJobTest : public testing::TestWithParam<SingleSheetCase> {};

TEST_P(SingleSheetJobTest, ConfirmsTheSideThenPrintsOneTitledSheet) {
    const SingleSheetCase& c = GetParam();
    UseDrawingTestState(2027, c.side);
    PrintRig rig;
    auto context = rig.Context();
    FindPrintJob(c.pageType, false)(context);

    EXPECT_EQ(rig.prompter.boxes, c.boxes);
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", std::string("title ") + c.title, "begin", "end"}));
    ASSERT_EQ(rig.printer.documents.size(), 1u);
    ASSERT_EQ(rig.printer.documents[0].pages.size(), 1u);
    if (c.text != nullptr) {
        const PageTexts& page = rig.printer.documents[0].pages[0];
        EXPECT_NE(std::find(page.begin(), page.end(), c.text), page.end()) << rig.printer.canvas.Dump();
    } else {
        std::size_t lines = 0;
        for (const DrawOp& op : rig.printer.canvas.ops)
            if (op.kind == DrawOp::Line) ++lines;
        EXPECT_EQ(lines, c.lines) << rig.printer.canvas.Dump();
    }
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
    // The sheet is the type's first sheet on the side of settings.pageLR,
    // measured on the printer's canvas.
    RecordingCanvas direct(10);
    SetDrawingTools(direct, settings);
    FindPageType(c.pageType)->drawFirst(TestPage(direct, c.side));
    EXPECT_EQ(rig.printer.canvas.Dump(), direct.Dump());
}

TEST_P(SingleSheetJobTest, CancelSetsUpThePaperButPrintsNothing) {
    // The credit-card warning comes even when the confirmation is then cancelled.
    const SingleSheetCase& c = GetParam();
    UseDrawingTestState(2027, c.side);
    PrintRig rig({false});
    auto context = rig.Context();
    FindPrintJob(c.pageType, false)(context);
    EXPECT_EQ(rig.prompter.boxes, c.boxes);
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.printer.documents.empty());
    EXPECT_TRUE(rig.pauses.empty());
}

INSTANTIATE_TEST_SUITE_P(PageTypes, SingleSheetJobTest, testing::ValuesIn(Cases), [](const auto& test) {
    return std::string(test.param.name) + "_" + test.param.side;
});

}   // namespace
