// Two A5 sheets on each A4 landscape page.  A printer in front of another:
// the job prints its A5 pages as always; each document's pages are kept
// (every drawing operation with its tools, measured on the printer behind)
// and, when the document ends, drawn on A4 landscape pages in the order of
// TwoUpPages (or TwoUpTwoSidedPages for a two-sided document), each sheet
// at its A5 area: the left one at the page's left edge, the right one at
// its right edge, the 1 mm between them holding the cut line's thin marks.
// A sheet's millimetres stay its millimetres: it is drawn with the device
// capabilities of an A5 page and shifted by whole device pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PrintJobs.h"
#include "Printer.h"

class TwoUpPrinter : public Printer {
public:
    // Where the A5 areas and the cut line are on the A4 page, in mm.
    static constexpr double LeftSheetX = 0;
    static constexpr double RightSheetX = 149;
    static constexpr double CutX = 148.5;
    static constexpr double SheetWidth = 148;
    static constexpr double SheetHeight = 210;
    static constexpr double PageWidth = 297;

    explicit TwoUpPrinter(Printer& target);
    ~TwoUpPrinter() override;

    // The paper behind is A4 landscape whatever is asked.
    void SetA5Portrait() override;
    void SetPaper(Paper) override { SetA5Portrait(); }
    // A two-sided document's A5 leaves go two to an A4 leaf turned about
    // its short edge.
    void SetSides(Sides sides) override;
    void SetTitle(const std::string& title) override { target_.SetTitle(title); }
    void BeginDoc() override;
    void NewPage() override;
    // Draws the document's A4 pages and ends the document behind.
    void EndDoc() override;
    Canvas& PageCanvas() override;

    class SheetCanvas;

private:
    Printer& target_;
    Sides sides_ = Sides::AsSetUp;
    bool open_ = false;
    std::vector<std::unique_ptr<SheetCanvas>> sheets_;
};

// Runs `job` on the context's printer, through a TwoUpPrinter when the
// print layout puts two sheets on A4 (settings.printLayout.a4TwoUp).
void RunInPrintLayout(PrintJob job, PrintContext& context);
