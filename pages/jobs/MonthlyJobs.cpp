// The jobs of the monthly schedules: a month on two sheets (first half,
// second half) and a month on one sheet, sheet by sheet with the side
// alternating, or as two continuous runs on the two sides.
#include "MonthSheets.h"
#include "MonthlySchedules.h"
#include "PrintJobs.h"

namespace {

void FirstHalf(const PageContext& page, int month) { Canvas003(page, month, 0); }
void SecondHalf(const PageContext& page, int month) { Canvas003(page, month, 16); }

constexpr MonthSheetKind WholeMonth{"月を", "予定表２_", Canvas004};

}   // namespace

void Print003a(PrintContext& context) {
    AlternatingJob(context, EveryMonthInPairs(context.calendar, {"月 上旬を", "予定表１_", FirstHalf},
                                              {"月 下旬を", "予定表１_", SecondHalf}));
}

void Print003b(PrintContext& context) {
    ContinuousJob(context, MonthRun(context.calendar, "上旬を", {"", "予定表１上_", FirstHalf}, 0, 1),
                  MonthRun(context.calendar, "下旬を", {"", "予定表１下_", SecondHalf}, 0, 1),
                  PaperLineWithPages("12"));
}

void Print004a(PrintContext& context) { AlternatingJob(context, EveryMonth(context.calendar, WholeMonth)); }

void Print004b(PrintContext& context) {
    ContinuousJob(context, MonthRun(context.calendar, OddOrEvenMonths(context.calendar, 0), WholeMonth, 0, 2),
                  MonthRun(context.calendar, OddOrEvenMonths(context.calendar, 1), WholeMonth, 1, 2),
                  PaperLineWithPages("6"));
}
