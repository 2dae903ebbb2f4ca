// The printer chosen in the printer dialog (or a PDF file) behind the
// printer interface of the print jobs.
#pragma once

#include <memory>
#include <string>

#include <QPainter>

#include "Printer.h"
#include "QtCanvas.h"

class QPrinter;
class DocumentFiles;

class QtPrinter : public Printer {
public:
    // With `files`, every document is written to the file `files` gives it.
    explicit QtPrinter(QPrinter& printer, DocumentFiles* files = nullptr);
    ~QtPrinter() override;

    void SetA5Portrait() override;
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    QPrinter& printer_;
    DocumentFiles* files_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The printable area of the printer's page as the printer measures it:
// whole millimetres and device pixels at the printer's resolution.
DeviceCaps PrintableArea(const QPrinter& printer);
