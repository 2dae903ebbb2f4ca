#include "PluginPrinter.h"

#include <stdexcept>

PluginPrinter::PluginPrinter(Chooser choose) : choose_(std::move(choose)) {}

PluginPrinter::~PluginPrinter() = default;

Canvas* PluginPrinter::BeginDocument(const std::string& title) {
    if (document_.printer) throw std::logic_error("a print document is already open");
    Destination destination = choose_();
    if (!destination.printer) return nullptr;
    destination.printer->SetA5Portrait();
    destination.printer->SetTitle(title);
    destination.printer->BeginDoc();
    document_ = std::move(destination);
    return &document_.printer->PageCanvas();
}

void PluginPrinter::NewPage() {
    if (!document_.printer) throw std::logic_error("no print document is open");
    document_.printer->NewPage();
}

void PluginPrinter::EndDocument() {
    if (!document_.printer) throw std::logic_error("no print document is open");
    const Destination document = std::move(document_);
    document.printer->EndDoc();
    // A file replaces the one chosen only once it is whole.
    if (document.files) document.files->Deliver();
}

// A printer cancels a document still open when it goes, and the files it
// was writing go with it.
void PluginPrinter::AbandonDocument() noexcept {
    document_.printer.reset();
    document_.files.reset();
}
