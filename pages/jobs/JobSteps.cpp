/*
 * Carries out the steps the print jobs share: setting the paper, asking the user, and running a
 * document page by page through a callback. PrintDocument makes the begin, new page and end calls,
 * while PrintSheet and TwoSidedJob supply only the drawing. The title is set before the document
 * begins and the pause comes after it has ended. A declined confirmation starts no document.
 */
#include "JobSteps.h"

#include <utility>

#include "PageFrame.h"
#include "SheetOrder.h"

void SetUpPaper(PrintContext& context) { context.printer.SetA5Portrait(); }

bool ConfirmSide(PrintContext& context, std::string_view subject, std::string_view side,
                 std::string_view paperLine) {
    return context.prompter.Confirm(ConfirmationText(subject, side, paperLine));
}

// Calls `drawNext` at least once, so a caller with nothing to print has to return before coming
// here.
void PrintDocument(PrintContext& context, const std::function<bool(Canvas& canvas)>& drawNext) {
    Printer& printer = context.printer;
    printer.BeginDoc();
    for (bool first = true;; first = false) {
        if (!first) printer.NewPage();
        SetDrawingTools(printer.PageCanvas(), context.settings);
        if (!drawNext(printer.PageCanvas())) break;
    }
    printer.EndDoc();
}

PageContext SheetPage(const PrintContext& context, Canvas& canvas, std::string side, int day) {
    return PageContext(canvas, std::move(side), context.settings, context.calendar, context.events, day);
}

void PrintSheet(PrintContext& context, const std::string& title, const std::string& side,
                const DrawSheet& draw) {
    context.printer.SetTitle(title);
    PrintDocument(context, [&](Canvas& canvas) {
        draw(SheetPage(context, canvas, side));
        return false;
    });
    context.pause(Sleeper);
}

void SingleSheetJob(PrintContext& context, const Sheet& sheet) {
    SetUpPaper(context);
    const std::string& side = context.settings.pageLR;
    if (ConfirmSide(context, sheet.subject, side))
        PrintSheet(context, sheet.titlePrefix + side, side, sheet.draw);
}

void SingleSheetJobAfterNotice(PrintContext& context, std::string_view notice, const Sheet& sheet) {
    context.prompter.Inform(std::string(notice));
    SingleSheetJob(context, sheet);
}

void TwoSidedJob(PrintContext& context, const std::vector<SidedSheet>& pages) {
    SetUpPaper(context);
    if (pages.empty()) return;
    std::vector<std::string> sides;
    for (const SidedSheet& page : pages) sides.push_back(page.side);
    // Sides L, R, L need two leaves: a blank front with page 0 on its back, then pages 1 and 2.
    const std::vector<Leaf> leaves = LeavesOf(sides);
    const std::string paperLine =
        std::string(PaperLine) + " (" + std::to_string(leaves.size()) + "枚必要です)";
    if (!context.prompter.Confirm(
            ConfirmationText("", context.settings.pageLR, paperLine, TwoSidedPrintVerb)))
        return;
    const std::vector<int> order = TwoSidedPages(leaves);
    context.printer.SetSides(Printer::Sides::LongEdge);
    // An entry of `order` is an index into `pages`, or negative for a blank side. When the first
    // front is blank, the title comes from the back of that leaf, order[1].
    const SidedSheet& first = pages[static_cast<std::size_t>(order.front() >= 0 ? order.front() : order[1])];
    context.printer.SetTitle(first.sheet->titlePrefix + first.side);
    std::size_t next = 0;
    PrintDocument(context, [&](Canvas& canvas) {
        const int page = order[next];
        // A blank side still takes up a page of the document; skipping it would move every later
        // front onto a back.
        if (page >= 0) {
            const SidedSheet& sheet = pages[static_cast<std::size_t>(page)];
            sheet.sheet->draw(SheetPage(context, canvas, sheet.side));
        }
        return ++next < order.size();
    });
    context.printer.SetSides(Printer::Sides::AsSetUp);
    context.pause(Sleeper);
}
