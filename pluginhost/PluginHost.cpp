/*
 * Serves page-type libraries with a table of C functions for drawing, printing and day data. Each
 * function finds its host from the block's address or its canvas from a handle, and turns
 * exceptions of the work it runs into a fallback result. The first error is stored in a host, and
 * Call rethrows it once the library's entry point has returned. A host lets at most one print
 * document be open at a time, and page_ and pageHandle_ are set and cleared together to mark it.
 */
#include "PluginHost.h"

#include <QScopeGuard>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "PageFrame.h"
#include "PageUnits.h"
#include "ParamBlock.h"
#include "PluginDays.h"
#include "PrintSettings.h"
#include "UnitPreview.h"

namespace {

// Hosts alive now.  Libraries may draw on their preview canvases and on
// the pages of their open print documents, and on nothing else.
std::vector<PluginHost*>& Hosts() {
    // Filled by the constructor and emptied by the destructor of PluginHost, so a pointer in here
    // refers to a living host.
    static std::vector<PluginHost*> hosts;
    return hosts;
}

// Print pages are known to libraries by handles of their own, never by the
// page's address: a printer hands every document the same page object, and
// a handle kept after its document ended must not reach the next one.  A
// page handle is an odd number, so it never equals the address of a
// canvas (the preview's handle), counted up for every document and never
// given twice in a run.
static_assert(alignof(Canvas) > 1, "canvas addresses are even");

ShiorigoCanvas NextPageHandle() {
    static std::uintptr_t documents = 0;
    // Stops before the shift below could lose the top bit and give an old handle again.
    if (documents >= std::numeric_limits<std::uintptr_t>::max() / 2 - 1)
        throw std::runtime_error("too many print documents in one run");
    ++documents;
    // The first document gets 3, the second 5: the count moves up one bit and the lowest bit marks
    // a page.
    return reinterpret_cast<ShiorigoCanvas>((documents << 1) | 1u);
}

bool IsPageHandle(ShiorigoCanvas handle) { return (reinterpret_cast<std::uintptr_t>(handle) & 1u) != 0; }

Canvas* Live(ShiorigoCanvas handle) { return PluginHost::CanvasOf(handle); }

PluginHost* PrintingOn(ShiorigoCanvas page) {
    // A preview handle is turned away here, so NewPageC and EndPrintC return 0 for it.
    if (page == nullptr || !IsPageHandle(page)) return nullptr;
    for (PluginHost* host : Hosts())
        if (host->PageHandle() == page) return host;
    return nullptr;
}

// The host whose entry point is running; errors of the drawing table go to it.
PluginHost* calling = nullptr;

// A null pointer from C counts as an empty text; building a string_view from null would be
// undefined.
std::string_view Text(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// Runs `operation` on a live canvas; nothing escapes into the library.
template <class Result, class Operation>
Result OnCanvas(ShiorigoCanvas handle, Result fallback, Operation operation) noexcept {
    // The handle is looked up afresh on every call, so one whose document has ended gives the
    // fallback and draws nothing.
    Canvas* canvas = Live(handle);
    if (!canvas) return fallback;
    try {
        return operation(*canvas);
    } catch (...) {
        // Outside of a running entry point no host is there to take the error, and just the
        // fallback tells of it.
        if (calling) calling->Remember(std::current_exception());
        return fallback;
    }
}

template <class Operation>
void OnCanvas(ShiorigoCanvas handle, Operation operation) noexcept {
    // Lends the version with a result a dummy 0, so that lookup and error handling exist once.
    OnCanvas(handle, 0, [&](Canvas& canvas) {
        operation(canvas);
        return 0;
    });
}

// Runs a service of a host; nothing escapes into the library.
template <class Result, class Service>
Result OnHost(PluginHost* host, Result fallback, Service service) noexcept {
    if (!host) return fallback;
    try {
        return service(*host);
    } catch (...) {
        // Here the host is known from the argument, so the error goes to it even when another
        // host's entry point is running.
        host->Remember(std::current_exception());
        return fallback;
    }
}

// The drawing table: plain functions with the C calling convention.

ShiorigoCanvas SHIORIGO_CALL BeginPreviewC(const TParamList* block) {
    return OnHost<Canvas*>(PluginHost::Of(block), nullptr,
                           [](PluginHost& host) { return host.BeginPreview(); });
}

void SHIORIGO_CALL SetFontNameC(ShiorigoCanvas c, const char* name) {
    // A null name selects the font of the print settings rather than leaving the current one.
    OnCanvas(c, [&](Canvas& canvas) { canvas.Font.Name = name ? std::string(name) : settings.fontName; });
}

void SHIORIGO_CALL SetFontSizeC(ShiorigoCanvas c, int32_t points) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.Font.Size = points; });
}

