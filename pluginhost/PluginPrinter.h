// Library print documents on a printer of the print jobs: the printer
// chosen in the printer dialog, or PDF files.
#pragma once

#include <functional>
#include <memory>

#include "DocumentFiles.h"
#include "PluginHost.h"
#include "Printer.h"

class PluginPrinter : public PluginPrinting {
public:
    // Where one document goes: the printer it is printed on and, when that
    // printer writes files, the files it goes to first, delivered once the
    // document ends.  No printer: the user declined.
    struct Destination {
        std::unique_ptr<DocumentFiles> files;
        std::unique_ptr<Printer> printer;   // goes before the files it writes
    };
    // Asks where to print (the printer dialog) for each document.
    using Chooser = std::function<Destination()>;

    explicit PluginPrinter(Chooser choose);
    ~PluginPrinter() override;

    Canvas* BeginDocument(const std::string& title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbandonDocument() noexcept override;

private:
    Chooser choose_;
    Destination document_;   // the open document's
};
