/*
 * Prints documents through a QPainter, either on the printer itself or on a PDF writer made anew
 * for each document. The members form a chain: the canvas draws with the painter, the painter on
 * the device, and the PDF writer into the output file. They are therefore built in the order file,
 * writer, painter, canvas and taken down in reverse. An existing painter_ is what marks a document
 * as open.
 */
#include "QtPrinter.h"

#include <stdexcept>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include "DocumentFiles.h"
#include "OutputFile.h"

QtPrinter::QtPrinter(QPrinter& printer, DocumentFiles* files)
    : printer_(printer), files_(files) {}

QtPrinter::~QtPrinter() {
    // The canvas holds a reference to the painter, so it goes first.
    canvas_.reset();
    if (!painter_ || !painter_->isActive()) return;
    // A document still open here was cut short by an error while its sheet
    // was drawn: cancel it rather than send a half-drawn sheet.  A file of
    // it is discarded with its OutputFile.
    if (!pdf_) printer_.abort();
    painter_->end();
}

void QtPrinter::SetA5Portrait() {
    printer_.setPageSize(QPageSize(QPageSize::A5));
    printer_.setPageOrientation(QPageLayout::Portrait);
}

void QtPrinter::SetTitle(const std::string& title) {
    // OpenFile reads this name for both the file name and the PDF title, so it must be set before
    // BeginDoc.
    printer_.setDocName(QString::fromStdString(title));
}

// A failure of the file a document is written to, named after the file
// the document was to become.
template <typename Step>
void QtPrinter::FileStep(OutputFile& file, Step step) {
    try {
        step(file);
    } catch (const FileError& e) {
        // The caught failure names the file being written; a copy gets the final target's path,
        // which means something to the user.
        FileFailure failure = e.failure;
        failure.path = files_->LatestTarget();
        throw FileError(failure);
    }
}

void QtPrinter::OpenFile() {
    file_ = std::make_unique<OutputFile>(files_->Next(printer_.docName().toStdString()));
    FileStep(*file_, [](OutputFile& file) { file.Open(); });
    pdf_ = std::make_unique<QPdfWriter>(&file_->Device());
    // A new writer knows nothing of the printer's set-up, so layout, resolution and creator are
    // copied for every document.
    pdf_->setPageLayout(printer_.pageLayout());
    pdf_->setResolution(printer_.resolution());
    pdf_->setTitle(printer_.docName());
    pdf_->setCreator(printer_.creator());
}

QPagedPaintDevice& QtPrinter::Device() {
    if (pdf_) return *pdf_;
    return printer_;
}

void QtPrinter::BeginDoc() {
    if (painter_) throw std::logic_error("a print document is already open");
    if (files_) OpenFile();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&Device())) {
        // Undone from painter to file, so that a later BeginDoc does not find a document open.
        painter_.reset();
        pdf_.reset();
        file_.reset();
        throw std::runtime_error("印刷を開始できませんでした: " +
                                 printer_.printerName().toStdString());
    }
    const int dpi = pdf_ ? pdf_->resolution() : printer_.resolution();
    canvas_ = std::make_unique<QtCanvas>(*painter_, dpi, PrintableArea(Device()));
}

void QtPrinter::NewPage() {
    // With no document open this throws the same error as a device that refuses the page.
    if (!painter_ || !Device().newPage())
        throw std::runtime_error("新しいページを始められませんでした");
}

void QtPrinter::EndDoc() {
    if (!painter_) throw std::logic_error("no print document is open");
    canvas_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    pdf_.reset();
    // Moved to a local so that the member is empty on every way out; if the painter failed to end,
    // the file is destroyed uncommitted. The writer is already gone by now, so nothing more is
    // written after Commit.
    const std::unique_ptr<OutputFile> file = std::move(file_);
    if (!ended) throw std::runtime_error("印刷を終了できませんでした");
    if (file) FileStep(*file, [](OutputFile& f) { f.Commit(); });
}

Canvas& QtPrinter::PageCanvas() {
    if (!canvas_) throw std::logic_error("no print document is open");
    return *canvas_;
}

DeviceCaps PrintableArea(const QPagedPaintDevice& device) {
    return {device.widthMM(), device.heightMM(), device.width(), device.height()};
}
