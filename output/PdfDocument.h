// One print document written as a PDF file, whole or not at all: the
// canvas the sheets are drawn on (PdfPages), and the file (a temporary
// beside its destination until the document ends) that takes the PDF.
#pragma once

#include <memory>

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>

#include "DrawnGlyphs.h"
#include "OutputFile.h"
#include "PdfPages.h"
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

    Canvas& PageCanvas() { return pages_->Canvas(); }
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
    DrawnGlyphs glyphs_;
    QPdfWriter device_;   // never begun: the resolution and page texts are laid out on
    std::unique_ptr<PdfCanvas::Texts> texts_;
    std::unique_ptr<PdfPages> pages_;
};

// The printable area of a printer's (or PDF writer's) page as it measures
// it: whole millimetres and device pixels at its resolution.
DeviceCaps PrintableArea(const QPagedPaintDevice& device);
