// The jobs of the block schedules: the block month on one sheet or on two
// facing sheets, sheet by sheet with the side alternating or as two
// continuous runs on the two sides, and the two half-years.
#include "BlockSchedules.h"
#include "MonthSheets.h"
#include "PrintJobs.h"

namespace {

constexpr MonthSheetKind BlockMonth{"月を", "予定表３_", Canvas012};
constexpr MonthSheetKind FirstFacing{"月左を", "予定表５左_", Canvas018a};
constexpr MonthSheetKind SecondFacing{"月右を", "予定表５右_", Canvas018b};

}   // namespace

void Print012a(PrintContext& context) { AlternatingJob(context, EveryMonth(context.calendar, BlockMonth)); }

void Print012b(PrintContext& context) {
    ContinuousJob(context, MonthRun(context.calendar, OddOrEvenMonths(context.calendar, 0), BlockMonth, 0, 2),
                  MonthRun(context.calendar, OddOrEvenMonths(context.calendar, 1), BlockMonth, 1, 2),
                  PaperLineWithPages("6"));
}

void Print013(PrintContext& context) {
    // One unit: the first six months of the planner year on the side of
    // settings.pageLR, the last six on the other, and the side not flipped
    // back after it.
    const Sheet firstHalf{"上旬を", "予定表４_上旬_", [](const PageContext& page) { Canvas013(page, 0); }};
    const Sheet secondHalf{"下旬を", "予定表４_下旬_", [](const PageContext& page) { Canvas013(page, 6); }};
    const SheetPair halves{firstHalf, secondHalf};
    AlternatingJob(context, {halves}, PairSides::StartFromPageLR);
}

void Print018a(PrintContext& context) {
    AlternatingJob(context, EveryMonthInPairs(context.calendar, FirstFacing, SecondFacing));
}

void Print018b(PrintContext& context) {
    ContinuousJob(context, MonthRun(context.calendar, "予定表 ブロック左を", FirstFacing, 0, 1),
                  MonthRun(context.calendar, "予定表 ブロック右を", SecondFacing, 0, 1),
                  PaperLineWithPages("12"));
}
