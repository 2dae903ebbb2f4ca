// The jobs of the week on two pages: the present rows of the week table,
// each week's weekday page on the side of settings.pageLR and its weekend page on the
// other side; sheet by sheet, or all weekday pages in one document and all
// weekend pages in another.
#include <string>
#include <vector>

#include "JobSteps.h"
#include "PrintJobs.h"
#include "TwoPageWeek.h"
#include "WeeklyJob.h"

namespace {

constexpr std::string_view WeekdayTitle = "予定表６平日_";
constexpr std::string_view WeekendTitle = "予定表６週末_";
constexpr std::string_view RunPaperLine = "用紙を用意して下さい (最大54ページ必要です)";

// Week row `wek` is week number wek + 1 in messages and titles.
Sheet WeekdaySheet(int wek) {
    const std::string n = std::to_string(wek + 1);
    return {n + "週 平日を", std::string(WeekdayTitle) + n + "_",
            [wek](const PageContext& page) { Canvas021a(page, wek); }};
}

Sheet WeekendSheet(int wek) {
    const std::string n = std::to_string(wek + 1);
    return {n + "週 週末を", std::string(WeekendTitle) + n + "_",
            [wek](const PageContext& page) { Canvas021b(page, wek); }};
}

}   // namespace

void Print021a(PrintContext& context) {
    std::vector<SheetPair> weeks;
    for (int wek = 0; wek < PresentWeekRows(context.calendar); ++wek)
        weeks.push_back({WeekdaySheet(wek), WeekendSheet(wek)});
    AlternatingJob(context, weeks, PairSides::StartFromPageLR);
}

// The runs end with the last present row, so neither document ends with a
// blank page.
void Print021b(PrintContext& context) {
    SheetRun weekdays{"平日を", {}};
    SheetRun weekends{"週末を", {}};
    for (int wek = 0; wek < PresentWeekRows(context.calendar); ++wek) {
        weekdays.sheets.push_back(WeekdaySheet(wek));
        weekends.sheets.push_back(WeekendSheet(wek));
    }
    ContinuousJob(context, weekdays, weekends, RunPaperLine);
}
