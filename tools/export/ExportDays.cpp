// shiorigo-export days [--year Y] [--calendar-rules current|2018]: the day
// list of a year as CSV, with the holidays of the rules chosen (the current
// law unless told otherwise; days reads no settings file).
#include <cstdio>

#include "ExportCommand.h"
#include "OptionParser.h"
#include "SettingOptions.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

namespace {

constexpr AcceptedOption DaysOptions[] = {{"--year", true}, {"--calendar-rules", true}};

std::string IsoDate(TDateTime day) {
    const auto d = daycount::DecodeDate(daycount::WholeDay(day));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}   // namespace

int ExportDays(Args args, std::ostream& out) {
    const ParsedOptions parsed = ParseOptions(args, DaysOptions);
    if (!parsed.positional.empty()) throw UsageError("unexpected word '" + Shown(parsed.positional[0]) + "'");
    const auto year = parsed.Value("--year");
    const auto rules = parsed.Value("--calendar-rules");
    calendar.ThisYear = year ? ParseYear(*year) : DefaultYear();
    calendarRules = rules ? ParseCalendarRulesOption(*rules) : CalendarRules::Current;
    MakeCalendar();
    out << "date,weekday,holiday,is_holiday,lunisolar,rokuyo\n";
    for (const RECDAY& r : calendar.ARDAYS) {
        out << IsoDate(r.Day) << ',' << r.DoW << ',' << r.Holiday << ',' << (r.IsHoliday ? 1 : 0) << ','
            << GetOldDate(r.Day) << ',' << GetRokuyo(r.Day) << '\n';
    }
    DestroyCalendar();
    FlushOutput(out, "the day list");
    return 0;
}
