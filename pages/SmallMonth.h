// A month as a small calendar: its number and name set above the grid, the
// weekday initials in the first row of 5-mm cells and the day numbers in the
// six rows below, as the year calendars and the week on two pages draw it.
#pragma once

#include "PageContext.h"

// How a page sets the month's number and name above the grid.
struct SmallMonthLabels {
    int numberSize;       // points
    double numberInset;   // mm from the grid's left edge
    double numberGap;     // mm above the grid's top
    int nameSize;         // points
    double nameSpace;     // mm between the number and the name
    double nameGap;       // mm above the grid's top
};

// A day with personal events marked by a small square dot under its number.
struct EventDots {
    double size;   // mm, the dot's side
    double gap;    // mm between the number's bottom and the dot
};

// Month position `month` (0..12; 12 is the month after the planner year),
// labelled with its own month number and name, of the month grids of the
// weeks' first day (the Monday-first ones when settings.startMonday is set)
// with the grid's top-left corner at `grid`.  With `dots`, days with events
// (page.events) get their dot.
void DrawSmallMonth(const PageContext& page, PageOrigin grid, int month, const SmallMonthLabels& labels,
                    bool colourSaturday, const EventDots* dots = nullptr);
