// The weekly print jobs: one sheet per week from the planner year's first day
// (1 January for a January start) for as long as a sheet's first day lies in
// the year, and the weeks of the two-page layout.
#pragma once

#include "JobSteps.h"

// Sunday-first weeks that the whole day list touches: the upper bound of a
// weekly run.
int WeeksTouched();

// Whether calendar.ARDAYS[index] exists and lies in the planner year (for a
// January start, in calendar.ThisYear).
bool DayInThisYear(int index);

// Paper set-up, one confirmation naming the most sheets needed (Cancel ends
// the job), then the weekly sheets from day 0 as one document each
// (`continuous` false) or as one document, and one pause at the end.  The
// drawing routine advances `day` to the first day of its next sheet.
void WeeklyJob(PrintContext& context, bool continuous, const DrawSheet& draw);

// Rows of calendar.ARWEEKS from row 0 up to the first row with neither a Monday nor
// a Sunday: the weeks of the two-page weekly layout.
int PresentWeekRows();
