// Age quick-reference tables for the calendar year ThisYear: every age from
// 120 down to 1, reached during that year, beside the birth year that
// gives it, in three column groups of forty rows.
#pragma once

#include <string>
#include <string_view>

#include "Canvas.h"

// Age, birth year in the Western calendar and as an era year.
void Canvas024(Canvas& canvas);
// Age, the era year in short form, and the marks of the unlucky years (厄年)
// for men and for women and of the longevity celebrations (賀寿).
void Canvas025(Canvas& canvas);

// The era year of `year` as GetGengo writes it, without the closing " 年":
// "平成 30".
std::string EraYearText(int year);
// An era year with its era name shortened to a letter where the era has
// one ("平成 30" becomes "H30"); other eras keep their name in full.
std::string ShortEraText(std::string_view eraYear);
