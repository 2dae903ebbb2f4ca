// The sheets of the month-by-month jobs: each sheet is named by its month
// number N (1..12, the month's own number) in its confirmation and its title
// and drawn by a routine that takes the month position (0..11).
#pragma once

#include <string_view>
#include <vector>

#include "JobSteps.h"
#include "UnitCalendar.h"

using DrawMonthSheet = void (*)(const PageContext& page, int month);

// One kind of month sheet: confirmed as N + `subject` ("1月を"), titled
// `titlePrefix` + N + "_" + side ("予定表２_1_L").
struct MonthSheetKind {
    std::string_view subject;
    std::string_view titlePrefix;
    DrawMonthSheet draw;
};

Sheet MonthSheet(const YearCalendar& yearCalendar, const MonthSheetKind& kind, int month);

// The twelve months of the planner year, one sheet a month.
std::vector<SheetPair> EveryMonth(const YearCalendar& yearCalendar, const MonthSheetKind& kind);
// The twelve months of the planner year, two sheets a month.
std::vector<SheetPair> EveryMonthInPairs(const YearCalendar& yearCalendar, const MonthSheetKind& first,
                                         const MonthSheetKind& second);

// A run confirmed once as `subject`: the months from `first` (0..11) in
// steps of `step` while they are in the year.  OddOrEvenMonths names the
// run of every other month by its first month's number.
SheetRun MonthRun(const YearCalendar& yearCalendar, std::string_view subject, const MonthSheetKind& kind,
                  int first, int step);

// "奇数月を" when month position `first` is an odd month (January, March …),
// else "偶数月を": the runs of every other month of a year that starts with
// an even month begin with the even months.
std::string_view OddOrEvenMonths(const YearCalendar& yearCalendar, int first);
