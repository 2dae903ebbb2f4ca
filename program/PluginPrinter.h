// Library print documents on a printer of the print jobs: the printer
// chosen in the printer dialog, or a PDF file.
#pragma once

#include <functional>
#include <memory>

#include "PluginHost.h"
#include "Printer.h"

class PluginPrinter : public PluginPrinting {
public:
    // `choose` asks where to print (the printer dialog) and gives the
    // printer of the document, or null to stop.  A printer that goes with
    // its document still open cancels it.
    using Chooser = std::function<std::unique_ptr<Printer>()>;
    explicit PluginPrinter(Chooser choose);
    ~PluginPrinter() override;

    Canvas* BeginDocument(const std::string& title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbandonDocument() noexcept override;

private:
    Chooser choose_;
    std::unique_ptr<Printer> document_;
};