void SHIORIGO_CALL SetFontColorC(ShiorigoCanvas c, uint32_t color) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.Font.Color = color; });
}

void SHIORIGO_CALL SetPenWidthC(ShiorigoCanvas c, int32_t pixels) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.Pen.Width = pixels; });
}

void SHIORIGO_CALL SetPenStyleC(ShiorigoCanvas c, int32_t style) {
    OnCanvas(c, [&](Canvas& canvas) {
        // Every value other than the dot style draws solid, unknown ones too.
        canvas.Pen.Style = style == SHIORIGO_PEN_DOT ? PenStyle::Dot : PenStyle::Solid;
    });
}

void SHIORIGO_CALL SetPenColorC(ShiorigoCanvas c, uint32_t color) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.Pen.Color = color; });
}

void SHIORIGO_CALL SetBrushColorC(ShiorigoCanvas c, uint32_t color) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.Brush.Color = color; });
}

void SHIORIGO_CALL TextOutC(ShiorigoCanvas c, int32_t x, int32_t y, const char* text) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.TextOut(x, y, Text(text)); });
}

int32_t SHIORIGO_CALL TextWidthC(ShiorigoCanvas c, const char* text) {
    return OnCanvas(c, 0, [&](Canvas& canvas) { return canvas.TextWidth(Text(text)); });
}

int32_t SHIORIGO_CALL TextHeightC(ShiorigoCanvas c, const char* text) {
    return OnCanvas(c, 0, [&](Canvas& canvas) { return canvas.TextHeight(Text(text)); });
}

void SHIORIGO_CALL MoveToC(ShiorigoCanvas c, int32_t x, int32_t y) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.MoveTo(x, y); });
}

void SHIORIGO_CALL LineToC(ShiorigoCanvas c, int32_t x, int32_t y) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.LineTo(x, y); });
}

void SHIORIGO_CALL FillRectC(ShiorigoCanvas c, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    OnCanvas(c, [&](Canvas& canvas) { canvas.FillRect({left, top, right, bottom}); });
}

int32_t SHIORIGO_CALL DeviceCapsC(ShiorigoCanvas c, int32_t index) {
    return OnCanvas(c, 0, [&](Canvas& canvas) {
        // Just these four measures are passed on; any other index yields 0 instead of reaching the
        // canvas.
        switch (index) {
        case HORZSIZE:
        case VERTSIZE:
        case HORZRES:
        case VERTRES: return canvas.GetDeviceCaps(static_cast<DeviceCap>(index));
        default: return 0;
        }
    });
}

ShiorigoCanvas SHIORIGO_CALL BeginPrintC(const TParamList* block, const char* title) {
    return OnHost<ShiorigoCanvas>(PluginHost::Of(block), nullptr, [&](PluginHost& host) {
        return host.BeginPrint(std::string(Text(title)));
    });
}

int32_t SHIORIGO_CALL NewPageC(ShiorigoCanvas c) {
    return OnHost(PrintingOn(c), 0, [](PluginHost& host) { return host.NewPage() ? 1 : 0; });
}

int32_t SHIORIGO_CALL EndPrintC(ShiorigoCanvas c) {
    return OnHost(PrintingOn(c), 0, [](PluginHost& host) { return host.EndPrint() ? 1 : 0; });
}

void SHIORIGO_CALL SetFontStyleC(ShiorigoCanvas c, int32_t style) {
    // Sets the whole style, not one bit: a value without the bold bit returns to regular, and
    // other bits are ignored.
    OnCanvas(
        c, [&](Canvas& canvas) { canvas.Font.Style = (style & SHIORIGO_FONT_BOLD) ? unsigned{fsBold} : 0u; });
}

double PixelsPerMm(const Canvas& canvas, DeviceCap pixels, DeviceCap mm) {
    const int size = canvas.GetDeviceCaps(mm);
    return size > 0 ? static_cast<double>(canvas.GetDeviceCaps(pixels)) / size : 0.0;
}

// A text field of the block that holds exactly "L".
bool IsLeft(const ShiorigoChar* side) { return side && side[0] == u'L' && side[1] == 0; }

