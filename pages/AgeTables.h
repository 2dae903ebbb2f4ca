// Age quick-reference tables for the calendar year calendar.ThisYear (the year
// of the planner year's first month, whatever its start month): every age from
// 120 down to 1, reached during that year, beside the birth year that
// gives it, in three column groups of forty rows.
#pragma once

#include "PageContext.h"

// Age, birth year in the Western calendar and as an era year.
void Canvas024(const PageContext& page);
// Age, the era year in short form, and the marks of the unlucky years (厄年)
// for men and for women and of the longevity celebrations (賀寿).
void Canvas025(const PageContext& page);
