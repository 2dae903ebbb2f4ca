// shiorigo-export page ITEM: what a library's item draws, without a window.
// The libraries are loaded as the window loads them, from below the tool's
// own folder (the program's folder where both are installed) or --plugins
// DIR.  A preview item (…V) draws the preview picture, written as PNG; a
// print item (…P) prints through a printer that writes PDF files instead of
// asking for a printer: one document to --out, several (or any into --dir)
// named after their titles as a job's documents are, each listed.
#include <iostream>
#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "DocumentFiles.h"
#include "ExportPlugin.h"
#include "ExportSession.h"
#include "OutputFile.h"
#include "ParamBlock.h"
#include "PluginHost.h"
#include "PluginLibraries.h"
#include "PluginPrinter.h"
#include "PreviewSurface.h"
#include "PrintSettings.h"
#include "PdfPrinter.h"
#include "UnitCalendar.h"

namespace {

// Where the item's print documents go.  They are held aside while the
// entry point runs and named together at the end, so that two documents
// never share a file: a single one takes the --out file, several take
// their titles' names beside it, numbered in the order printed.
struct ItemDocuments {
    QString folder;
    QString single;   // the file of a single document, or empty: always by title
    std::unique_ptr<DocumentFiles> files;

    DocumentFiles& Files() {
        if (!files) files = std::make_unique<DocumentFiles>(folder, single);
        return *files;
    }
    // Names the documents written so far; none when nothing was printed.
    QStringList Deliver() { return files ? files->Deliver() : QStringList(); }
};

ItemDocuments DocumentsOf(const PageOptions& options) {
    ItemDocuments documents;
    if (options.dir) {
        const QString dir = QString::fromStdString(*options.dir);
        if (!QDir().mkpath(dir))
            throw FileError(
                {FileFailure::Kind::Folder, QDir(dir).absolutePath(), QStringLiteral("cannot be created")});
        documents.folder = QDir(dir).absolutePath();
        return documents;
    }
    const QFileInfo out(QString::fromStdString(options.out));
    documents.folder = out.absolutePath();
    if (options.pdf) documents.single = out.absoluteFilePath();
    return documents;
}

}   // namespace

void ExportPluginItem(const PageOptions& options, bool continuous, std::ostream& list) {
    const QString folder =
        options.plugins ? QString::fromStdString(*options.plugins) : QCoreApplication::applicationDirPath();
    if (options.plugins && !QFileInfo(folder).isDir())
        throw UsageError("--plugins: there is no folder '" + *options.plugins + "'");
    const QString wanted = QString::fromStdString(options.pluginItem);

    PluginLibraries libraries(PluginLibraries::Wording::English);
    PreviewSurface surface;
    ParamBlock block(&surface.canvas());
    block.StoreYear(calendar.ThisYear);
    block.StoreStartMonth(calendar.StartMonth);
    PrintSettings blockSettings = settings;
    blockSettings.printCon = continuous;
    block.StoreSettings(blockSettings);
    ItemDocuments documents = DocumentsOf(options);
    PluginPrinter printing([&] {
        PluginPrinter::Destination destination;
        destination.printer = std::make_unique<PdfPrinter>(documents.Files());
        return destination;
    });
    PluginHost host(block, &printing);

    std::optional<PluginItem> item;
    libraries.Load(
        folder,
        [&](const PluginItem& added) {
            if (added.name == wanted) item = added;
        },
        [](const QString& text) { std::cerr << "shiorigo-export: " << text.toStdString() << '\n'; });
    if (!item)
        throw std::runtime_error("no library below '" + folder.toStdString() + "' has the item '" +
                                 options.pluginItem + "'");
    if (!item->entry)
        throw std::runtime_error("the library of '" + options.pluginItem +
                                 "' does not export the item's entry point");
    QStringList written;
    try {
        host.Call(item->entry, nullptr);
    } catch (...) {
        // The documents finished before the failure are kept.
        try {
            documents.Deliver();
        } catch (...) {
        }
        throw;
    }
    written = documents.Deliver();
    const bool byTitle = written.size() != 1 || documents.single.isEmpty();
    if (byTitle)
        for (const QString& file : written) list << QDir::toNativeSeparators(file).toStdString() << '\n';
    if (options.pdf) {
        if (written.isEmpty())
            throw std::runtime_error("the item '" + options.pluginItem + "' printed nothing");
        return;
    }
    WritePngFile(surface.image(), QString::fromStdString(options.out));
}
