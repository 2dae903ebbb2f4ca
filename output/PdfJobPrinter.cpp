#include "PdfJobPrinter.h"

#include <stdexcept>

#include "DocumentFiles.h"
#include "OutputFile.h"
#include "PdfDocument.h"
#include "PdfPrinter.h"

PdfJobPrinter::PdfJobPrinter(DocumentFiles& files) : files_(files) {}

PdfJobPrinter::~PdfJobPrinter() = default;

QPdfWriter& PdfJobPrinter::Device(Paper paper) {
    std::unique_ptr<QPdfWriter>& device = devices_[paper];
    if (!device) {
        device = std::make_unique<QPdfWriter>(QString());
        device->setPageLayout(PdfPrinter::PageLayout(paper));
        device->setResolution(PdfPrinter::Resolution);
    }
    return *device;
}

PdfCanvas::Texts& PdfJobPrinter::TextsOn(Paper paper) {
    std::unique_ptr<PdfCanvas::Texts>& texts = texts_[paper];
    if (!texts) texts = std::make_unique<PdfCanvas::Texts>(Device(paper), PdfPrinter::Resolution, &glyphs_);
    return *texts;
}

void PdfJobPrinter::BeginDoc() {
    if (open_) throw std::logic_error("a print document is already open");
    if (finished_) throw std::logic_error("the job's files are already written");
    // Every document starts on a fresh canvas, as on a printer of its own.
    QPdfWriter& device = Device(paper_);
    Document document{files_.Next(title_), title_, nullptr, false};
    document.pages =
        std::make_unique<PdfPages>(TextsOn(paper_), PdfPrinter::PageLayout(paper_), PrintableArea(device));
    documents_.push_back(std::move(document));
    open_ = true;
}

void PdfJobPrinter::NewPage() {
    if (!open_) throw std::runtime_error("新しいページを始められませんでした");
    documents_.back().pages->NewPage();
}

void PdfJobPrinter::EndDoc() {
    if (!open_) throw std::logic_error("no print document is open");
    Document& document = documents_.back();
    document.pages->End();
    document.ended = true;
    open_ = false;
}

Canvas& PdfJobPrinter::PageCanvas() {
    if (!open_) throw std::logic_error("no print document is open");
    return documents_.back().pages->Canvas();
}

void PdfJobPrinter::Finish() {
    if (finished_ || documents_.empty()) return;
    finished_ = true;
    open_ = false;

    // The characters drawn with each glyph, for the text layer: the lowest
    // character drawn that the font gives the glyph.
    GlyphNames names;
    for (const Document& document : documents_) document.pages->NameGlyphs(glyphs_, names);
    TextMaps textMaps;
    // The files are written unsynced, for the caller's one sync; the
    // first that fails ends the job, named after its document.
    for (std::size_t i = 0; i < documents_.size(); ++i) {
        const Document& document = documents_[i];
        if (!document.ended) continue;
        try {
            WriteHeldFile(document.file,
                          document.pages->File(QString::fromStdString(document.title), names, &textMaps));
        } catch (const FileError& e) {
            FileFailure failure = e.failure;
            failure.path = files_.TargetOf(i);
            throw FileError(failure);
        }
    }
}
