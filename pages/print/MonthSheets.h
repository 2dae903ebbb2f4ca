// The sheets of the month-by-month jobs: each sheet is named by its month
// number N (1..12) in its confirmation and its title and drawn by a routine
// that takes the month (0..11).
#pragma once

#include <string_view>
#include <vector>

#include "JobSteps.h"

using DrawMonthSheet = void (*)(const PageContext& page, int month);

// One kind of month sheet: confirmed as N + `subject` ("1月を"), titled
// `titlePrefix` + N + "_" + side ("予定表２_1_L").
struct MonthSheetKind {
    std::string_view subject;
    std::string_view titlePrefix;
    DrawMonthSheet draw;
};

inline constexpr int MonthsInYear = 12;

Sheet MonthSheet(const MonthSheetKind& kind, int month);

// January to December, one sheet a month.
std::vector<SheetPair> EveryMonth(const MonthSheetKind& kind);
// January to December, two sheets a month.
std::vector<SheetPair> EveryMonthInPairs(const MonthSheetKind& first, const MonthSheetKind& second);

// A run confirmed once as `subject`: the months from `first` (0..11) in
// steps of `step` while they are in the year.
SheetRun MonthRun(std::string_view subject, const MonthSheetKind& kind, int first, int step);
