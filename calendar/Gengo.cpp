// Japanese era years.  An era is taken from the start of the Gregorian year
// in which it begins; years before Meiji have no era and give " 年" alone.
#include <string>

#include "UnitCalendar.h"

namespace {

// Latest first: the first row whose year the given year reaches decides.
// Years from 2100 on are written "未来" (future), whose era nobody knows yet.
constexpr EraName CurrentEras[] = {
    {2100, "未来", "?"}, {2019, "令和", "R"}, {1989, "平成", "H"},
    {1926, "昭和", "S"}, {1912, "大正", "T"}, {1868, "明治", "M"},
};

// As written before the name of the era from 2019 was known.
constexpr EraName Eras2018[] = {
    {2100, "未来", "?"}, {2019, "新元号", ""}, {1989, "平成", "H"},
    {1926, "昭和", "S"}, {1912, "大正", "T"},  {1868, "明治", "M"},
};

const EraName* EraOf(std::int32_t seireki, CalendarRules rules) {
    for (const EraName& era : EraTable(rules))
        if (seireki >= era.from) return &era;
    return nullptr;
}

std::string EraYear(const EraName& era, std::int32_t seireki) {
    return std::to_string(seireki - era.from + 1);
}

}   // namespace

std::span<const EraName> EraTable(CalendarRules rules) {
    if (rules == CalendarRules::Fixed2018) return Eras2018;
    return CurrentEras;
}

std::span<const EraName> EraTable() { return EraTable(calendarRules); }

std::string GetGengo(std::int32_t seireki) { return GetGengo(seireki, calendarRules); }

std::string GetGengoShort(std::int32_t seireki) { return GetGengoShort(seireki, calendarRules); }

std::string GetGengo(std::int32_t seireki, CalendarRules rules) {
    const EraName* era = EraOf(seireki, rules);
    if (!era) return " 年";
    return std::string(era->name) + " " + EraYear(*era, seireki) + " 年";
}

std::string GetGengoShort(std::int32_t seireki, CalendarRules rules) {
    const EraName* era = EraOf(seireki, rules);
    if (!era) return {};
    if (era->letter.empty()) return std::string(era->name) + " " + EraYear(*era, seireki);
    return std::string(era->letter) + EraYear(*era, seireki);
}
