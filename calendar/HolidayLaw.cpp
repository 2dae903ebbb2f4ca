/*
 * Works out Japanese holidays from a table of law rows, each valid for a span of years.
 * HolidaysOfYear first turns the rows that name a day into day counts, then derives substitute
 * days and days between holidays from that fixed set, and returns them sorted by date.
 * SetLawHolidays does this for a calendar's year and the next one and writes the results into
 * ARDAYS, which must already hold its days from January 1 on.
 */
#include "HolidayLaw.h"

#include <map>

#include "Holidays.h"
#include "UnitCalendar.h"

namespace {

using enum LawRule;

// The Act on National Holidays and the acts that moved or added days in
// 2019, 2020 and 2021, by month.
constexpr HolidayLawRow Law[] = {
    // clang-format off
    // from   to       rule           month day  name
    {2000, OpenEnd, Date,             1,  1, "元日"},
    {2000, OpenEnd, Monday,           1,  2, "成人の日"},
    {2000, OpenEnd, Date,             2, 11, "建国記念の日"},
    {2020, OpenEnd, Date,             2, 23, "天皇誕生日"},
    {2000, OpenEnd, SpringEquinox,    3,  0, "春分の日"},
    {2000, 2006,    Date,             4, 29, "みどりの日"},
    {2007, OpenEnd, Date,             4, 29, "昭和の日"},
    {2019, 2019,    Date,             5,  1, "天皇の即位の日"},
    {2000, OpenEnd, Date,             5,  3, "憲法記念日"},
    {2007, OpenEnd, Date,             5,  4, "みどりの日"},
    {2000, OpenEnd, Date,             5,  5, "こどもの日"},
    {2000, 2002,    Date,             7, 20, "海の日"},
    {2003, 2019,    Monday,           7,  3, "海の日"},
    {2020, 2020,    Date,             7, 23, "海の日"},
    {2020, 2020,    Date,             7, 24, "スポーツの日"},
    {2021, 2021,    Date,             7, 22, "海の日"},
    {2021, 2021,    Date,             7, 23, "スポーツの日"},
    {2022, OpenEnd, Monday,           7,  3, "海の日"},
    {2021, 2021,    Date,             8,  8, "山の日"},
    {2020, 2020,    Date,             8, 10, "山の日"},
    {2016, 2019,    Date,             8, 11, "山の日"},
    {2022, OpenEnd, Date,             8, 11, "山の日"},
    {2000, 2002,    Date,             9, 15, "敬老の日"},
    {2003, OpenEnd, Monday,           9,  3, "敬老の日"},
    {2000, OpenEnd, AutumnEquinox,    9,  0, "秋分の日"},
    {2000, 2019,    Monday,          10,  2, "体育の日"},
    {2022, OpenEnd, Monday,          10,  2, "スポーツの日"},
    {2019, 2019,    Date,            10, 22, "即位礼正殿の儀の行われる日"},
    {2000, OpenEnd, Date,            11,  3, "文化の日"},
    {2000, OpenEnd, Date,            11, 23, "勤労感謝の日"},
    {2000, 2018,    Date,            12, 23, "天皇誕生日"},
    {2000, 2006,    SubstituteMonday,    0, 0, "振替休日"},
    {2007, OpenEnd, SubstituteNextFree,  0, 0, "振替休日"},
    {2000, 2006,    BetweenNotSunday,    0, 0, "国民の休日"},
    {2007, OpenEnd, Between,             0, 0, "国民の休日"},
    // clang-format on
};

// Both ends count, so a row for a single year has that year twice.
bool AppliesTo(const HolidayLawRow& row, std::int32_t year) { return row.from <= year && year <= row.to; }

// The day count a naming row gives in a year; 0 where it names no day.
int DayOf(const HolidayLawRow& row, std::int32_t year) {
    switch (row.rule) {
    case Date: return daycount::EncodeDate(year, row.month, row.day);
    case Monday: {
        const int first = daycount::EncodeDate(year, row.month, 1);
        // Days from the 1st to the first Monday: a Sunday (0) gives 8 % 7 = 1, a Monday 0, a
        // Saturday 2. January 2024 starts on a Monday, so its 2nd Monday is the 1st + 0 + 7,
        // January 8.
        const int toMonday = (8 - daycount::DayOfWeek(first)) % 7;
        return first + toMonday + 7 * (row.day - 1);
    }
    case SpringEquinox: {
        const int day = SpringEquinoxDay(year);
        return day == 0 ? 0 : daycount::EncodeDate(year, 3, day);
    }
    case AutumnEquinox: {
        const int day = AutumnEquinoxDay(year);
        return day == 0 ? 0 : daycount::EncodeDate(year, 9, day);
    }
    // Substitute and between rows need the year's named days first, so they give 0 here and stay
    // out of named.
    default: return 0;
    }
}

using Days = std::map<int, std::string_view>;   // day count -> name

// Looks for Sundays in named only, so a substitute never leads to another. May 3, 2009 was a
// Sunday with holidays on May 4 and 5, so SubstituteNextFree walks on to May 6; SubstituteMonday
// would try May 4 alone and add nothing.
void AddSubstitutes(const HolidayLawRow& row, const Days& named, Days& days) {
    for (const auto& [day, name] : named) {
        if (daycount::DayOfWeek(day) != 0) continue;
        int after = day + 1;
        if (row.rule == SubstituteNextFree)
            while (named.contains(after)) ++after;
        if (!named.contains(after)) days.emplace(after, row.name);
    }
}

// Both neighbours must be in named, so a substitute or a day added here never counts as one side.
// September 21 and 23, 2009 were holidays, which makes the 22nd one too.
void AddDaysBetween(const HolidayLawRow& row, const Days& named, Days& days) {
    for (const auto& [day, name] : named) {
        const int between = day + 1;
        if (days.contains(between) || !named.contains(between + 1)) continue;
        if (row.rule == BetweenNotSunday && daycount::DayOfWeek(between) == 0) continue;
        days.emplace(between, row.name);
    }
}

}   // namespace

