// shiorigo-export days [--year Y] [--calendar-rules current|2018]: the day
// list of a year as CSV, with the holidays of the rules chosen (the current
// law unless told otherwise; days reads no settings file).
#include <cstdio>
#include <vector>

#include "ExportCommand.h"
#include "SettingOptions.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

namespace {

std::int32_t YearOption(Args args) {
    std::int32_t year = DefaultYear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--year") throw UsageError("unknown option '" + std::string(args[i]) + "'");
        if (i + 1 == args.size()) throw UsageError("--year needs a year");
        year = ParseYear(args[++i]);
    }
    return year;
}

// Takes --calendar-rules out of the words; the current law without it.
CalendarRules RulesOption(std::vector<std::string_view>& words) {
    CalendarRules rules = CalendarRules::Current;
    bool seen = false;
    for (auto word = words.begin(); word != words.end();) {
        if (*word != "--calendar-rules") {
            ++word;
            continue;
        }
        if (seen) throw UsageError("--calendar-rules given twice");
        seen = true;
        if (word + 1 == words.end()) throw UsageError("--calendar-rules needs a value");
        rules = ParseCalendarRulesOption(*(word + 1));
        word = words.erase(word, word + 2);
    }
    return rules;
}

std::string IsoDate(TDateTime day) {
    const auto d = daycount::DecodeDate(daycount::WholeDay(day));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace

int ExportDays(Args args, std::ostream& out) {
    std::vector<std::string_view> words(args.begin(), args.end());
    calendarRules = RulesOption(words);
    ThisYear = YearOption(words);
    SetHenkan();
    MakeCalendar();
    out << "date,weekday,holiday,is_holiday,lunisolar,rokuyo\n";
    for (const RECDAY& r : ARDAYS) {
        out << IsoDate(r.Day) << ',' << r.DoW << ',' << r.Holiday << ','
            << (r.IsHoliday ? 1 : 0) << ',' << GetOldDate(r.Day) << ',' << GetRokuyo(r.Day)
            << '\n';
    }
    DestroyCalendar();
    ResetHenkan();
    return out ? 0 : 1;
}
