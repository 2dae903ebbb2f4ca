#include <algorithm>

#include <string>

#include "JobSteps.h"
#include "PageFrame.h"

namespace {

// The run as one document named after its first sheet, a new page between
// two sheets, and the pause after the document.
void PrintRun(PrintContext& context, const SheetRun& run, const std::string& side) {
    if (run.sheets.empty()) return;
    context.printer.SetTitle(run.sheets.front().titlePrefix + side);
    std::size_t next = 0;
    PrintDocument(context, [&](Canvas& canvas) {
        run.sheets[next].draw(SheetPage(context, canvas, side));
        return ++next < run.sheets.size();
    });
    context.pause(Sleeper);
}

void ConfirmedRun(PrintContext& context, const SheetRun& run, std::string_view paperLine,
                  const std::string& side) {
    if (ConfirmSide(context, run.subject, side, paperLine)) PrintRun(context, run, side);
}

}   // namespace

void ContinuousJob(PrintContext& context, const SheetRun& first, const SheetRun& second,
                   std::string_view paperLine) {
    const std::string& pageLR = context.settings.pageLR;
    if (context.settings.printLayout.duplex) {
        // The binder order: the runs' sheets by turns (the first half of a
        // month, then its second half; January, then February).
        const std::string side = pageLR, other = FlippedSide(pageLR);
        std::vector<SidedSheet> pages;
        for (std::size_t i = 0; i < std::max(first.sheets.size(), second.sheets.size()); ++i) {
            if (i < first.sheets.size()) pages.push_back({&first.sheets[i], side});
            if (i < second.sheets.size()) pages.push_back({&second.sheets[i], other});
        }
        return TwoSidedJob(context, pages);
    }
    SetUpPaper(context);
    ConfirmedRun(context, first, paperLine, pageLR);
    ConfirmedRun(context, second, paperLine, FlippedSide(pageLR));
}
