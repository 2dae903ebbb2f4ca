// One print document written as a PDF file, whole or not at all: the PDF
// writer, the painter and the canvas the sheets are drawn on, and the file
// (a temporary beside its destination until the document ends) that takes
// the PDF once its text layer names the characters drawn (PdfTextLayer.h).
#pragma once

#include <memory>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "DrawnGlyphs.h"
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
    QString title_;
    OutputFile file_;
    QBuffer pdf_;
    DrawnGlyphs glyphs_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The printable area of a printer's (or PDF writer's) page as it measures
// it: whole millimetres and device pixels at its resolution.
DeviceCaps PrintableArea(const QPagedPaintDevice& device);
