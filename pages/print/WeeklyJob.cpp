#include "WeeklyJob.h"

#include <algorithm>
#include <string>

#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

namespace {

// Sheets of a weekly run: the week of 1 January and one more for every
// later day of the year that begins a week (a Sunday, or a Monday when
// weeks start on Monday).
int SheetsOfTheYear() {
    int sheets = 0;
    for (int k = 0; DayInThisYear(k); ++k)
        if (k == 0 || calendar.ARDAYS[static_cast<std::size_t>(k)].DoW == (settings.startMonday ? 1 : 0)) ++sheets;
    return sheets;
}

// weeks - 4 is the most sheets of a run of Sunday-first weeks; a leap year
// that begins on a Sunday needs one sheet more when weeks start on Monday,
// and the confirmation never names fewer sheets than the run prints.
std::string WeeklyPaperLine() {
    const int most = std::max(weeks - 4, SheetsOfTheYear());
    return std::string(PaperLine) + "。最大" + std::to_string(most) + "枚必要です";
}

// A document per sheet; the sheet whose first day has left the year is not
// printed.
void SheetsAsDocuments(PrintContext& context, const DrawSheet& draw) {
    for (int sheet = 0; sheet < weeks && DayInThisYear(day); ++sheet) {
        PrintDocument(context.printer, [&](Canvas& canvas) {
            draw(canvas);
            return false;
        });
    }
}

// One document; after each sheet the advanced day decides whether another
// page follows.
void SheetsAsOneDocument(PrintContext& context, const DrawSheet& draw) {
    int sheet = 1;
    PrintDocument(context.printer, [&](Canvas& canvas) {
        draw(canvas);
        return DayInThisYear(day) && sheet++ < weeks;
    });
}

}  // namespace

int WeeksTouched() {
    if (calendar.ARDAYS.empty()) return 0;
    const int touched = calendar.ARDAYS.front().DoW + static_cast<int>(calendar.ARDAYS.size());
    return (touched + 6) / 7;
}

bool DayInThisYear(int index) { return calendar.InPlannerYear(index); }

void WeeklyJob(PrintContext& context, bool continuous, const DrawSheet& draw) {
    SetUpPaper(context);
    weeks = WeeksTouched();
    const std::string text =
        ConfirmationText("週次予定表を", settings.pageLR, WeeklyPaperLine(), ContinuousPrintVerb);
    if (!context.prompter.Confirm(text)) return;
    context.printer.SetTitle("予定表週_" + settings.pageLR);
    day = 0;
    if (continuous)
        SheetsAsOneDocument(context, draw);
    else
        SheetsAsDocuments(context, draw);
    context.pause(Sleeper);
}

int PresentWeekRows() {
    int rows = 0;
    while (rows < WeekRows && (calendar.ARWEEKS[rows][0].Index >= 0 || calendar.ARWEEKS[rows][6].Index >= 0))
        ++rows;
    return rows;
}
