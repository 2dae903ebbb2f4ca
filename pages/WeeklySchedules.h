// One week on one page: seven day rows of 27 mm under a heading with the
// month and the year.  Each sheet draws the week that begins with
// calendar.ARDAYS[page.day] (the day in its own weekday row, the rows above
// it empty) and gives the first day of the next week, where the next sheet
// begins; the week of the planner year's last day (31 December for a
// January start) runs on into the days after it with their real dates.
#pragma once

#include <vector>

#include "PageContext.h"

// The first days (calendar.ARDAYS indexes) of the sheets of a weekly run:
// 1 January, then every later day of the year that begins a week (a
// Sunday, or a Monday when weeks start on Monday).
std::vector<int> WeeklySheetFirstDays(const YearCalendar& yearCalendar, bool startMonday);

// Plain day rows.
int Canvas009(const PageContext& page);
// Four dotted writing lines in every day row.
int Canvas010(const PageContext& page);
// An hour scale from 8 to 20 o'clock in every day row.
int Canvas023(const PageContext& page);
