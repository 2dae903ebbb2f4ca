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

void PrintSheet(PrintContext& context, const std::string& title, const DrawSheet& draw) {
    Printer& printer = context.printer;
    printer.SetTitle(title);
    printer.BeginDoc();
    SetPrintValues(printer.PageCanvas());
    draw(printer.PageCanvas());
    printer.EndDoc();
    context.pause(Sleeper);
}

void SingleSheetJob(PrintContext& context, const Sheet& sheet) {
    SetUpPaper(context);
    if (ConfirmSide(context, sheet.subject, pageLR))
        PrintSheet(context, sheet.titlePrefix + pageLR, sheet.draw);
}

void SingleSheetJobAfterNotice(PrintContext& context, std::string_view notice, const Sheet& sheet) {
    context.prompter.Inform(std::string(notice));
    SingleSheetJob(context, sheet);
}
