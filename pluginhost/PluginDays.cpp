#include "PluginDays.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "DayColours.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

namespace {

// The day list of one year under the rules it was built for; a month or a
// year of pages asks for the same year again and again.
const std::vector<RECDAY>& DaysOf(std::int32_t year) {
    static std::int32_t cachedYear = 0;
    static CalendarRules cachedRules = CalendarRules::Current;
    static std::vector<RECDAY> days;
    if (days.empty() || cachedYear != year || cachedRules != calendarRules) {
        days = DaysOfYear(year);
        cachedYear = year;
        cachedRules = calendarRules;
    }
    return days;
}

// Copies `text` into a fixed field, always zero-terminated; a text too long
// for it (none of the program's are) is cut at a character boundary.
template <std::size_t N>
void Put(char (&field)[N], std::string_view text) {
    std::size_t length = std::min(text.size(), N - 1);
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u) --length;
    if (length > 0) std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}   // namespace

bool FillDayInfo(std::int32_t year, std::int32_t month, std::int32_t day, ShiorigoDayInfo& info) {
    if (info.size < sizeof(ShiorigoDayInfo)) return false;
    if (year < FirstSupportedYear || year > LastSupportedYear) return false;
    if (month < 1 || month > 12 || day < 1) return false;
    const int serial = daycount::EncodeDate(year, month, day);
    const auto date = daycount::DecodeDate(serial);
    if (date.month != month || date.day != day) return false;   // 30 February

    const std::vector<RECDAY>& days = DaysOf(year);
    const RECDAY& d = days.at(static_cast<std::size_t>(serial - daycount::EncodeDate(year, 1, 1)));
    const std::string rokuyo = GetRokuyo(d.Day);
    const auto lunisolar = GetLunisolarDate(d.Day);

    ShiorigoDayInfo filled{};
    filled.size = sizeof(ShiorigoDayInfo);
    filled.weekday = d.DoW;
    filled.isHoliday = d.IsHoliday ? 1 : 0;
    if (lunisolar) {
        filled.lunisolarYear = lunisolar->year;
        filled.lunisolarMonth = lunisolar->month;
        filled.lunisolarDay = lunisolar->day;
        filled.lunisolarLeap = lunisolar->leap ? 1 : 0;
    }
    filled.color = DayColor(d, false);
    filled.colorSaturdays = DayColor(d, true);
    filled.rokuyoColor = rokuyo.empty() ? clBlack : RokuyoColor(rokuyo);
    Put(filled.holiday, d.Holiday);
    Put(filled.rokuyo, rokuyo);
    Put(filled.era, GetGengo(year));
    Put(filled.eraShort, GetGengoShort(year));
    info = filled;
    return true;
}
