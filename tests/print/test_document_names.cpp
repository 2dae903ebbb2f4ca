// Names of the files a job's documents are written to.
#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentNames.h"

namespace {

using Names = std::vector<std::string>;

// A folder listed by name shows a job's files in the order printed, the
// same way for every job; the titles themselves are not touched.
TEST(DocumentFileNames, NamesDocumentsAfterTitlesInPrintOrder) {
    struct Case {
        Names titles;
        Names names;
    };
    const Case cases[] = {
        {{"カレンダー１_L"}, {"カレンダー１_L.pdf"}},
        {{"予定表２_1_L", "予定表２_2_R"}, {"01_予定表２_1_L.pdf", "02_予定表２_2_R.pdf"}},
        {{"予定表週_L", "予定表週_L", "予定表週_L"},
         {"01_予定表週_L.pdf", "02_予定表週_L.pdf", "03_予定表週_L.pdf"}},
        {{"a", "b", "a"}, {"01_a.pdf", "02_b.pdf", "03_a.pdf"}},
        {{"a/b", ""}, {"01_a_b.pdf", "02_document.pdf"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DocumentFileNames(c.titles), c.names);
}

TEST(DocumentFileNames, ListedByNameTheyAreInPrintOrder) {
    // Months 1 to 12, then a long run: 10 sorts after 9, 100 after 99.
    for (const std::size_t count : {std::size_t{12}, std::size_t{120}}) {
        Names titles;
        for (std::size_t i = 1; i <= count; ++i) titles.push_back("予定表２_" + std::to_string(i) + "_L");
        const Names names = DocumentFileNames(titles);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << count;
        EXPECT_EQ(names.back(), count == 12 ? "12_予定表２_12_L.pdf" : "120_予定表２_120_L.pdf");
        EXPECT_EQ(names.front(), count == 12 ? "01_予定表２_1_L.pdf" : "001_予定表２_1_L.pdf");
    }
}

// The files a job's earlier runs may have left: other months, weeks and
// sides, numbered in front or (as once) behind; nothing else.
TEST(IsDocumentFileOf, TakesTheJobsOwnNamesOnly) {
    const Names monthly = {"予定表２_1_L", "予定表２_2_R"};
    const Names weekly = {"予定表週_L"};
    struct Case {
        const char* file;
        const Names& titles;
        bool own;
    };
    const Case cases[] = {
        {"予定表２_1_L.pdf", monthly, true},       {"予定表２_10_R.pdf", monthly, true},
        {"12_予定表２_12_R.pdf", monthly, true},   {"予定表週_R_54.pdf", weekly, true},
        {"054_予定表週_L.pdf", weekly, true},      {"予定表週_L.pdf", weekly, true},
        {"予定表２_1_L.txt", monthly, false},      {"予定表２_メモ.pdf", monthly, false},
        {"予定表２_1_L_memo.pdf", monthly, false}, {"notes.pdf", monthly, false},
        {"予定表週_X.pdf", weekly, false},         {"予定表週.pdf", weekly, false},
        {"a_予定表週_L.pdf", weekly, false},       {"予定表２_1_L.pdf", weekly, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDocumentFileOf(c.file, c.titles), c.own) << c.file;
}

TEST(FileStem, KeepsTheTitleInsideItsFolder) {
    // The side comes from the settings file and may hold anything.
    struct Case {
        const char* title;
        const char* stem;
    };
    for (const Case c :
         {Case{"カレンダー１_../../etc/x", "カレンダー１_.._.._etc_x"},
          Case{"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"}, Case{"tab\there", "tab_here"},
          Case{"カレンダー１_..", "カレンダー１___"}, Case{"end ", "end_"}, Case{"", "document"}})
        EXPECT_EQ(FileStem(c.title), c.stem) << c.title;
}

}   // namespace
