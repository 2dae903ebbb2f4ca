// The printer a print job talks to: the paper, the name of the next
// document, documents and their pages, and the canvas of the page being
// printed.  Plain C++, so that jobs and their tests need no toolkit.
#pragma once

#include <stdexcept>
#include <string>

#include "Canvas.h"

class Printer {
public:
    virtual ~Printer() = default;

    // A5 paper, portrait.  Nothing else of the printer's set-up changes, and
    // the setting stays after the job.
    virtual void SetA5Portrait() = 0;
    // The paper of the documents begun from now on: A5 portrait (what
    // SetA5Portrait sets) or A4 landscape, which carries two A5 sheets.
    enum class Paper { A5Portrait, A4Landscape };
    virtual void SetPaper(Paper paper) {
        if (paper != Paper::A5Portrait) throw std::logic_error("this printer prints on A5 only");
        SetA5Portrait();
    }
    // How the documents begun from now on use the paper's two sides: as the
    // printer is set up (the printer dialog's choice), or both sides turned
    // about the paper's long or short edge.
    enum class Sides { AsSetUp, LongEdge, ShortEdge };
    virtual void SetSides(Sides) {}
    // The name the spooler shows for the documents begun from now on.
    virtual void SetTitle(const std::string& title) = 0;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // The canvas of the current page, valid between BeginDoc and EndDoc.  Its
    // device capabilities describe the printable area, pixel (0, 0) being
    // that area's top-left corner.
    virtual Canvas& PageCanvas() = 0;
};
