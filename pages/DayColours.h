// Colours of day numbers, weekday headings and rokuyo.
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
