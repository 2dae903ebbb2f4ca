// The edges of the paper a printer cannot print on, and a printer in front
// of another that tells the user before a document is sent when its drawing
// reaches into them: the cut-off part is asked about on the screen, not
// found on paper.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "Printer.h"
#include "Prompter.h"

// Millimetres from each edge of the paper that the printer cannot print.
struct PaperMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// The user chose not to print a document that the printer would cut: the
// job ends there, and nothing more of it is sent.  Not a failure.
struct PrintCancelled : std::exception {
    const char* what() const noexcept override { return "print cancelled"; }
};

// The question asked before the first cut-off document of a job.
std::string CutOffText(const std::string& title, const PaperMargins& margins);

class MarginGuard : public Printer {
public:
    // Pages are measured on the target's canvas, whose pixel (0, 0) is the
    // paper's corner and whose size is the whole sheet.
    MarginGuard(Printer& target, Prompter& prompter, PaperMargins margins);

    void SetA5Portrait() override { target_.SetA5Portrait(); }
    void SetPaper(Paper paper) override { target_.SetPaper(paper); }
    void SetSides(Sides sides) override { target_.SetSides(sides); }
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    // Asks, once for the job, when a page of the document reaches into the
    // margins; PrintCancelled when the user chooses Cancel (the document
    // is left open, so the target discards it).
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    // Measures what is drawn and passes it on to the target's canvas.
    class Extent : public Canvas {
    public:
        explicit Extent(MarginGuard& guard) : guard_(guard) {}
        void TextOut(int x, int y, std::string_view utf8) override;
        int TextWidth(std::string_view utf8) override;
        int TextHeight(std::string_view utf8) override;
        void MoveTo(int x, int y) override;
        void LineTo(int x, int y) override;
        void FillRect(const TRect& rect) override;
        TRect ClipRect() const override;
        int GetDeviceCaps(DeviceCap cap) const override;
        void ResetTools() override;

    private:
        Canvas& Target();
        void Add(int left, int top, int right, int bottom);
        MarginGuard& guard_;
        int penX_ = 0;
        int penY_ = 0;
    };

    // Whether the page drawn so far reaches into the margins.
    bool PageCut();

    Printer& target_;
    Prompter& prompter_;
    PaperMargins margins_;
    std::string title_;
    Extent extent_{*this};
    std::optional<TRect> page_;   // pixels drawn on, on the current page
    bool cut_ = false;            // a page of the current document is cut
    bool agreed_ = false;         // the user chose to print cut-off pages
};
