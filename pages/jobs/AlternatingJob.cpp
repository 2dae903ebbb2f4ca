/*
 * Prints a list of one-sheet or two-sheet units with the binder side changing from sheet to sheet.
 * One-sided, each sheet gets its own confirmation and its own document; with duplex set, the same
 * sequence of sides is worked out first and handed to TwoSidedJob as one list. Both loops follow
 * the same flipping rules, so a change to one belongs in the other too.
 */
#include <string>

#include "JobSteps.h"

namespace {

// Confirmation and, on OK, the sheet on `side`.
void ConfirmedSheet(PrintContext& context, const Sheet& sheet, const std::string& side) {
    if (ConfirmSide(context, sheet.subject, side))
        PrintSheet(context, sheet.titlePrefix + side, side, sheet.draw);
}

}   // namespace

namespace {

// The sheets in binder order with the sides the job gives them.
std::vector<SidedSheet> PagesOf(const std::vector<SheetPair>& units, PairSides pairSides,
                                const std::string& pageLR) {
    std::vector<SidedSheet> pages;
    std::string side = pageLR;
    for (const SheetPair& unit : units) {
        if (pairSides == PairSides::StartFromPageLR) side = pageLR;
        // Points into `units`, which must therefore outlive the returned pages.
        pages.push_back({&unit.first, side});
        side = FlippedSide(side);
        if (!unit.second) continue;
        pages.push_back({&*unit.second, side});
        // From "L", pairs run L, R, L, R; without this flip the second pair would start on R.
        if (pairSides == PairSides::FlipBack) side = FlippedSide(side);
    }
    return pages;
}

}   // namespace

void AlternatingJob(PrintContext& context, const std::vector<SheetPair>& units, PairSides pairSides) {
    const std::string& pageLR = context.settings.pageLR;
    if (context.settings.printLayout.duplex) return TwoSidedJob(context, PagesOf(units, pairSides, pageLR));
    SetUpPaper(context);
    // The side flips after every sheet, printed or cancelled.
    std::string side = pageLR;
    for (const SheetPair& unit : units) {
        if (pairSides == PairSides::StartFromPageLR) side = pageLR;
        ConfirmedSheet(context, unit.first, side);
        side = FlippedSide(side);
        if (!unit.second) continue;
        ConfirmedSheet(context, *unit.second, side);
        if (pairSides == PairSides::FlipBack) side = FlippedSide(side);
    }
}
