#include "JobSteps.h"
#include "PageFrame.h"
#include "PrintSettings.h"

namespace {

// The run as one document named after its first sheet, a new page between
// two sheets, and the pause after the document.
void PrintRun(PrintContext& context, const SheetRun& run) {
    if (run.sheets.empty()) return;
    context.printer.SetTitle(run.sheets.front().titlePrefix + wkPageLR);
    std::size_t next = 0;
    PrintDocument(context.printer, [&](Canvas& canvas) {
        run.sheets[next].draw(canvas);
        return ++next < run.sheets.size();
    });
    context.pause(Sleeper);
}

void ConfirmedRun(PrintContext& context, const SheetRun& run, std::string_view paperLine) {
    if (ConfirmSide(context, run.subject, wkPageLR, paperLine)) PrintRun(context, run);
}

}  // namespace

void ContinuousJob(PrintContext& context, const SheetRun& first, const SheetRun& second,
                   std::string_view paperLine) {
    SetUpPaper(context);
    wkPageLR = settings.pageLR;
    ConfirmedRun(context, first, paperLine);
    wkPageLR = FlippedSide(wkPageLR);
    ConfirmedRun(context, second, paperLine);
}
