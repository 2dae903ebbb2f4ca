#include "PluginPrinter.h"

#include <stdexcept>

PluginPrinter::PluginPrinter(Chooser choose) : choose_(std::move(choose)) {}

PluginPrinter::~PluginPrinter() = default;

Canvas* PluginPrinter::BeginDocument(const std::string& title) {
    if (document_) throw std::logic_error("a print document is already open");
    std::unique_ptr<Printer> document = choose_();
    if (!document) return nullptr;
    document->SetA5Portrait();
    document->SetTitle(title);
    document->BeginDoc();
    document_ = std::move(document);
    return &document_->PageCanvas();
}

void PluginPrinter::NewPage() {
    if (!document_) throw std::logic_error("no print document is open");
    document_->NewPage();
}

void PluginPrinter::EndDocument() {
    if (!document_) throw std::logic_error("no print document is open");
    const std::unique_ptr<Printer> document = std::move(document_);
    document->EndDoc();
}

// The printer cancels a document still open when it goes.
void PluginPrinter::AbandonDocument() noexcept { document_.reset(); }
