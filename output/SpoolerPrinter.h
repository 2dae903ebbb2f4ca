// Printing through a print system that takes PDF documents: every document
// is drawn as the export draws it (PdfPrinter: A5 portrait, the sheet
// filling the page, no margins) and handed to the print system once it
// ends, so what the printer receives is the exported document.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QTemporaryDir>

#include "PrintJobs.h"
#include "Printer.h"

class PdfDocument;
class Prompter;
class Spooler;

class SpoolerPrinter : public Printer {
public:
    explicit SpoolerPrinter(Spooler& spooler);
    // A document still open, cut short by an error, is never sent.
    ~SpoolerPrinter() override;

    // The pages are A5 portrait whatever is asked.
    void SetA5Portrait() override { paper_ = Paper::A5Portrait; }
    void SetPaper(Paper paper) override { paper_ = paper; }
    void SetSides(Sides sides) override { sides_ = sides; }
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override;
    void NewPage() override;
    // Ends the document and sends it: PrintRefused when the print system
    // does not take it.
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    Spooler& spooler_;
    std::string title_;
    Paper paper_ = Paper::A5Portrait;
    Sides sides_ = Sides::AsSetUp;
    QTemporaryDir folder_;
    int documents_ = 0;
    std::unique_ptr<PdfDocument> document_;
};

// Runs `job` through the print system: each document drawn as the export
// draws it, checked against the printer's margins (the user is asked
// before a document that would be cut is sent; Cancel ends the job there)
// and sent as it ends.  A refused document throws PrintRefused and nothing
// more of the job is sent.
void RunSpoolJob(PrintJob job, Spooler& spooler, Prompter& prompter, const std::function<void(int)>& pause);
