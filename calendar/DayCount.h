// Day counts: whole days since 30 December 1899 (day 0), the date form that
// every table of the calendar stores.  Civil-date arithmetic on plain
// integers, after Howard Hinnant's days_from_civil / civil_from_days.
#pragma once

#include <cmath>
#include <cstdint>

namespace daycount {

// Date with time of day as a fraction; only the whole part is used here.
using TDateTime = double;

struct CivilDate {
    int year;    // any proleptic Gregorian year
    int month;   // [1, 12]
    int day;     // [1, 31]
};

// Day 0 of the count, 1899-12-30, is this many days before 1970-01-01.
inline constexpr int kUnixEpochDay = 25569;

// Days since 1970-01-01 of a civil date.
constexpr std::int64_t DaysFromCivil(int y, int m, int d) noexcept {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);                   // [0, 399]
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;   // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;             // [0, 146096]
    return era * 146097 + doe - 719468;
}

// Civil date of a count of days since 1970-01-01.
constexpr CivilDate CivilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);                      // [0, 146096]
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;   // [0, 399]
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                 // [0, 365]
    const int mp = (5 * doy + 2) / 153;                                      // [0, 11]
    const int d = doy - (153 * mp + 2) / 5 + 1;                              // [1, 31]
    const int m = mp < 10 ? mp + 3 : mp - 9;                                 // [1, 12]
    const std::int64_t y = yoe + era * 400 + (m <= 2);
    return CivilDate{static_cast<int>(y), m, d};
}

// Day count (days since 1899-12-30) of a civil date.
constexpr int EncodeDate(int y, int m, int d) noexcept {
    return static_cast<int>(DaysFromCivil(y, m, d) + kUnixEpochDay);
}

// Whole day of a date: the integer part, toward minus infinity so that a
// time of day never moves a date before 1899 onto the next day.
inline int WholeDay(TDateTime t) noexcept { return static_cast<int>(std::floor(t)); }

constexpr CivilDate DecodeDate(int serial) noexcept {
    return CivilFromDays(static_cast<std::int64_t>(serial) - kUnixEpochDay);
}

// Weekday of a day count: 0 Sunday ... 6 Saturday.  Day 0 was a Saturday.
constexpr int DayOfWeek(int serial) noexcept {
    const int r = (serial + 6) % 7;   // [-6, 6]
    return r < 0 ? r + 7 : r;
}

}   // namespace daycount
