// One week on two facing pages: Monday to Friday with hour fields and a
// to-do list on the first, Saturday and Sunday with memo lines and the
// calendars of the week's month and the next on the second.  Both pages
// run Monday first whatever settings.startMonday says; only the small calendars
// follow it.  `wek` is a row of calendar.ARWEEKS (0 holds the planner year's
// first day, 1 January for a January start).
#pragma once

#include "PageContext.h"

void Canvas021a(const PageContext& page, int wek);
void Canvas021b(const PageContext& page, int wek);
