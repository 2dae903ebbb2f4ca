/*
 * Turns the Printer calls into one PdfDocument at a time: BeginDoc opens it, NewPage and
 * PageCanvas work on it and EndDoc closes it, each throwing when called out of that order.
 */
#include "PdfPrinter.h"

#include <stdexcept>

#include <QPageLayout>
#include <QPageSize>

#include "DocumentFiles.h"
#include "PdfDocument.h"

QPageLayout PdfPrinter::PageLayout(Paper paper) {
    if (paper == Paper::A4Landscape)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Millimeter);
    return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

PdfPrinter::PdfPrinter(DocumentFiles& files) : files_(files) {}

PdfPrinter::~PdfPrinter() = default;

void PdfPrinter::BeginDoc() {
    if (document_) throw std::logic_error("a print document is already open");
    // Title and paper are read here, so they must be set before BeginDoc; a later change reaches
    // the next document only.
    const QString file = files_.Next(title_);
    document_ = std::make_unique<PdfDocument>(file, files_.LatestTarget(), PageLayout(paper_), Resolution,
                                              QString::fromStdString(title_));
}

void PdfPrinter::NewPage() {
    if (!document_) throw std::runtime_error("新しいページを始められませんでした");
    document_->NewPage();
}

void PdfPrinter::EndDoc() {
    if (!document_) throw std::logic_error("no print document is open");
    // Taken out first, so that document_ is empty even if End() throws.
    const std::unique_ptr<PdfDocument> document = std::move(document_);
    document->End();
}

Canvas& PdfPrinter::PageCanvas() {
    if (!document_) throw std::logic_error("no print document is open");
    return document_->PageCanvas();
}
