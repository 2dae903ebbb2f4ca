// Names of the files a job's documents are written to.
#include <gtest/gtest.h>

#include "DocumentNames.h"

namespace {

using Names = std::vector<std::string>;

TEST(DocumentFileNames, NamesDocumentsAfterTitlesAndNumbersRepeats) {
    struct Case { Names titles; Names names; };
    const Case cases[] = {
        {{"カレンダー１_L"}, {"カレンダー１_L.pdf"}},
        {{"予定表２_1_L", "予定表２_2_R"}, {"予定表２_1_L.pdf", "予定表２_2_R.pdf"}},
        {{"予定表週_L", "予定表週_L", "予定表週_L"},
         {"予定表週_L_01.pdf", "予定表週_L_02.pdf", "予定表週_L_03.pdf"}},
        {{"a", "b", "a"}, {"a_01.pdf", "b.pdf", "a_02.pdf"}},
        // A numbered name that is also a title gets no second file of its name.
        {{"a", "a", "a_01"}, {"a_01.pdf", "a_02.pdf", "a_01_.pdf"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DocumentFileNames(c.titles), c.names);
}

TEST(DocumentFileNames, NumbersAreAsWideAsTheLargest) {
    const Names names = DocumentFileNames(Names(120, "w"));
    EXPECT_EQ(names.front(), "w_001.pdf");
    EXPECT_EQ(names.back(), "w_120.pdf");
}

TEST(FileStem, KeepsTheTitleInsideItsFolder) {
    // The side comes from the settings file and may hold anything.
    struct Case { const char* title; const char* stem; };
    for (const Case c : {Case{"カレンダー１_../../etc/x", "カレンダー１_.._.._etc_x"},
                         Case{"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
                         Case{"tab\there", "tab_here"},
                         Case{"カレンダー１_..", "カレンダー１___"},
                         Case{"end ", "end_"},
                         Case{"", "document"}})
        EXPECT_EQ(FileStem(c.title), c.stem) << c.title;
}

}  // namespace
