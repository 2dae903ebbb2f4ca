/*
 * The common steps of the print jobs: a single-sheet job sets the paper, asks for confirmation and
 * prints only on OK. PrintDocument() holds the page loop, and PrintSheet() runs it for one page
 * and then pauses.
 */
#include "JobSteps.h"

#include "PageFrame.h"
#include "PrintSettings.h"

void SetUpPaper(PrintContext& context) {
    context.printer.SetA5Portrait();
}

bool ConfirmSide(PrintContext& context, std::string_view subject, std::string_view side,
                 std::string_view paperLine) {
    return context.prompter.Confirm(ConfirmationText(subject, side, paperLine));
}

// drawNext returns whether another sheet follows, so it must have at least one to draw; NewPage()
// comes between sheets and never after the last.
void PrintDocument(Printer& printer, const std::function<bool(Canvas& canvas)>& drawNext) {
    printer.BeginDoc();
    for (bool first = true;; first = false) {
        if (!first) printer.NewPage();
        // Repeated for each page, before anything is drawn on it.
        SetPrintValues(printer.PageCanvas());
        if (!drawNext(printer.PageCanvas())) break;
    }
    printer.EndDoc();
}

void PrintSheet(PrintContext& context, const std::string& title, const DrawSheet& draw) {
    context.printer.SetTitle(title);
    PrintDocument(context.printer, [&](Canvas& canvas) {
        draw(canvas);
        return false;
    });
    context.pause(Sleeper);
}

void SingleSheetJob(PrintContext& context, const Sheet& sheet) {
    SetUpPaper(context);
    if (ConfirmSide(context, sheet.subject, settings.pageLR))
        PrintSheet(context, sheet.titlePrefix + settings.pageLR, sheet.draw);
}

void SingleSheetJobAfterNotice(PrintContext& context, std::string_view notice, const Sheet& sheet) {
    context.prompter.Inform(std::string(notice));
    SingleSheetJob(context, sheet);
}
