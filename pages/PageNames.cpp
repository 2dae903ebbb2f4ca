#include "PageNames.h"

#include "PrintSettings.h"

std::string_view MonthName(const MonthNames& names, int month) {
    return settings.monJE == "J" ? names.japanese[month] : names.english[month];
}

std::string_view WeekdayName(const WeekdayNames& names, int column, bool mondayFirst) {
    const bool japanese = settings.dayJE == "J";
    if (mondayFirst) return japanese ? names.japaneseMonday[column] : names.englishMonday[column];
    return japanese ? names.japanese[column] : names.english[column];
}

std::string_view WeekdayNameOf(const WeekdayNames& names, int dow) {
    return WeekdayName(names, dow, false);
}
