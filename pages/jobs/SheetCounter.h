// A printer in front of another that passes everything on and counts the
// sheets the job printed: every begun document and every new page.
#pragma once

#include "Printer.h"

class SheetCounter : public Printer {
public:
    explicit SheetCounter(Printer& target) : target_(target) {}

    void SetA5Portrait() override { target_.SetA5Portrait(); }
    void SetPaper(Paper paper) override { target_.SetPaper(paper); }
    void SetSides(Sides sides) override { target_.SetSides(sides); }
    void SetTitle(const std::string& title) override { target_.SetTitle(title); }
    void BeginDoc() override {
        target_.BeginDoc();
        ++sheets_;
    }
    void NewPage() override {
        target_.NewPage();
        ++sheets_;
    }
    void EndDoc() override { target_.EndDoc(); }
    Canvas& PageCanvas() override { return target_.PageCanvas(); }

    int Sheets() const { return sheets_; }

private:
    Printer& target_;
    int sheets_ = 0;
};
