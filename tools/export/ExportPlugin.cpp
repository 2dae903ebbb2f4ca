// shiorigo-export page ITEM: what a library's item draws, without a window.
// The libraries are loaded as the window loads them, from below the tool's
// own folder (the program's folder where both are installed) or --plugins
// DIR.  A preview item (…V) draws the preview picture, written as PNG; a
// print item (…P) prints through a printer that writes the PDF file
// instead of asking for a printer.
#include <iostream>
#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <QFileInfo>

#include "ExportPlugin.h"
#include "ExportSession.h"
#include "ParamBlock.h"
#include "PluginHost.h"
#include "PluginLibraries.h"
#include "PluginPrinter.h"
#include "PreviewSurface.h"
#include "PrintSettings.h"
#include "PdfPrinter.h"
#include "UnitCalendar.h"

void ExportPluginItem(const PageOptions& options, bool continuous) {
    const QString folder = options.plugins ? QString::fromStdString(*options.plugins)
                                           : QCoreApplication::applicationDirPath();
    const QString out = QString::fromStdString(options.out);
    const QString wanted = QString::fromStdString(options.pluginItem);

    PluginLibraries libraries;
    PreviewSurface surface;
    ParamBlock block(&surface.canvas());
    block.StoreYear(ThisYear);
    block.StoreSettings(continuous);
    PluginPrinter printing([&] {
        const QFileInfo file(out);
        PluginPrinter::Destination destination;
        destination.files =
            std::make_unique<DocumentFiles>(file.absolutePath(), file.absoluteFilePath());
        destination.printer = std::make_unique<PdfPrinter>(*destination.files);
        return destination;
    });
    PluginHost host(block, &printing);

    std::optional<PluginItem> item;
    libraries.Load(
        folder,
        [&](const PluginItem& added) {
            if (added.name == wanted) item = added;
        },
        [](const QString& text) { std::cerr << text.toStdString() << '\n'; });
    if (!item)
        throw std::runtime_error("no library below '" + folder.toStdString() + "' has the item '" +
                                 options.pluginItem + "'");
    if (!item->entry)
        throw std::runtime_error("the library of '" + options.pluginItem +
                                 "' does not export the item's entry point");
    host.Call(item->entry, nullptr);
    if (options.pdf) return;
    WritePngFile(surface.image(), out);
}
