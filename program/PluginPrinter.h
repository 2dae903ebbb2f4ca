// Library print documents on a QPrinter: the printer chosen in the printer
// dialog, or a PDF file.
#pragma once

#include <functional>
#include <memory>

#include "PluginHost.h"

class DocumentFiles;
class QPrinter;
class QtPrinter;

class PluginPrinter : public PluginPrinting {
public:
    // `choose` asks where to print (the printer dialog) and says whether
    // to go on.
    PluginPrinter(QPrinter& printer, std::function<bool()> choose);
    ~PluginPrinter() override;

    Canvas* BeginDocument(const std::string& title) override;
    void NewPage() override;
    void EndDocument() override;
    void AbandonDocument() noexcept override;

private:
    QPrinter& printer_;
    std::function<bool()> choose_;
    // When the printer writes a file: where the open document goes first.
    std::unique_ptr<DocumentFiles> files_;
    std::unique_ptr<QtPrinter> document_;
};
