#include "PdfDocument.h"

#include <stdexcept>

#include "PainterState.h"
#include "PdfSplit.h"
#include "PdfTextLayer.h"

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
    : shownAs_(shownAs), title_(title), file_(path) {
    FileStep([](OutputFile& file) { file.Open(); });
    pdf_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&pdf_);
    writer_->setPageLayout(layout);
    writer_->setResolution(dpi);
    writer_->setTitle(title);
    writer_->setCreator(QString());
    if (!painter_.begin(writer_.get()))
        throw std::runtime_error("印刷を開始できませんでした: " + shownAs.toStdString());
    StateEveryTool(painter_);
    canvas_ = std::make_unique<QtCanvas>(painter_, dpi, PrintableArea(*writer_));
    canvas_->NoteGlyphs(&glyphs_);
}

PdfDocument::~PdfDocument() {
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
}

void PdfDocument::NewPage() {
    if (!writer_->newPage()) throw std::runtime_error("新しいページを始められませんでした");
    StateEveryTool(painter_);
}

void PdfDocument::End() {
    canvas_.reset();
    if (!painter_.end()) throw std::runtime_error("印刷を終了できませんでした");
    writer_.reset();
    pdf_.close();
    const PdfPageSource source(pdf_.data());
    const std::map<int, QByteArray> cmaps = CMapsAsDrawn(source, glyphs_);
    const QByteArray bytes =
        cmaps.empty() ? pdf_.data() : source.Extract(0, source.PageCount(), title_, cmaps);
    file_.Device().write(bytes);
    FileStep([](OutputFile& file) { file.Commit(); });
}

DeviceCaps PrintableArea(const QPagedPaintDevice& device) {
    return {device.widthMM(), device.heightMM(), device.width(), device.height()};
}
