#include "JobSteps.h"
#include "PageFrame.h"
#include "PrintSettings.h"

namespace {

// Confirmation and, on OK, the sheet on the side of wkPageLR; then the side
// flips whether or not the sheet was printed.
void SheetThenFlip(PrintContext& context, const Sheet& sheet) {
    if (ConfirmSide(context, sheet.subject, wkPageLR))
        PrintSheet(context, sheet.titlePrefix + wkPageLR, sheet.draw);
    wkPageLR = FlippedSide(wkPageLR);
}

}  // namespace

namespace {

// The sheets in binder order with the sides the job gives them.
std::vector<SidedSheet> PagesOf(const std::vector<SheetPair>& units, PairSides pairSides) {
    std::vector<SidedSheet> pages;
    std::string side = settings.pageLR;
    for (const SheetPair& unit : units) {
        if (pairSides == PairSides::StartFromPageLR) side = settings.pageLR;
        pages.push_back({&unit.first, side});
        side = FlippedSide(side);
        if (!unit.second) continue;
        pages.push_back({&*unit.second, side});
        if (pairSides == PairSides::FlipBack) side = FlippedSide(side);
    }
    return pages;
}

}  // namespace

void AlternatingJob(PrintContext& context, const std::vector<SheetPair>& units,
                    PairSides pairSides) {
    if (settings.printLayout.duplex) return TwoSidedJob(context, PagesOf(units, pairSides));
    SetUpPaper(context);
    wkPageLR = settings.pageLR;
    for (const SheetPair& unit : units) {
        if (pairSides == PairSides::StartFromPageLR) wkPageLR = settings.pageLR;
        SheetThenFlip(context, unit.first);
        if (!unit.second) continue;
        if (ConfirmSide(context, unit.second->subject, wkPageLR))
            PrintSheet(context, unit.second->titlePrefix + wkPageLR, unit.second->draw);
        if (pairSides == PairSides::FlipBack) wkPageLR = FlippedSide(wkPageLR);
    }
}
