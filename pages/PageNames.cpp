/*
 * Picks names from the tables a page passes in; only an exact "J" selects Japanese.
 */
#include "PageNames.h"

#include "PrintSettings.h"

std::string_view MonthName(const PrintSettings& printSettings, const MonthNames& names, int month) {
    // The index is unchecked; callers must keep month within 0..12.
    return printSettings.monJE == "J" ? names.japanese[month] : names.english[month];
}

std::string_view WeekdayName(const PrintSettings& printSettings, const WeekdayNames& names, int column,
                             bool mondayFirst) {
    const bool japanese = printSettings.dayJE == "J";
    if (mondayFirst) return japanese ? names.japaneseMonday[column] : names.englishMonday[column];
    return japanese ? names.japanese[column] : names.english[column];
}

std::string_view WeekdayNameOf(const PrintSettings& printSettings, const WeekdayNames& names, int dow) {
    // dow counts from Sunday, so it indexes the Sunday-first table directly: 6 is Saturday.
    return WeekdayName(printSettings, names, dow, false);
}
