/*
 * Runs one print document at a time for a plugin: begin, pages, then end or abandon. Output to a
 * file goes through DocumentFiles and is delivered only after the document has ended.
 */
#include "PluginPrinter.h"

#include <stdexcept>

#include <QFileInfo>
#include <QPrinter>

#include "DocumentFiles.h"
#include "QtPrinter.h"

PluginPrinter::PluginPrinter(QPrinter& printer, std::function<bool()> choose)
    : printer_(printer), choose_(std::move(choose)) {}

PluginPrinter::~PluginPrinter() = default;

Canvas* PluginPrinter::BeginDocument(const std::string& title) {
    if (document_) throw std::logic_error("a print document is already open");
    if (!choose_()) return nullptr;
    // A file replaces the one chosen only once it is whole.
    files_.reset();
    // Read after choose_(), which may have changed the printer's output file.
    if (const QFileInfo chosen(printer_.outputFileName()); !chosen.filePath().isEmpty())
        files_ = std::make_unique<DocumentFiles>(chosen.absolutePath(), chosen.absoluteFilePath());
    auto document = std::make_unique<QtPrinter>(printer_, files_.get());
    document->SetA5Portrait();
    document->SetTitle(title);
    document->BeginDoc();
    // Kept only once BeginDoc has succeeded, so a failed start leaves no document open.
    document_ = std::move(document);
    return &document_->PageCanvas();
}

void PluginPrinter::NewPage() {
    if (!document_) throw std::logic_error("no print document is open");
    document_->NewPage();
}

void PluginPrinter::EndDocument() {
    if (!document_) throw std::logic_error("no print document is open");
    // Moved out first: even if EndDoc throws, a new document can begin.
    const std::unique_ptr<QtPrinter> document = std::move(document_);
    document->EndDoc();
    if (files_) files_->Deliver();
    files_.reset();
}

// QtPrinter cancels a document still open when it goes.
void PluginPrinter::AbandonDocument() noexcept {
    // The document goes first, as it was given a pointer to files_.
    document_.reset();
    files_.reset();
}
