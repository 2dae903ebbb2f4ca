// shiorigo-export days [--year Y]: the day list of a year as CSV.
#include <cstdio>

#include "ExportCommand.h"
#include "OptionParser.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

namespace {

constexpr OptionSpec DaysOptions[] = {{"--year", true}};

std::int32_t YearOption(Args args) {
    const ParsedOptions parsed = ParseOptions(args, DaysOptions);
    if (!parsed.positional.empty())
        throw UsageError("unexpected word '" + std::string(parsed.positional[0]) + "'");
    const auto year = parsed.Value("--year");
    return year ? ParseYear(*year) : DefaultYear();
}

std::string IsoDate(TDateTime day) {
    const auto d = daycount::DecodeDate(daycount::WholeDay(day));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

}  // namespace

int ExportDays(Args args, std::ostream& out) {
    ThisYear = YearOption(args);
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
