#include "WeeklyJob.h"

#include <algorithm>
#include <string>

#include "PageFrame.h"

namespace {

// weeks - 4 is the most sheets of a run of Sunday-first weeks; a leap year
// that begins on a Sunday needs one sheet more when weeks start on Monday,
// and the confirmation never names fewer sheets than the run prints.
std::string WeeklyPaperLine(const PrintContext& context, int weeks) {
    const int sheets =
        static_cast<int>(WeeklySheetFirstDays(context.calendar, context.settings.startMonday).size());
    const int most = std::max(weeks - 4, sheets);
    return std::string(PaperLine) + "。最大" + std::to_string(most) + "枚必要です";
}

// The run of sheets: at most `weeks`, each from the day where the one
// before it stopped; the sheet whose first day has left the year is not
// printed.  A document per sheet, or one document for them all.
void WeeklySheets(PrintContext& context, bool continuous, DrawWeekSheet draw, int weeks) {
    const std::string& side = context.settings.pageLR;
    int day = 0;
    const auto drawSheet = [&](Canvas& canvas) { day = draw(SheetPage(context, canvas, side, day)); };
    if (continuous) {
        int sheet = 1;
        PrintDocument(context, [&](Canvas& canvas) {
            drawSheet(canvas);
            return DayInThisYear(context.calendar, day) && sheet++ < weeks;
        });
        return;
    }
    for (int sheet = 0; sheet < weeks && DayInThisYear(context.calendar, day); ++sheet) {
        PrintDocument(context, [&](Canvas& canvas) {
            drawSheet(canvas);
            return false;
        });
    }
}

}   // namespace

int WeeksTouched(const YearCalendar& yearCalendar) {
    if (yearCalendar.ARDAYS.empty()) return 0;
    const int touched = yearCalendar.ARDAYS.front().DoW + static_cast<int>(yearCalendar.ARDAYS.size());
    return (touched + 6) / 7;
}

bool DayInThisYear(const YearCalendar& yearCalendar, int index) { return yearCalendar.InPlannerYear(index); }

void WeeklyJob(PrintContext& context, bool continuous, DrawWeekSheet draw) {
    SetUpPaper(context);
    const int weeks = WeeksTouched(context.calendar);
    const std::string text = ConfirmationText("週次予定表を", context.settings.pageLR,
                                              WeeklyPaperLine(context, weeks), ContinuousPrintVerb);
    if (!context.prompter.Confirm(text)) return;
    context.printer.SetTitle("予定表週_" + context.settings.pageLR);
    WeeklySheets(context, continuous, draw, weeks);
    context.pause(Sleeper);
}

int PresentWeekRows(const YearCalendar& yearCalendar) {
    int rows = 0;
    while (rows < WeekRows &&
           (yearCalendar.ARWEEKS[rows][0].Index >= 0 || yearCalendar.ARWEEKS[rows][6].Index >= 0))
        ++rows;
    return rows;
}
