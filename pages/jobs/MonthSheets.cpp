/*
 * Builds the sheets of the month-by-month jobs from a kind of sheet and a month position.
 * MonthSheet makes one sheet; EveryMonth and EveryMonthInPairs pack its results as units, and
 * MonthRun as one continuous run.
 */
#include "MonthSheets.h"

#include <string>

// N is the month's own number: the months of a year that starts after
// January are named as they are called (4 .. 12, 1 .. 3), each once.
Sheet MonthSheet(const YearCalendar& yearCalendar, const MonthSheetKind& kind, int month) {
    const std::string n = std::to_string(yearCalendar.MonthOf(month));
    // Copied so that the stored routine does not depend on `kind` staying alive. It gets the
    // position, not the number: in a year from April, the sheet named 4 draws month 0.
    const DrawMonthSheet draw = kind.draw;
    return Sheet{n + std::string(kind.subject), std::string(kind.titlePrefix) + n + "_",
                 [draw, month](const PageContext& page) { draw(page, month); }};
}

std::vector<SheetPair> EveryMonth(const YearCalendar& yearCalendar, const MonthSheetKind& kind) {
    std::vector<SheetPair> units;
    for (int month = 0; month < MonthsInYear; ++month)
        units.push_back({MonthSheet(yearCalendar, kind, month), std::nullopt});
    return units;
}

std::vector<SheetPair> EveryMonthInPairs(const YearCalendar& yearCalendar, const MonthSheetKind& first,
                                         const MonthSheetKind& second) {
    std::vector<SheetPair> units;
    for (int month = 0; month < MonthsInYear; ++month)
        units.push_back({MonthSheet(yearCalendar, first, month), MonthSheet(yearCalendar, second, month)});
    return units;
}

SheetRun MonthRun(const YearCalendar& yearCalendar, std::string_view subject, const MonthSheetKind& kind,
                  int first, int step) {
    SheetRun run{std::string(subject), {}};
    // `step` must be positive for the loop to end; first 1 and step 2 give positions 1, 3, 5, 7, 9
    // and 11.
    for (int month = first; month < MonthsInYear; month += step)
        run.sheets.push_back(MonthSheet(yearCalendar, kind, month));
    return run;
}

std::string_view OddOrEvenMonths(const YearCalendar& yearCalendar, int first) {
    // The first month speaks for the whole run, since steps of two keep the parity even from month
    // 12 on to month 2.
    return yearCalendar.MonthOf(first) % 2 == 1 ? "奇数月を" : "偶数月を";
}
