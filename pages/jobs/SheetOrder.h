// Which pages of a job share a leaf of paper, and where the A5 pages go on
// A4 paper: plain functions over page numbers and sides, apart from any
// drawing, so the jobs only hand over their pages in binder order.
//
// A leaf of the binder carries a right page on its front and a left page on
// its back: a right page has its binder-hole margin at its left edge, and
// turned over about its long edge that edge is the right edge of the left
// page behind it.  Open the binder and the left page is the back of the
// leaf before, the right page the front of the next one: the two pages of
// a spread are never on one leaf.  So, in binder order, a right page and
// the left page that follows it share a leaf; a left page that follows no
// right page begins a leaf of its own with a blank front, and a right page
// followed by another right page has a blank back.  In the two-page week,
// week N's weekday page (left) and weekend page (right) face each other;
// the weekend page's leaf carries week N+1's weekday page on its back.
#pragma once

#include <string>
#include <vector>

// A leaf: the page (its place in binder order) on each face, -1 for blank.
struct Leaf {
    int front = -1;   // a right page
    int back = -1;    // a left page
    bool operator==(const Leaf&) const = default;
};

// The leaves of pages of the given sides ("L" left, any other a right
// page), in binder order.
std::vector<Leaf> LeavesOf(const std::vector<std::string>& sides);

// The pages of one two-sided document: every leaf's front then its back,
// -1 for a blank page; a blank back at the very end is left out.
std::vector<int> TwoSidedPages(const std::vector<Leaf>& leaves);

// One A4 landscape page: the A5 page on its left and right half, -1 for
// none.
struct A4Page {
    int left = -1;
    int right = -1;
    bool operator==(const A4Page&) const = default;
};

// `pages` A5 pages printed on one side, two to an A4 page, so that the
// printed stack cut along the middle gives the left halves in order and
// then the right halves in order: with K A4 pages, page p carries A5 page p
// on its left and page K + p on its right.
std::vector<A4Page> TwoUpPages(int pages);

// `pages` A5 pages of a two-sided document (front, back, front, back …),
// two leaves to an A4 leaf, as A4 pages front, back, front, back …  The A4
// leaf turns about its short edge (the A5 leaves' long edge), so the back
// of its left half is the right half of the back page.  With K A4 leaves,
// leaf s carries A5 leaf s on its left and leaf K + s on its right: the
// stack cut along the middle gives the leaves in order, each with its back
// behind it.
std::vector<A4Page> TwoUpTwoSidedPages(int pages);
