// The printer chosen in the printer dialog (or PDF files) behind the
// printer interface of the print jobs.
#pragma once

#include <memory>
#include <string>

#include <QPainter>

#include "Printer.h"
#include "QtCanvas.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class DocumentFiles;
class OutputFile;

class QtPrinter : public Printer {
public:
    // With `files`, every document is written as a PDF file to the file
    // `files` gives it, set up as the printer is (paper, margins,
    // resolution, creator), and each file is checked once its document
    // ends: a write that failed throws FileError and leaves no file.
    explicit QtPrinter(QPrinter& printer, DocumentFiles* files = nullptr);
    ~QtPrinter() override;

    void SetA5Portrait() override;
    void SetTitle(const std::string& title) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    Canvas& PageCanvas() override;

private:
    // The device the open document is painted on: the printer or the PDF
    // writer of its file.
    QPagedPaintDevice& Device();
    void OpenFile();
    template <typename Step>
    void FileStep(OutputFile& file, Step step);

    QPrinter& printer_;
    DocumentFiles* files_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The printable area of a printer's (or PDF writer's) page as it measures
// it: whole millimetres and device pixels at its resolution.
DeviceCaps PrintableArea(const QPagedPaintDevice& device);
