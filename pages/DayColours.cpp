/*
 * Maps calendar facts to text colours without keeping state; the holiday test runs before the
 * Saturday one, so a holiday on a Saturday takes HolidayColor.
 */
#include "DayColours.h"

#include "PageFrame.h"

TColor DayColor(const RECDAY& d, bool colourSaturday) {
    if (d.IsHoliday || d.DoW == 0) return HolidayColor;
    if (colourSaturday && d.DoW == 6) return SaturdayColor;
    return clBlack;
}

TColor WeekdayHeadingColor(int column, bool mondayFirst, bool colourSaturday) {
    const int sunday = mondayFirst ? 6 : 0;
    const int saturday = mondayFirst ? 5 : 6;
    if (column == sunday) return HolidayColor;
    if (colourSaturday && column == saturday) return SaturdayColor;
    return clBlack;
}

// An exact match, so an empty name is gray too.
TColor RokuyoColor(std::string_view rokuyo) { return rokuyo == "大安" ? TaianColor : clGray; }
