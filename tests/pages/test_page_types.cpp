// The page-type table: the menus' captions, order and columns, and the jobs
// the print menu and the export tool choose from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageTypes.h"

namespace {

// The table's order is the menu's order and differs from the numbers: type 12 follows type 4. A
// type's position in the table therefore must not be used as its number.
TEST(PageTypes, MenuOrderCaptionsAndColumns) {
    // Number and caption in menu order; 0 marks the start of a new column.
    const std::vector<std::pair<int, std::string>> menu = {{1, "カレンダー"},
                                                           {2, "カレンダー"},
                                                           {0, ""},
                                                           {3, "予定表 月/2P"},
                                                           {4, "予定表 月/1P"},
                                                           {12, "予定表 ブロック"},
                                                           {18, "予定表 ブロック 月/2P"},
                                                           {9, "予定表 週/P"},
                                                           {10, "予定表 週/P"},
                                                           {23, "予定表 週/P"},
                                                           {21, "予定表 週/2P"},
                                                           {13, "予定表 6月/1P"},
                                                           {0, ""},
                                                           {11, "横罫線 5.4mm"},
                                                           {5, "横罫線 6mm"},
                                                           {6, "横罫線 8mm"},
                                                           {7, "方眼紙 5mm"},
                                                           {8, "方眼紙 10mm"},
                                                           {0, ""},
                                                           {14, "ユーザーアカウント管理"},
                                                           {15, "アプリケーション管理"},
                                                           {16, "アドレス帳"},
                                                           {22, "クレジットカード管理"},
                                                           {17, "会議録"},
                                                           {19, "原稿用紙(400字)"},
                                                           {20, "原稿用紙(200字)"},
                                                           {24, "年齢早見表"},
                                                           {25, "年齢早見表"}};
    std::vector<std::pair<int, std::string>> table;
    for (const PageType& page : PageTypes) {
        // The break flag sits on the first type of a new column, so the marker goes in before that
        // type's own entry. Type 3, for example, yields the marker and then its caption.
        if (page.columnBreak) table.push_back({0, ""});
        table.push_back({page.number, std::string(page.caption)});
    }
    // Comparing whole lists also catches a missing or extra type and a moved column break.
    EXPECT_EQ(table, menu);
}

// The expected state is worked out from the number for each table entry, so a new type counts as
// None until it is added to one of these lists.
TEST(PageTypes, PreviewRunStateOfTheAlternatingAndWeeklyTypes) {
    for (const PageType& page : PageTypes) {
        const int n = page.number;
        const bool alternating = n == 3 || n == 4 || n == 12 || n == 13 || n == 18 || n == 21;
        const bool weekly = n == 9 || n == 10 || n == 23;
        const PreviewRunState expected = alternating ? PreviewRunState::SideFromPageLR
                                         : weekly    ? PreviewRunState::FirstDay
                                                     : PreviewRunState::None;
        EXPECT_EQ(page.runState, expected) << n;
    }
}

TEST(PageTypes, ChoosesTheJobOfAPageType) {
    // Type 18 is the sixth entry of the table, so this passes only if the lookup goes by number
    // and not by position.
    EXPECT_EQ(FindPageType(18)->caption, "予定表 ブロック 月/2P");
    // The menu's numbers run from 1 to 25 without a gap, which makes 0 and one past the count the
    // nearest numbers without a type. Both give null, so a caller must check the result before
    // using it.
    EXPECT_EQ(FindPageType(0), nullptr);
    EXPECT_EQ(FindPageType(PageTypeCount + 1), nullptr);
    EXPECT_EQ(FindPrintJob(2, true), FindPrintJob(2, false)) << "a type with one job ignores continuous";
    EXPECT_EQ(FindPrintJob(0, false), nullptr);
    EXPECT_EQ(FindPrintJob(PageTypeCount + 1, false), nullptr);
    for (const PageType& page : PageTypes) {
        EXPECT_EQ(FindPrintJob(page.number, false), page.sheets) << page.number;
        // A null continuous job means that the type has just one job, and FindPrintJob then falls
        // back to sheets. Asking for a continuous run of a known type thus still finds its job.
        EXPECT_EQ(FindPrintJob(page.number, true), page.continuous ? page.continuous : page.sheets)
            << page.number;
    }
}

TEST(PageTypes, TheContinuousMarkPicksTheRunJobsOfTheSchedules) {
    struct Case {
        int type;
        PrintJob sheets;
        PrintJob continuous;
    };
    // The jobs are compared for identity, so a swapped pair fails although both are valid jobs.
    // Type 13 expects the same job either way, while the others must switch with the mark.
    const Case cases[] = {
        {3, Print003a, Print003b}, {4, Print004a, Print004b},  {12, Print012a, Print012b},
        {13, Print013, Print013},  {18, Print018a, Print018b},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindPrintJob(c.type, false), c.sheets) << c.type;
        EXPECT_EQ(FindPrintJob(c.type, true), c.continuous) << c.type;
    }
}

}   // namespace
