#include "QtPrinter.h"

#include <stdexcept>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "DocumentFiles.h"
#include "PainterState.h"
#include "PdfPrinter.h"

QtPrinter::QtPrinter(QPrinter& printer, DocumentFiles* files) : printer_(printer), files_(files) {}

QtPrinter::~QtPrinter() {
    canvas_.reset();
    if (!painter_ || !painter_->isActive()) return;
    // A document still open here was cut short by an error while its sheet
    // was drawn: cancel it rather than send a half-drawn sheet.  (A file of
    // it is discarded with its PdfDocument.)
    printer_.abort();
    painter_->end();
}

void QtPrinter::SetA5Portrait() { SetPaper(Paper::A5Portrait); }

void QtPrinter::SetPaper(Paper paper) {
    paper_ = paper;
    const bool a4 = paper == Paper::A4Landscape;
    printer_.setPageSize(QPageSize(a4 ? QPageSize::A4 : QPageSize::A5));
    printer_.setPageOrientation(a4 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void QtPrinter::SetSides(Sides sides) {
    if (sides == Sides::AsSetUp) {
        if (chosenDuplex_) printer_.setDuplex(static_cast<QPrinter::DuplexMode>(*chosenDuplex_));
        chosenDuplex_.reset();
        return;
    }
    if (!chosenDuplex_) chosenDuplex_ = static_cast<int>(printer_.duplex());
    printer_.setDuplex(sides == Sides::LongEdge ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide);
}

void QtPrinter::SetTitle(const std::string& title) { printer_.setDocName(QString::fromStdString(title)); }

void QtPrinter::BeginDoc() {
    if (painter_ || file_) throw std::logic_error("a print document is already open");
    if (files_) {
        const QString file = files_->Next(printer_.docName().toStdString());
        // The file is the sheet the export writes, whatever the printer's
        // margins and resolution.
        file_ = std::make_unique<PdfDocument>(file, files_->LatestTarget(), PdfPrinter::PageLayout(paper_),
                                              PdfPrinter::Resolution, printer_.docName());
        return;
    }
    // The page frame's origin is the paper's corner, on every printer.
    printer_.setFullPage(true);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        throw std::runtime_error("印刷を開始できませんでした: " + printer_.printerName().toStdString());
    }
    StateEveryTool(*painter_);
    canvas_ = std::make_unique<QtCanvas>(*painter_, printer_.resolution(), PrintableArea(printer_));
}

void QtPrinter::NewPage() {
    if (file_) return file_->NewPage();
    if (!painter_ || !printer_.newPage()) throw std::runtime_error("新しいページを始められませんでした");
    StateEveryTool(*painter_);
}

void QtPrinter::EndDoc() {
    if (file_) {
        const std::unique_ptr<PdfDocument> file = std::move(file_);
        file->End();
        return;
    }
    if (!painter_) throw std::logic_error("no print document is open");
    canvas_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) throw std::runtime_error("印刷を終了できませんでした");
}

Canvas& QtPrinter::PageCanvas() {
    if (file_) return file_->PageCanvas();
    if (!canvas_) throw std::logic_error("no print document is open");
    return *canvas_;
}
