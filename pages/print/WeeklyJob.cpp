#include "WeeklyJob.h"

#include <string>

#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

namespace {

std::string WeeklyPaperLine() {
    return std::string(PaperLine) + "。最大" + std::to_string(weeks - 4) + "枚必要です";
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
    if (ARDAYS.empty()) return 0;
    const int touched = ARDAYS.front().DoW + static_cast<int>(ARDAYS.size());
    return (touched + 6) / 7;
}

bool DayInThisYear(int index) {
    if (index < 0 || index >= static_cast<int>(ARDAYS.size())) return false;
    const TDateTime date = ARDAYS[static_cast<std::size_t>(index)].Day;
    return daycount::DecodeDate(daycount::WholeDay(date)).year == ThisYear;
}

void WeeklyJob(PrintContext& context, bool continuous, const DrawSheet& draw) {
    SetUpPaper(context);
    weeks = WeeksTouched();
    const std::string text =
        ConfirmationText("週次予定表を", pageLR, WeeklyPaperLine(), ContinuousPrintVerb);
    if (!context.prompter.Confirm(text)) return;
    context.printer.SetTitle("予定表週_" + pageLR);
    day = 0;
    if (continuous)
        SheetsAsOneDocument(context, draw);
    else
        SheetsAsDocuments(context, draw);
    context.pause(Sleeper);
}

int PresentWeekRows() {
    int rows = 0;
    while (rows < WeekRows && (ARWEEKS[rows][0].Index >= 0 || ARWEEKS[rows][6].Index >= 0))
        ++rows;
    return rows;
}