// Finds where a sheet's content starts and fills in the scales, the canvas and the table for the
// library. It returns 0 and leaves the sheet as it was when the canvas is not live or has no
// usable scale.
int32_t SHIORIGO_CALL SheetOriginC(ShiorigoCanvas c, int32_t side, double marginX, double marginY,
                                   ShiorigoSheet* sheet) {
    if (!sheet) return 0;
    PluginHost* host = nullptr;
    Canvas* canvas = PluginHost::CanvasOf(c, &host);
    if (!canvas) return 0;
    const double perX = PixelsPerMm(*canvas, HORZRES, HORZSIZE);
    const double perY = PixelsPerMm(*canvas, VERTRES, VERTSIZE);
    if (perX <= 0 || perY <= 0) return 0;
    // CanvasOf sets the host whenever it returns a canvas, so it cannot be null here.
    const TParamList& block = host->Block();
    // An explicit side wins; any other value follows the block's pageLR, where everything but "L"
    // means right.
    const bool left = side == SHIORIGO_SIDE_LEFT || (side != SHIORIGO_SIDE_RIGHT && IsLeft(block.pageLR));
    // As the program's pages: offset, binder margin and margin summed in
    // millimetres first, then converted once.
    const double xMm = left ? block.pageOffsetXL + marginX : block.pageOffsetXR + double{HoleX} + marginX;
    // With an offset of 2 mm and a margin of 5 mm the content starts 7 mm down; the side plays no
    // part here.
    const double yMm = block.pageOffsetY + marginY;
    *sheet = ShiorigoSheet{PixAt(xMm, perX), PixAt(yMm, perY), perX, perY, c, &PluginCanvasApi()};
    return 1;
}

int32_t SHIORIGO_CALL MmToXC(ShiorigoCanvas c, double mm) {
    // Converts a bare distance: neither page offset nor binder margin is added, unlike in
    // SheetOriginC.
    return OnCanvas(c, 0, [&](Canvas& canvas) { return PixAt(mm, PixelsPerMm(canvas, HORZRES, HORZSIZE)); });
}

int32_t SHIORIGO_CALL MmToYC(ShiorigoCanvas c, double mm) {
    return OnCanvas(c, 0, [&](Canvas& canvas) { return PixAt(mm, PixelsPerMm(canvas, VERTRES, VERTSIZE)); });
}

int32_t SHIORIGO_CALL DayInfoC(int32_t year, int32_t month, int32_t dayOfMonth, ShiorigoDayInfo* info) {
    // Needs no block or canvas, so it cannot go through OnHost or OnCanvas and guards itself,
    // reporting to the running host.
    try {
        return info && FillDayInfo(year, month, dayOfMonth, *info) ? 1 : 0;
    } catch (...) {
        if (calling) calling->Remember(std::current_exception());
        return 0;
    }
}

int32_t SHIORIGO_CALL StartMonthC(const TParamList* block) {
    // An unknown block gives 0, which is no month.
    return OnHost(PluginHost::Of(block), 0, [](PluginHost& host) { return host.StartMonth(); });
}

// Entries are matched to the table's fields by position, so their order must follow the struct's
// declaration; two functions of the same type could be swapped without an error from the compiler.
constexpr ShiorigoCanvasApi CanvasApi{
    sizeof(ShiorigoCanvasApi),
    BeginPreviewC,
    SetFontNameC,
    SetFontSizeC,
    SetFontColorC,
    SetPenWidthC,
    SetPenStyleC,
    SetPenColorC,
    SetBrushColorC,
    TextOutC,
    TextWidthC,
    TextHeightC,
    MoveToC,
    LineToC,
    FillRectC,
    DeviceCapsC,
    BeginPrintC,
    NewPageC,
    EndPrintC,
    SetFontStyleC,
    SheetOriginC,
    MmToXC,
    MmToYC,
    DayInfoC,
    StartMonthC,
};

}   // namespace

const ShiorigoCanvasApi& PluginCanvasApi() { return CanvasApi; }

// Without a PluginPrinting the host still serves previews, but BeginPrint returns null.
PluginHost::PluginHost(ParamBlock& block, PluginPrinting* printing) : block_(block), printing_(printing) {
    block_.AttachCanvasApi(&CanvasApi);
    Hosts().push_back(this);
}

PluginHost::~PluginHost() {
    // Abandons an open document while the host is still listed; afterwards no handle or block
    // leads to it.
    CloseDocument();
    std::erase(Hosts(), this);
}

