/*
 * Turns a day count into its lunisolar date and rokuyo. The text rows are parsed once into a list
 * sorted by first day, and Lookup searches it for the month holding the day. The public functions
 * only reshape Lookup's answer, so all three come back empty for the same days.
 */
#include "UnitKyureki.h"

#include <algorithm>
#include <cstdio>
#include <optional>

// The order matters: GetRokuyo indexes this by (month + day) % 6.
const std::string_view Rokuyo[6] = {"大安", "赤口", "先勝", "友引", "先負", "仏滅"};

namespace {

struct OldDate {
    int year;
    int month;   // 1..12
    int day;     // 1..30
    bool leap;   // a leap month
};

int Digits(std::string_view s, std::size_t pos, std::size_t count) {
    int v = 0;
    for (std::size_t i = pos; i < pos + count; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// "yyyy/mm/01,yyyy/mm/dd" -> row.
HenkanRow ParseRow(std::string_view text) {
    return HenkanRow{Digits(text, 0, 4), Digits(text, 5, 2),
                     daycount::EncodeDate(Digits(text, 11, 4), Digits(text, 16, 2), Digits(text, 19, 2))};
}

// The month whose first day is the last one on or before the day.
std::optional<OldDate> Lookup(daycount::TDateTime day) {
    const int serial = daycount::WholeDay(day);
    const int year = daycount::DecodeDate(serial).year;
    // Without the upper bound, later days would keep counting on from the last row, past day 30.
    if (year < 2000 || year > 2099) return std::nullopt;
    const std::vector<HenkanRow>& Henkan = HenkanRows();
    const auto after = std::upper_bound(Henkan.begin(), Henkan.end(), serial,
                                        [](int s, const HenkanRow& row) { return s < row.first; });
    if (after == Henkan.begin()) return std::nullopt;
    const HenkanRow& row = *(after - 1);
    // Two neighbouring rows with the same month number, say 4 and 4, make the second one the leap
    // month.
    const bool leap = after - 1 != Henkan.begin() && (after - 2)->month == row.month;
    return OldDate{row.year, row.month, serial - row.first + 1, leap};
}

}   // namespace

const std::vector<HenkanRow>& HenkanRows() {
    // Initialisation of a local static runs once, even when threads arrive together.
    static const std::vector<HenkanRow> rows = [] {
        std::vector<HenkanRow> parsed;
        parsed.reserve(std::size(HenkanText));
        for (std::string_view text : HenkanText) parsed.push_back(ParseRow(text));
        return parsed;
    }();
    return rows;
}

std::string GetOldDate(daycount::TDateTime day) {
    const auto old = Lookup(day);
    if (!old) return {};
    char text[16];
    // The leap mark is lost here; GetLunisolarDate keeps it.
    std::snprintf(text, sizeof text, "%04d/%02d/%.2d", old->year, old->month, old->day);
    return text;
}

std::string GetRokuyo(daycount::TDateTime day) {
    const auto old = Lookup(day);
    if (!old) return {};
    // Month 1, day 1 gives 2 % 6 = 2, 先勝.
    return std::string(Rokuyo[(old->month + old->day) % 6]);
}

std::optional<LunisolarDate> GetLunisolarDate(daycount::TDateTime day) {
    const auto old = Lookup(day);
    if (!old) return std::nullopt;
    return LunisolarDate{old->year, old->month, old->day, old->leap};
}
