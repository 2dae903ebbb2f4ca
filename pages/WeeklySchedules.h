// One week on one page: seven day rows of 27 mm under a heading with the
// month and the year.  Each sheet draws the week that begins with
// calendar.ARDAYS[day] (the day in its own weekday row, the rows above it empty) and
// leaves `day` on the first day of the next week, so that consecutive calls
// draw consecutive weeks; the week of the planner year's last day (31
// December for a January start) runs on into the days after it with their
// real dates.
#pragma once

#include "Canvas.h"

// Plain day rows.
void Canvas009(Canvas& canvas);
// Four dotted writing lines in every day row.
void Canvas010(Canvas& canvas);
// An hour scale from 8 to 20 o'clock in every day row.
void Canvas023(Canvas& canvas);
