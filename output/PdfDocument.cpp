/*
 * Opens the document's file at construction but writes the PDF only in End(), once the pages are
 * complete, then commits it. Texts and pages share one layout device and one record of drawn
 * glyphs.
 */
#include "PdfDocument.h"

#include <stdexcept>

// A failure of the file, named after the file the document was to become.
template <typename Step>
void PdfDocument::FileStep(Step step) {
    try {
        step(file_);
    } catch (const FileError& e) {
        FileFailure failure = e.failure;
        failure.path = shownAs_;
        throw FileError(failure);
    }
}

PdfDocument::PdfDocument(const QString& path, const QString& shownAs, const QPageLayout& layout, int dpi,
                         const QString& title)
    : shownAs_(shownAs), title_(title), file_(path), device_(QString()) {
    FileStep([](OutputFile& file) { file.Open(); });
    // Layout and resolution are set before the texts and pages are made, since PrintableArea()
    // measures the device here.
    device_.setPageLayout(layout);
    device_.setResolution(dpi);
    texts_ = std::make_unique<PdfCanvas::Texts>(device_, dpi, &glyphs_);
    pages_ = std::make_unique<PdfPages>(*texts_, layout, PrintableArea(device_));
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::NewPage() { pages_->NewPage(); }

void PdfDocument::End() {
    pages_->End();
    GlyphNames names;
    // Named only after the last page, when glyphs_ has noted every text laid out.
    pages_->NameGlyphs(glyphs_, names);
    file_.Device().write(pages_->File(title_, names));
    FileStep([](OutputFile& file) { file.Commit(); });
}

DeviceCaps PrintableArea(const QPagedPaintDevice& device) {
    return {device.widthMM(), device.heightMM(), device.width(), device.height()};
}
