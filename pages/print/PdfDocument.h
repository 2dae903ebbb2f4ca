// One print document written as a PDF file, whole or not at all: the file
// (a temporary beside its destination until the document ends), the PDF
// writer over it, the painter and the canvas the sheets are drawn on.
#pragma once

#include <memory>

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "OutputFile.h"
#include "QtCanvas.h"

class PdfDocument {
public:
    // Begins the document in the file `path` on pages of `layout` at `dpi`
    // dots per inch.  A file that cannot be written throws FileError named
    // `shownAs`, the name the user will know the document by.
    PdfDocument(const QString& path, const QString& shownAs, const QPageLayout& layout, int dpi,
                const QString& title);
    // A document that never ended leaves no file.
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    Canvas& PageCanvas() { return *canvas_; }
    void NewPage();
    // Ends the document and gives the file its name; FileError when a write
    // failed, the old file of that name untouched.
    void End();

private:
    template <typename Step>
    void FileStep(Step step);

    QString shownAs_;
    OutputFile file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The printable area of a printer's (or PDF writer's) page as it measures
// it: whole millimetres and device pixels at its resolution.
DeviceCaps PrintableArea(const QPagedPaintDevice& device);