std::span<const HolidayLawRow> HolidayLaw() { return Law; }

std::vector<LawHoliday> HolidaysOfYear(std::int32_t year) {
    Days named;
    // If two rows fall on one day, emplace keeps the name of the earlier row.
    for (const HolidayLawRow& row : Law)
        if (AppliesTo(row, year))
            if (const int day = DayOf(row, year); day != 0) named.emplace(day, row.name);

    // Substitutes first: before 2007 a substitute day is no day between two
    // holidays, and from 2007 it is a day off either way.
    Days days = named;
    for (const HolidayLawRow& row : Law) {
        if (!AppliesTo(row, year)) continue;
        if (row.rule == SubstituteMonday || row.rule == SubstituteNextFree) AddSubstitutes(row, named, days);
    }
    for (const HolidayLawRow& row : Law) {
        if (!AppliesTo(row, year)) continue;
        if (row.rule == BetweenNotSunday || row.rule == Between) AddDaysBetween(row, named, days);
    }

    std::vector<LawHoliday> holidays;
    for (const auto& [day, name] : days)
        if (daycount::DecodeDate(day).year == year) holidays.push_back({day, name});
    return holidays;
}

void SetLawHolidays(YearCalendar& year) {
    const int first = daycount::EncodeDate(year.ThisYear, 1, 1);
    // The next year is worked out under its own rows, for the January that ends ARDAYS. With 2024
    // the list has 397 days: January 1, 2025 is index 366 and is marked, February 11 would be 407
    // and is skipped.
    for (const std::int32_t y : {year.ThisYear, year.ThisYear + 1}) {
        for (const LawHoliday& holiday : HolidaysOfYear(y)) {
            const int i = holiday.serial - first;
            if (i < 0 || i >= static_cast<int>(year.ARDAYS.size())) continue;
            year.ARDAYS[i].IsHoliday = true;
            year.ARDAYS[i].Holiday = holiday.name;
        }
    }
}
