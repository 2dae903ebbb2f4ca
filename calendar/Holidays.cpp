/*
 * Holds the equinox tables, which HolidayLaw.cpp uses too, and marks holidays in ARDAYS under one
 * fixed set of rules. Fixed dates get their names from CheckStaticHoliday while the day list is
 * filled; the Monday and equinox setters then add theirs by day count. SetSubstituteHolidays must
 * follow once those names are in, as it derives IsHoliday from them, and SetCitizensHolidays comes
 * last because it reads those flags.
 */
#include "Holidays.h"

#include <algorithm>

namespace {

struct FixedHoliday {
    int month;
    int day;
    std::string_view name;
};

constexpr FixedHoliday FixedHolidays[] = {
    // clang-format off
    {1, 1, "元日"},        {2, 11, "建国記念の日"}, {4, 29, "昭和の日"},
    {5, 3, "憲法記念日"},  {5, 4, "みどりの日"},    {5, 5, "こどもの日"},
    {8, 11, "山の日"},     {11, 3, "文化の日"},     {11, 23, "勤労感謝の日"},
    // clang-format on
    {12, 23, "天皇誕生日"},
};

struct MondayHoliday {
    int yearsAfter;   // 0 the calendar's year, 1 the following year
    int month;
    int daysAfterFirst;   // days added to the month's first Monday
    std::string_view name;
};

// An offset of 7 gives the second Monday, 14 the third. The last row serves the January at the end
// of ARDAYS; the next year's other Monday holidays lie beyond it.
constexpr MondayHoliday MondayHolidays[] = {
    {0, 1, 7, "成人の日"},  {0, 7, 14, "海の日"},  {0, 9, 14, "敬老の日"},
    {0, 10, 7, "体育の日"}, {1, 1, 7, "成人の日"},
};

// Sets the holiday on a date of ARDAYS; dates outside the list are ignored.
void Mark(YearCalendar& year, int serial, std::string_view name) {
    // The difference is an index only while ARDAYS starts on January 1 of ThisYear.
    const int i = serial - daycount::EncodeDate(year.ThisYear, 1, 1);
    if (i < 0 || i >= static_cast<int>(year.ARDAYS.size())) return;
    year.ARDAYS[i].IsHoliday = true;
    year.ARDAYS[i].Holiday = name;
}

// Binary search: the year tables must stay in ascending order, or listed years may be missed.
template <std::size_t N>
bool Lists(const std::array<std::int32_t, N>& years, std::int32_t year) {
    return std::binary_search(years.begin(), years.end(), year);
}

}   // namespace

// The three spring tables share no year and together list 2000 to 2099 once each: 2 + 20 + 78 =
// 100. The two autumn tables split the same years, 42 + 58. A year moved to another table changes
// both sizes, here and in the header.
const std::array<std::int32_t, 2> Spring0319 = {2092, 2096};
const std::array<std::int32_t, 20> Spring0321 = {2002, 2003, 2006, 2007, 2010, 2011, 2014, 2015, 2018, 2019,
                                                 2022, 2023, 2027, 2031, 2035, 2039, 2043, 2047, 2051, 2055};
const std::array<std::int32_t, 78> Spring0320 = {
    2000, 2001, 2004, 2005, 2008, 2009, 2012, 2013, 2016, 2017, 2020, 2021, 2024, 2025, 2026, 2028,
    2029, 2030, 2032, 2033, 2034, 2036, 2037, 2038, 2040, 2041, 2042, 2044, 2045, 2046, 2048, 2049,
    2050, 2052, 2053, 2054, 2056, 2057, 2058, 2059, 2060, 2061, 2062, 2063, 2064, 2065, 2066, 2067,
    2068, 2069, 2070, 2071, 2072, 2073, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, 2082, 2083,
    2084, 2085, 2086, 2087, 2088, 2089, 2090, 2091, 2093, 2094, 2095, 2097, 2098, 2099};
