// Which pages share a leaf, and where A5 pages go on A4: the order a cut
// stack of A4 pages gives back, for runs of 1, 2, 12, 53 and 106 sheets.
#include <gtest/gtest.h>

#include <sstream>

#include "SheetOrder.h"

namespace {

std::vector<std::string> Alternating(int pages, const char* first) {
    std::vector<std::string> sides;
    std::string side = first;
    for (int i = 0; i < pages; ++i) {
        sides.push_back(side);
        side = side == "L" ? "R" : "L";
    }
    return sides;
}

std::string Text(const std::vector<A4Page>& pages) {
    std::ostringstream text;
    for (const A4Page& page : pages) text << "(" << page.left << "," << page.right << ")";
    return text.str();
}

std::string Text(const std::vector<Leaf>& leaves) {
    std::ostringstream text;
    for (const Leaf& leaf : leaves) text << "[" << leaf.front << "|" << leaf.back << "]";
    return text.str();
}

TEST(Leaves, ARightPageAndTheLeftPageAfterItShareALeaf) {
    struct Case {
        std::vector<std::string> sides;
        const char* leaves;
    };
    const Case cases[] = {
        {{"L"}, "[-1|0]"},
        {{"R"}, "[0|-1]"},
        {{"R", "L"}, "[0|1]"},
        // The two pages of a spread face each other: never one leaf.
        {{"L", "R"}, "[-1|0][1|-1]"},
        // A month a page from a left page: January alone, the last month alone.
        {Alternating(12, "L"), "[-1|0][1|2][3|4][5|6][7|8][9|10][11|-1]"},
        {Alternating(12, "R"), "[0|1][2|3][4|5][6|7][8|9][10|11]"},
        // Pages all on one side: a leaf each.
        {{"L", "L", "L"}, "[-1|0][-1|1][-1|2]"},
        {{"R", "R"}, "[0|-1][1|-1]"},
        // Anything but "L" is a right page.
        {{"X", "L"}, "[0|1]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(LeavesOf(c.sides)), c.leaves) << ::testing::PrintToString(c.sides);
}

TEST(Leaves, TheTwoSidedDocumentIsEveryFrontThenItsBackWithoutATrailingBlank) {
    EXPECT_EQ(TwoSidedPages(LeavesOf(Alternating(4, "L"))), (std::vector<int>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(TwoSidedPages(LeavesOf(Alternating(4, "R"))), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(TwoSidedPages(LeavesOf({"R", "R"})), (std::vector<int>{0, -1, 1}));
    EXPECT_TRUE(TwoSidedPages({}).empty());
}

// The stack of printed A4 pages cut along the middle: the left halves in
// order, then the right halves; one-sided, each piece is one page.
std::vector<int> CutOneSided(const std::vector<A4Page>& pages) {
    std::vector<int> pieces;
    for (const A4Page& page : pages) pieces.push_back(page.left);
    for (const A4Page& page : pages) pieces.push_back(page.right);
    while (!pieces.empty() && pieces.back() < 0) pieces.pop_back();
    return pieces;
}

// Two-sided: the A4 pages are front, back, …; the back turns about the
// short edge, so behind the front's left half is the back's right half.
std::vector<Leaf> CutTwoSided(const std::vector<A4Page>& pages) {
    std::vector<Leaf> left, right;
    for (std::size_t p = 0; p < pages.size(); p += 2) {
        const A4Page back = p + 1 < pages.size() ? pages[p + 1] : A4Page{};
        left.push_back({pages[p].left, back.right});
        right.push_back({pages[p].right, back.left});
    }
    left.insert(left.end(), right.begin(), right.end());
    while (!left.empty() && left.back() == Leaf{}) left.pop_back();
    return left;
}

TEST(TwoUp, OneSidedTheCutStackGivesTheSheetsInOrder) {
    struct Case {
        int sheets;
        const char* first;   // the first A4 pages
        const char* last;    // the last A4 page
        std::size_t a4Pages;
    };
    const Case cases[] = {
        {1, "(0,-1)", "(0,-1)", 1},
        {2, "(0,1)", "(0,1)", 1},
        {12, "(0,6)(1,7)(2,8)(3,9)(4,10)(5,11)", "(5,11)", 6},
        {53, "(0,27)(1,28)", "(26,-1)", 27},
        {106, "(0,53)(1,54)", "(52,105)", 53},
    };
    for (const Case& c : cases) {
        const std::vector<A4Page> pages = TwoUpPages(c.sheets);
        SCOPED_TRACE(std::to_string(c.sheets) + " sheets: " + Text(pages));
        ASSERT_EQ(pages.size(), c.a4Pages);
        EXPECT_EQ(Text(pages).rfind(c.first, 0), 0u);
        EXPECT_EQ(Text({pages.back()}), c.last);
        std::vector<int> inOrder(static_cast<std::size_t>(c.sheets));
        for (int i = 0; i < c.sheets; ++i) inOrder[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(CutOneSided(pages), inOrder);
    }
}

TEST(TwoUp, TwoSidedTheCutStackGivesTheLeavesInOrderEachWithItsBack) {
    struct Case {
        int sheets;
        const char* firstSide;   // of the job's first page; the sides alternate
        const char* first;       // the first A4 pages (front, back, …) as pages of the document
        std::size_t a4Pages;
    };
    const Case cases[] = {
        {1, "R", "(0,-1)", 1},
        // A lone left page: the document's first page is its blank front.
        {1, "L", "(0,-1)(-1,1)", 2},
        {2, "R", "(0,-1)(-1,1)", 2},
        // Facing pages: two leaves on one A4 leaf.
        {2, "L", "(0,2)(-1,1)", 2},
        {12, "R", "(0,6)(7,1)(2,8)(9,3)(4,10)(11,5)", 6},
        {12, "L", "(0,8)(9,1)(2,10)(11,3)(4,12)(-1,5)(6,-1)(-1,7)", 8},
        {53, "R", "(0,28)(29,1)", 28},
        {106, "L", "(0,54)(55,1)", 54},
        {106, "R", "(0,54)(55,1)", 54},
    };
    for (const Case& c : cases) {
        const std::vector<Leaf> leaves = LeavesOf(Alternating(c.sheets, c.firstSide));
        const std::vector<int> document = TwoSidedPages(leaves);
        const std::vector<A4Page> pages = TwoUpTwoSidedPages(static_cast<int>(document.size()));
        SCOPED_TRACE(std::to_string(c.sheets) + " sheets from " + c.firstSide + ": " + Text(pages));
        EXPECT_EQ(pages.size(), c.a4Pages);
        EXPECT_EQ(Text(pages).rfind(c.first, 0), 0u);
        // The pieces, as pages of the job, are its leaves in order.
        std::vector<Leaf> pieces;
        for (const Leaf& piece : CutTwoSided(pages)) {
            const auto page = [&](int at) {
                return at < 0 || at >= static_cast<int>(document.size())
                           ? -1
                           : document[static_cast<std::size_t>(at)];
            };
            pieces.push_back({page(piece.front), page(piece.back)});
        }
        EXPECT_EQ(Text(pieces), Text(leaves));
    }
}

}   // namespace
