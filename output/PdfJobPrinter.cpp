#include "PdfJobPrinter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <QPageLayout>
#include <QPageSize>

#include "DocumentFiles.h"
#include "OutputFile.h"
#include "PainterState.h"
#include "PdfDocument.h"
#include "PdfPrinter.h"
#include "PdfSplit.h"
#include "PdfTextLayer.h"

PdfJobPrinter::PdfJobPrinter(DocumentFiles& files, std::size_t writers) : files_(files), writers_(writers) {}

PdfJobPrinter::~PdfJobPrinter() {
    canvas_.reset();
    if (painter_.isActive()) painter_.end();
}

void PdfJobPrinter::BeginDoc() {
    if (open_) throw std::logic_error("a print document is already open");
    if (finished_) throw std::logic_error("the job's files are already written");
    if (!writer_) {
        pdf_.open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(&pdf_);
        writer_->setPageLayout(PdfPrinter::PageLayout(paper_));
        writerPaper_ = paper_;
        writer_->setResolution(PdfPrinter::Resolution);
        writer_->setCreator(QString());
        if (!painter_.begin(writer_.get())) throw std::runtime_error("印刷を開始できませんでした");
    } else {
        if (paper_ != writerPaper_) {
            writer_->setPageLayout(PdfPrinter::PageLayout(paper_));
            writerPaper_ = paper_;
        }
        if (!writer_->newPage()) throw std::runtime_error("新しいページを始められませんでした");
    }
    // Every document starts on a fresh canvas, as on a printer of its own.
    StateEveryTool(painter_);
    canvas_ = std::make_unique<QtCanvas>(painter_, PdfPrinter::Resolution, PrintableArea(*writer_));
    canvas_->NoteGlyphs(&glyphs_);
    documents_.push_back({files_.Next(title_), title_, pages_, 1, false});
    ++pages_;
    open_ = true;
}

void PdfJobPrinter::NewPage() {
    if (!open_ || !writer_->newPage()) throw std::runtime_error("新しいページを始められませんでした");
    StateEveryTool(painter_);
    ++documents_.back().pages;
    ++pages_;
}

void PdfJobPrinter::EndDoc() {
    if (!open_) throw std::logic_error("no print document is open");
    documents_.back().ended = true;
    open_ = false;
}

Canvas& PdfJobPrinter::PageCanvas() {
    if (!open_) throw std::logic_error("no print document is open");
    return *canvas_;
}

void PdfJobPrinter::Finish() {
    if (finished_ || !writer_) return;
    finished_ = true;
    open_ = false;
    canvas_.reset();
    if (!painter_.end()) throw std::runtime_error("印刷を終了できませんでした");
    writer_.reset();
    pdf_.close();
    const PdfPageSource source(pdf_.data());
    const std::map<int, QByteArray> cmaps = CMapsAsDrawn(source, glyphs_);
    const auto named = [&](std::size_t document, const FileError& e) {
        FileFailure failure = e.failure;
        failure.path = files_.TargetOf(document);
        return FileError(failure);
    };

    // The files are cut out and written side by side, unsynced for the
    // caller's one sync.  The first failure in the order of the documents
    // is the one reported.
    std::vector<std::exception_ptr> failures(documents_.size());
    std::atomic<std::size_t> next = 0;
    const auto writeFiles = [&] {
        for (std::size_t i = next++; i < documents_.size(); i = next++) {
            const Document& document = documents_[i];
            if (!document.ended) continue;
            try {
                WriteHeldFile(document.file, source.Extract(document.firstPage, document.pages,
                                                            QString::fromStdString(document.title), cmaps));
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
