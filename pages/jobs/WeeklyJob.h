// The weekly print jobs: one sheet per week from the planner year's first day
// (1 January for a January start) for as long as a sheet's first day lies in
// the year, and the weeks of the two-page layout.
#pragma once

#include "JobSteps.h"
#include "WeeklySchedules.h"

// A weekly sheet: draws the week from page.day and gives the first day of
// the next sheet.
using DrawWeekSheet = int (*)(const PageContext& page);

// Sunday-first weeks that the whole day list touches: the upper bound of a
// weekly run.
int WeeksTouched(const YearCalendar& yearCalendar);

// Whether calendar.ARDAYS[index] exists and lies in the planner year (for a
// January start, in calendar.ThisYear).
bool DayInThisYear(const YearCalendar& yearCalendar, int index);

// Paper set-up, one confirmation naming the most sheets needed (Cancel ends
// the job), then the weekly sheets from day 0 on the side of
// settings.pageLR as one document each (`continuous` false) or as one
// document, and one pause at the end.  Each sheet begins on the day where
// the one before it stopped.
void WeeklyJob(PrintContext& context, bool continuous, DrawWeekSheet draw);

// Rows of calendar.ARWEEKS from row 0 up to the first row with neither a Monday nor
// a Sunday: the weeks of the two-page weekly layout.
int PresentWeekRows(const YearCalendar& yearCalendar);
