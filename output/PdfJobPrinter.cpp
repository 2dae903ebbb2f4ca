#include "PdfJobPrinter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "DocumentFiles.h"
#include "OutputFile.h"
#include "PdfDocument.h"
#include "PdfPrinter.h"



PdfJobPrinter::PdfJobPrinter(DocumentFiles& files, std::size_t writers) : files_(files), writers_(writers) {}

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
    document.pages = std::make_unique<PdfPages>(TextsOn(paper_), PdfPrinter::PageLayout(paper_), PrintableArea(device));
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
    const auto named = [&](std::size_t document, const FileError& e) {
        FileFailure failure = e.failure;
        failure.path = files_.TargetOf(document);
        return FileError(failure);
    };

    // The files are written side by side, unsynced for the caller's one
    // sync.  The first failure in the order of the documents is the one
    // reported.
    std::vector<std::exception_ptr> failures(documents_.size());
    std::atomic<std::size_t> next = 0;
    const auto writeFiles = [&] {
        for (std::size_t i = next++; i < documents_.size(); i = next++) {
            const Document& document = documents_[i];
            if (!document.ended) continue;
            try {
                WriteHeldFile(document.file, document.pages->File(QString::fromStdString(document.title), names));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // Helper threads beside this one, one a file at most: none for one
        // file (or none).  Where the system gives fewer threads than asked
        // for, this thread writes what the others leave.
        const std::size_t files = std::min(documents_.size(), std::max<std::size_t>(1, writers_));
        const std::size_t helpers = files > 1 ? files - 1 : 0;
        std::vector<std::jthread> writers;
        writers.reserve(helpers);
        for (std::size_t w = 0; w < helpers; ++w) {
            try {
                writers.emplace_back(writeFiles);
            } catch (const std::system_error&) {
                break;
            }
        }
        writeFiles();
    }
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (!failures[i]) continue;
        try {
            std::rethrow_exception(failures[i]);
        } catch (const FileError& e) {
            throw named(i, e);
        }
    }
}
