// What the program does for a library command: calls its entry point with
// the block, and serves the drawing table the block leads to (the preview
// canvas, and print documents through the printing service).
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "ShiorigoPlugin.h"

class Canvas;
class ParamBlock;

// Where a library's print documents go: the printer chosen in the printer
// dialog, or a file.
class PluginPrinting {
public:
    virtual ~PluginPrinting() = default;
    // Asks where to print (the printer dialog), sets A5 portrait paper and
    // begins a document titled `title`.  Returns the canvas of its first
    // page, or null when the user declines; throws when printing cannot
    // start.
    virtual Canvas* BeginDocument(const std::string& title) = 0;
    // Starts the next page of the open document; throws when it cannot.
    virtual void NewPage() = 0;
    // Ends the open document and sends it; throws when it cannot.
    virtual void EndDocument() = 0;
    // Cancels the open document, if any, without sending it.
    virtual void AbandonDocument() noexcept = 0;
};

// The drawing table every block leads to.
const ShiorigoCanvasApi& PluginCanvasApi();

class PluginHost {
public:
    // `printing` may be null: the libraries then cannot print.  The block
    // and the printing service must outlive the host.
    PluginHost(ParamBlock& block, PluginPrinting* printing);
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // Calls `entry` with the block and `sender`.  A document the call left
    // open is then ended.  An error the drawing table met during the call,
    // or one the entry point throws, is thrown from here once the open
    // document is cancelled.
    void Call(ShiorigoEntryPoint entry, void* sender);

    // The drawing table's services; they throw on failure, which the table
    // keeps for the end of the call.  BeginPrint returns the handle of the
    // new document's page, null when none began.
    Canvas* BeginPreview();
    ShiorigoCanvas BeginPrint(const std::string& title);
    bool NewPage();
    bool EndPrint();
    void Remember(std::exception_ptr error);

    // The canvases libraries may draw on: the block's preview canvas and
    // the page of the open print document (null when none is open).
    Canvas* Preview() const;
    Canvas* Page() const { return page_; }
    // The open document's page as the library knows it: a handle that is
    // no address and is never handed out twice in a run.
    ShiorigoCanvas PageHandle() const { return pageHandle_; }
    const TParamList& Block() const;
    // The start month of the planner year the block's ThisYear begins.
    std::int32_t StartMonth() const;

    // The host whose block is `block`; null for a block of no live host.
    static PluginHost* Of(const TParamList* block);
    // The canvas a library's handle stands for, with the host it belongs
    // to: the preview canvas of a live host, or the page of a document
    // that is open now; null otherwise.
    static Canvas* CanvasOf(ShiorigoCanvas handle, PluginHost** owner = nullptr);

private:
    void CloseDocument() noexcept;

    ParamBlock& block_;
    PluginPrinting* printing_;
    Canvas* page_ = nullptr;   // the open print document's page
    ShiorigoCanvas pageHandle_ = nullptr;
    std::exception_ptr error_;
};
