// Print documents as PDF files, without a printer or the print system:
// every document an A5 portrait file of its own, the sheet filling the
// page (no margins) at the resolution of a high-resolution printer, each
// written to the file DocumentFiles gives it, whole or not at all.
#pragma once

#include <memory>
#include <string>

#include "Printer.h"

#include <QPageLayout>

class DocumentFiles;
class PdfDocument;

class PdfPrinter : public Printer {
public:
    static constexpr int Resolution = 1200;   // dots per inch
    // A5 portrait (or the paper given), no margins.
    static QPageLayout PageLayout(Paper paper = Paper::A5Portrait);

    explicit PdfPrinter(DocumentFiles& files);
    // A document still open, cut short by an error while its sheet was
    // drawn, leaves no file.
    ~PdfPrinter() override;

    // The pages are A5 portrait whatever is asked.
    void SetA5Portrait() override { paper_ = Paper::A5Portrait; }
    void SetPaper(Paper paper) override { paper_ = paper; }
    void SetTitle(const std::string& title) override { title_ = title; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    DocumentFiles& files_;
    std::string title_;
    Paper paper_ = Paper::A5Portrait;
    std::unique_ptr<PdfDocument> document_;
};
