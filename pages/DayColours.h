// Colours of day numbers, weekday headings and rokuyo, and the choice
// between the Japanese and English name tables.
#pragma once

#include <string_view>

#include "Canvas.h"
#include "UnitCalendar.h"

// Holidays and Sundays in HolidayColor; Saturdays in SaturdayColor where the
// page colours them; black otherwise.
TColor DayColor(const RECDAY& d, bool colourSaturday);
// Heading of grid column `column`: Sunday is column 0 of a Sunday-first row
// and column 6 of a Monday-first row; Saturday column 6 or 5.
TColor WeekdayHeadingColor(int column, bool mondayFirst, bool colourSaturday);
// 大安 in TaianColor, every other rokuyo gray.
TColor RokuyoColor(std::string_view rokuyo);

// Entry i of the Japanese table when the setting is "J", else of the English one.
std::string_view PickName(std::string_view je, const std::string_view* japanese,
                          const std::string_view* english, int i);
