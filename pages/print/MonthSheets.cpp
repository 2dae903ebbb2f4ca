/*
 * Builds the sheets of a month kind; the month counts from 0 for drawing and from 1 in the texts,
 * so month 0 is named 1.
 */
#include "MonthSheets.h"

#include <string>

Sheet MonthSheet(const MonthSheetKind& kind, int month) {
    const std::string n = std::to_string(month + 1);
    // Copied so that the sheet's drawing holds no reference to `kind`, which may be gone when the
    // sheet is drawn.
    const DrawMonthSheet draw = kind.draw;
    return Sheet{n + std::string(kind.subject), std::string(kind.titlePrefix) + n + "_",
                 [draw, month](const PageContext& page) { draw(page, month); }};
}

std::vector<SheetPair> EveryMonth(const MonthSheetKind& kind) {
    std::vector<SheetPair> units;
    for (int month = 0; month < MonthsInYear; ++month)
        units.push_back({MonthSheet(kind, month), std::nullopt});
    return units;
}

std::vector<SheetPair> EveryMonthInPairs(const MonthSheetKind& first,
                                         const MonthSheetKind& second) {
    std::vector<SheetPair> units;
    for (int month = 0; month < MonthsInYear; ++month)
        units.push_back({MonthSheet(first, month), MonthSheet(second, month)});
    return units;
}

SheetRun MonthRun(std::string_view subject, const MonthSheetKind& kind, int first, int step) {
    SheetRun run{std::string(subject), {}};
    // First 1 and step 2 give the sheets named 2, 4 ... 12; the step must be at least 1 for the
    // loop to end.
    for (int month = first; month < MonthsInYear; month += step)
        run.sheets.push_back(MonthSheet(kind, month));
    return run;
}