PluginHost* PluginHost::Of(const TParamList* block) {
    if (block == nullptr) return nullptr;
    // The block's address is the identity: a library that passes a copy of the block finds no
    // host.
    for (PluginHost* host : Hosts())
        if (host->block_.get() == block) return host;
    return nullptr;
}

Canvas* PluginHost::Preview() const { return block_.block().CP; }

const TParamList& PluginHost::Block() const { return block_.block(); }

std::int32_t PluginHost::StartMonth() const { return block_.StartMonth(); }

Canvas* PluginHost::CanvasOf(ShiorigoCanvas handle, PluginHost** owner) {
    if (handle == nullptr) return nullptr;
    const bool page = IsPageHandle(handle);
    for (PluginHost* host : Hosts()) {
        // Page handles are compared as numbers and never dereferenced; the canvas comes from the
        // host's own page_. A preview handle is the canvas address itself and has to equal the
        // block's current canvas.
        Canvas* canvas = page ? (host->pageHandle_ == handle ? host->page_ : nullptr)
                              : (host->Preview() == handle ? host->Preview() : nullptr);
        if (canvas) {
            if (owner) *owner = host;
            return canvas;
        }
    }
    return nullptr;
}

void PluginHost::Remember(std::exception_ptr error) {
    // Later errors are often results of the first, so the first is kept and the others are
    // dropped.
    if (!error_) error_ = std::move(error);
}

// Runs one entry point of a library from start to finish: clear the old error, call, finish or
// abandon the document, then report. Drawing calls after an error still run, since the library is
// not interrupted; the error surfaces here at the end.
void PluginHost::Call(ShiorigoEntryPoint entry, void* sender) {
    // A table function used between calls may have left an error, which must not be blamed on this
    // one.
    error_ = nullptr;
    {
        // Calls can nest when an entry point leads to another host; the guard puts the outer host
        // back, so its later errors reach it again.
        PluginHost* const outer = std::exchange(calling, this);
        const auto restore = qScopeGuard([outer] { calling = outer; });
        try {
            entry(block_.get(), sender);
        } catch (...) {
            Remember(std::current_exception());
        }
    }
    // A document left open is sent, unless the call failed.
    if (page_ && !error_) {
        try {
            // EndPrint clears page_ before it sends, so if sending throws, CloseDocument below
            // finds nothing to abandon.
            EndPrint();
        } catch (...) {
            Remember(std::current_exception());
        }
    }
    CloseDocument();
    // Emptied before the throw, so the host does not keep an error it has already reported.
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

// A sheet for a library starts in the regular weight too; the program's
// own sheets set the weight where they use it.
Canvas* PluginHost::BeginPreview() {
    Canvas* canvas = Preview();
    if (canvas) {
        // Sets the tools from the settings at each start, so a library does not inherit what the
        // last drawing left behind.
        SetPreviewValues(*canvas, settings);
        canvas->Font.Style = 0;
    }
    return canvas;
}

ShiorigoCanvas PluginHost::BeginPrint(const std::string& title) {
    // A second document is refused while one is open; the library gets null and the open one goes
    // on.
    if (!printing_ || page_) return nullptr;
    // Taken before the document begins, because running out of handles throws and would otherwise
    // leave a document open that no member knows of.
    const ShiorigoCanvas handle = NextPageHandle();
    Canvas* page = printing_->BeginDocument(title);
    if (!page) return nullptr;
    // Recorded before the tools are set: should that throw, Call sees an open page and abandons
    // the document.
    page_ = page;
    pageHandle_ = handle;
    SetDrawingTools(*page, settings);
    page->Font.Style = 0;
    return pageHandle_;
}

bool PluginHost::NewPage() {
    if (!page_) return false;
    printing_->NewPage();
    // Each page starts from the same tools as the first. Handle and page_ stay as they are, so the
    // printing side must keep one canvas for the whole document.
    SetDrawingTools(*page_, settings);
    page_->Font.Style = 0;
    return true;
}

bool PluginHost::EndPrint() {
    if (!page_) return false;
    // Cleared first, so the handle is dead even when EndDocument throws, and the same document
    // cannot be ended twice.
    page_ = nullptr;
    pageHandle_ = nullptr;
    printing_->EndDocument();
    return true;
}

// Drops an open document instead of sending it, and does nothing without one. It runs in the
// destructor and after errors, so it is noexcept: an exception from AbandonDocument would end the
// program.
void PluginHost::CloseDocument() noexcept {
    if (!page_) return;
    page_ = nullptr;
    pageHandle_ = nullptr;
    printing_->AbandonDocument();
}
