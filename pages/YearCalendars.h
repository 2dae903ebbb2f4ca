// The year on one sheet: a heading with the year and its era, and the twelve
// months as small calendars in three columns and four rows.
#pragma once

#include "PageContext.h"

// Every month in a ruled box.
void Canvas001(const PageContext& page);
// The months without boxes between two gray bars, Saturdays coloured too.
void Canvas002(const PageContext& page);