const std::array<std::int32_t, 42> Autumn0922 = {
    2012, 2016, 2020, 2024, 2028, 2032, 2036, 2040, 2044, 2045, 2048, 2049, 2052, 2053,
    2056, 2057, 2060, 2061, 2064, 2065, 2068, 2069, 2072, 2073, 2076, 2077, 2078, 2080,
    2081, 2082, 2084, 2085, 2086, 2088, 2089, 2090, 2092, 2093, 2094, 2096, 2097, 2098};
const std::array<std::int32_t, 58> Autumn0923 = {
    2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2013, 2014, 2015,
    2017, 2018, 2019, 2021, 2022, 2023, 2025, 2026, 2027, 2029, 2030, 2031, 2033, 2034, 2035,
    2037, 2038, 2039, 2041, 2042, 2043, 2046, 2047, 2050, 2051, 2054, 2055, 2058, 2059, 2062,
    2063, 2066, 2067, 2070, 2071, 2074, 2075, 2079, 2083, 2087, 2091, 2095, 2099};

std::string_view CheckStaticHoliday(TDateTime day) {
    // The year plays no part, so January 1 of the following year gets its name as well.
    const auto date = daycount::DecodeDate(daycount::WholeDay(day));
    for (const auto& h : FixedHolidays)
        if (h.month == date.month && h.day == date.day) return h.name;
    return {};
}

void SetVariableHoliday(YearCalendar& year) {
    for (const auto& h : MondayHolidays) {
        int d = daycount::EncodeDate(year.ThisYear + h.yearsAfter, h.month, 1);
        // At most six steps reach the first Monday. July 1, 2018 is a Sunday, so d moves to July
        // 2, and 14 more days give July 16.
        for (int step = 0; step < 7 && daycount::DayOfWeek(d) != 1; ++step) ++d;
        Mark(year, d + h.daysAfterFirst, h.name);
    }
}

int SpringEquinoxDay(std::int32_t year) {
    return Lists(Spring0319, year) ? 19 : Lists(Spring0320, year) ? 20 : Lists(Spring0321, year) ? 21 : 0;
}

int AutumnEquinoxDay(std::int32_t year) {
    return Lists(Autumn0922, year) ? 22 : Lists(Autumn0923, year) ? 23 : 0;
}

void SetSpringEquinoxHoliday(YearCalendar& year) {
    const int day = SpringEquinoxDay(year.ThisYear);
    if (day != 0) Mark(year, daycount::EncodeDate(year.ThisYear, 3, day), "春分の日");
}

void SetAutumnEquinoxHoliday(YearCalendar& year) {
    const int day = AutumnEquinoxDay(year.ThisYear);
    if (day != 0) Mark(year, daycount::EncodeDate(year.ThisYear, 9, day), "秋分の日");
}

void SetSubstituteHolidays(YearCalendar& year) {
    std::vector<RECDAY>& days = year.ARDAYS;
    const int n = static_cast<int>(days.size());
    for (int i = 0; i < n; ++i) {
        RECDAY& d = days[i];
        // Fixed dates arrive with a name but no flag. A substitute named further down gets its
        // flag when the loop reaches it.
        d.IsHoliday = !d.Holiday.empty();
        if (!d.IsHoliday || d.DoW != 0) continue;
        // Takes the first unnamed day before the next Sunday: May 3, 2020 is a Sunday and May 4
        // and 5 are taken, so May 6 becomes the substitute.
        for (int j = i + 1; j <= i + 6 && j < n; ++j) {
            if (days[j].Holiday.empty() && days[j].DoW != 0) {
                days[j].Holiday = SubstituteHolidayName;
                break;
            }
        }
    }
}

void SetCitizensHolidays(YearCalendar& year) {
    std::vector<RECDAY>& days = year.ARDAYS;
    const int n = static_cast<int>(days.size());
    // The bounds keep both neighbours inside the list. A day marked here starts no chain, since
    // the day after it is already a holiday. September 21 and 23, 2015 make the 22nd one.
    for (int i = 1; i <= n - 2; ++i) {
        const RECDAY& before = days[i - 1];
        if (!days[i].IsHoliday && before.IsHoliday && before.Holiday != SubstituteHolidayName &&
            days[i + 1].IsHoliday) {
            days[i].Holiday = CitizensHolidayName;
            days[i].IsHoliday = true;
        }
    }
}
