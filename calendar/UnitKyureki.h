// Lunisolar (旧暦) dates and rokuyo (六曜) of the days of 2000 to 2099, read
// from a fixed table of the first days of the lunisolar months.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DayCount.h"

// One row of the conversion table: a lunisolar month and its first day.
struct HenkanRow {
    std::int32_t year;    // lunisolar year
    std::int32_t month;   // 1..12; a leap month repeats the month before it
    std::int32_t first;   // day count of the month's first day
};

// The rows as text, "yyyy/mm/01,yyyy/mm/dd", in ascending order.
extern const std::string_view HenkanText[1239];
extern const std::string_view Rokuyo[6];

// The rows of HenkanText, read on first use and never changed after, so
// any thread may look a day up at any time.
const std::vector<HenkanRow>& HenkanRows();

// A lunisolar date: a leap month (閏月) repeats the number of the month
// before it.
struct LunisolarDate {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..30
    bool leap = false;
};

// "yyyy/mm/dd" lunisolar date of the day, empty outside 2000 to 2099.
std::string GetOldDate(daycount::TDateTime day);
// The same as numbers with the leap-month mark; nullopt where GetOldDate
// is empty.
std::optional<LunisolarDate> GetLunisolarDate(daycount::TDateTime day);
// One of the six rokuyo names, empty where GetOldDate is empty.
std::string GetRokuyo(daycount::TDateTime day);
