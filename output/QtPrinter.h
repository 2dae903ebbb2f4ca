// The printer chosen in the printer dialog (or PDF files) behind the
// printer interface of the print jobs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPainter>

#include "PdfDocument.h"
#include "Printer.h"
#include "QtCanvas.h"

class QPrinter;
class DocumentFiles;

class QtPrinter : public Printer {
public:
    // With `files`, every document is written as a PDF file to the file
    // `files` gives it, the sheet the export writes (PdfPrinter: A5, no
    // margins), and each file is checked once its document ends: a write
    // that failed throws FileError and leaves no file.  Without, the
    // documents go to the printer, printing the whole page from the
    // paper's corner.
    explicit QtPrinter(QPrinter& printer, DocumentFiles* files = nullptr);
    ~QtPrinter() override;

    void SetA5Portrait() override;
    void SetPaper(Paper paper) override;
    void SetSides(Sides sides) override;
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    QPrinter& printer_;
    DocumentFiles* files_;
    Paper paper_ = Paper::A5Portrait;
    // The printer dialog's choice of sides while a two-sided document
    // overrides it, given back once the document is done.
    std::optional<int> chosenDuplex_;
    // The open document: on the printer, or in its file.
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    std::unique_ptr<PdfDocument> file_;
};
