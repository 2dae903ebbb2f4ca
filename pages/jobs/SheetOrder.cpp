/*
 * Turns page sides and page counts into lists of page indices, with -1 for a blank face; no state
 * is kept, and zero pages give empty lists.
 */
#include "SheetOrder.h"

std::vector<Leaf> LeavesOf(const std::vector<std::string>& sides) {
    std::vector<Leaf> leaves;
    for (int page = 0; page < static_cast<int>(sides.size()); ++page) {
        const bool left = sides[static_cast<std::size_t>(page)] == "L";
        if (!left) {
            // Only the right page directly before can take this one on its back: sides R, L, L
            // give {0, 1} and {-1, 2}.
            leaves.push_back({page, -1});
        } else if (!leaves.empty() && leaves.back().front >= 0 && leaves.back().back < 0 &&
                   leaves.back().front == page - 1) {
            leaves.back().back = page;
        } else {
            leaves.push_back({-1, page});
        }
    }
    return leaves;
}

std::vector<int> TwoSidedPages(const std::vector<Leaf>& leaves) {
    std::vector<int> pages;
    for (const Leaf& leaf : leaves) {
        pages.push_back(leaf.front);
        pages.push_back(leaf.back);
    }
    if (!pages.empty() && pages.back() < 0) pages.pop_back();
    return pages;
}

namespace {

int Existing(int page, int pages) { return page < pages ? page : -1; }

}   // namespace

std::vector<A4Page> TwoUpPages(int pages) {
    // Rounding up leaves an odd count's last left half without a partner: 5 pages give {0, 3}, {1,
    // 4}, {2, -1}.
    const int sheets = (pages + 1) / 2;
    std::vector<A4Page> a4;
    for (int p = 0; p < sheets; ++p) a4.push_back({p, Existing(sheets + p, pages)});
    return a4;
}

std::vector<A4Page> TwoUpTwoSidedPages(int pages) {
    const int leaves = (pages + 1) / 2;
    // Both divisions round up: 6 pages make 3 A5 leaves on 2 A4 leaves, giving {0, 4}, {5, 1}, {2,
    // -1}, {-1, 3}.
    const int a4Leaves = (leaves + 1) / 2;
    std::vector<A4Page> a4;
    for (int s = 0; s < a4Leaves; ++s) {
        const int left = s, right = a4Leaves + s;   // A5 leaves
        a4.push_back({Existing(2 * left, pages), right < leaves ? Existing(2 * right, pages) : -1});
        // Behind the left half is the back page's right half.
        a4.push_back({right < leaves ? Existing(2 * right + 1, pages) : -1, Existing(2 * left + 1, pages)});
    }
    // A blank back page at the very end is left out.
    if (!a4.empty() && a4.back() == A4Page{}) a4.pop_back();
    return a4;
}
