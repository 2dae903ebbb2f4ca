// A printer in front of another that passes on one sheet of a job and
// nothing else: the picked sheet becomes a one-page document of the printer
// behind, under the title it was printed with.  Every other sheet is drawn
// on a blank canvas, so the job runs through its sheets as it would print.
#pragma once

#include <string>

#include "BlankCanvas.h"
#include "Printer.h"

class SheetPicker : public Printer {
public:
    // `sheet` counts the sheets of the whole job from 1.
    SheetPicker(Printer& target, int sheet);

    void SetA5Portrait() override;
    void SetPaper(Paper paper) override { target_.SetPaper(paper); }
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;

    // Sheets the job has begun so far.
    int SheetsSeen() const { return current_; }

private:
    void StartSheet();
    void EndSheet();
    bool Picked() const { return current_ == sheet_; }

    Printer& target_;
    int sheet_;
    int current_ = 0;
    std::string title_;
    BlankCanvas blank_;
};
