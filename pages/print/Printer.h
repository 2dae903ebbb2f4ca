// The printer a print job talks to: the paper, the name of the next
// document, documents and their pages, and the canvas of the page being
// printed.  Plain C++, so that jobs and their tests need no toolkit.
#pragma once

#include <string>

#include "Canvas.h"

class Printer {
public:
    virtual ~Printer() = default;

    // A5 paper, portrait.  Nothing else of the printer's set-up changes, and
    // the setting stays after the job.
    virtual void SetA5Portrait() = 0;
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
