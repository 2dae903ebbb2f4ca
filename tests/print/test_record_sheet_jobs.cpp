// The print jobs of the record sheets on a fake printer: one confirmed
// sheet each, the credit-card sheet after its warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrawingTestState.h"
#include "FakePrinter.h"
#include "PrintJobs.h"

namespace {

// Kept without the "(i) " that the recorded box starts with, so each expectation adds that prefix
// itself.
const std::string CardWarning =
    "クレジットカード情報を 紛失や盗み見の恐れのある場所に保存しないよう、取り扱いには十分に注意して下さい";

struct RecordJobCase {
    PrintJob job;
    const char* side;
    std::vector<std::string> boxes;
    const char* title;
    // Matched as a whole text on the page, so it lacks the side suffix that the document title
    // carries: "会議録" on the sheet, "会議録_X" as the title.
    const char* sheetTitle;   // printed on the sheet
};

class RecordSheetJobTest : public testing::TestWithParam<RecordJobCase> {};

TEST_P(RecordSheetJobTest, ConfirmsTheSideThenPrintsOneTitledSheet) {
    const RecordJobCase& c = GetParam();
    UseDrawingTestState(2027, c.side);
    PrintRig rig;
    auto context = rig.Context();
    c.job(context);

    // The whole list is compared, so an extra box or a warning after the confirmation fails as
    // well.
    EXPECT_EQ(rig.prompter.boxes, c.boxes);
    EXPECT_EQ(rig.printer.calls,
              (std::vector<std::string>{"A5", std::string("title ") + c.title, "begin", "end"}));
    // These two size checks must stop the test, because the page is indexed straight after them.
    ASSERT_EQ(rig.printer.documents.size(), 1u);
    ASSERT_EQ(rig.printer.documents[0].pages.size(), 1u);
    const PageTexts& page = rig.printer.documents[0].pages[0];
    EXPECT_NE(std::find(page.begin(), page.end(), c.sheetTitle), page.end());
    EXPECT_EQ(rig.pauses, std::vector<int>{1000});
}

// The subject brings its own particle and the side word follows it directly: "会議録ページを" and "右ページ"
// give "会議録ページを右ページに印刷します", then the paper line.
std::string Confirmation(const std::string& subject, const std::string& sideWord) {
    return subject + sideWord + "に印刷します\r\n用紙を用意して下さい";
}

// The "X" row shows that a side other than "L" is worded as the right page, while the title keeps
// the raw value.
INSTANTIATE_TEST_SUITE_P(
    RecordSheets, RecordSheetJobTest,
    testing::Values(
        RecordJobCase{Print014, "L", {Confirmation("ユーザーアカウント管理ページを", "左ページ")},
                      "ユーザーアカウント_L", "ユーザーアカウント"},
        RecordJobCase{Print015, "R", {Confirmation("アプリケーション管理ページを", "右ページ")},
                      "アプリケーション_R", "アプリケーション"},
        RecordJobCase{Print016, "L", {Confirmation("アドレス帳ページを", "左ページ")}, "アドレス帳_L",
                      "アドレス帳"},
        RecordJobCase{Print017, "X", {Confirmation("会議録ページを", "右ページ")}, "会議録_X", "会議録"},
        RecordJobCase{Print022, "L",
                      {"(i) " + CardWarning, Confirmation("クレジットカード管理ページを", "左ページ")},
                      "クレジットカード管理_L", "クレジットカード管理"}));

TEST(CreditCardJob, WarnsEvenWhenTheConfirmationIsThenCancelled) {
    UseDrawingTestState(2027, "R");
    // The single false answers the confirmation; the warning takes no answer but is still recorded
    // in the boxes.
    PrintRig rig({false});
    auto context = rig.Context();
    Print022(context);
    EXPECT_EQ(rig.prompter.boxes,
              (std::vector<std::string>{"(i) " + CardWarning,
                                        Confirmation("クレジットカード管理ページを", "右ページ")}));
    // The paper size is set before the question, so it remains after a cancel, while title, begin
    // and end never follow.
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"A5"});
    EXPECT_TRUE(rig.printer.documents.empty());
    EXPECT_TRUE(rig.pauses.empty());
}

}  // namespace
