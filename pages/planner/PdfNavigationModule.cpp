// The module that writes a planner's navigation with libqpdf.  It is loaded
// only when a planner is made (PdfNavigation.cpp), so that libqpdf and what
// it needs (GnuTLS, its cryptography and character-set libraries) are not
// loaded and initialised at the start of every program and command that
// never makes one.
#include "PdfNavigation.h"
#include "PdfNavigationEntry.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using Handle = QPDFObjectHandle;

constexpr double PointsPerMm = 72.0 / 25.4;

Handle Name(const char* name) { return Handle::newName(name); }

// toStdString() gives UTF-8, which is what newUnicodeString expects.
Handle Text(const QString& text) { return Handle::newUnicodeString(text.toStdString()); }

Handle Number(double value) { return Handle::newReal(value, 2); }

// A destination that shows the whole page.
Handle Destination(const std::vector<Handle>& pages, int page) {
    // Both link targets and bookmark pages pass through here, so this one check keeps the index
    // below in range for either.
    if (page < 0 || page >= static_cast<int>(pages.size()))
        throw std::runtime_error("a link or bookmark to a page the PDF does not have");
    return Handle::newArray(std::vector<Handle>{pages[static_cast<std::size_t>(page)], Name("/Fit")});
}

// The visible entries below `entry` when it is open.
int VisibleBelow(const PdfOutlineEntry& entry) {
    // The direct children count whether open or not; only open ones add what lies below them.
    // Three children, one of them open with two closed children of its own, give 3 + 2 = 5.
    int count = static_cast<int>(entry.children.size());
    for (const PdfOutlineEntry& child : entry.children)
        if (child.open) count += VisibleBelow(child);
    return count;
}

// The items of `entries` under `parent`, linked as siblings; sets the
// parent's /First and /Last.
void AddItems(QPDF& pdf, const std::vector<Handle>& pages, Handle parent,
              const std::vector<PdfOutlineEntry>& entries) {
    // front() and back() below need at least one item.
    if (entries.empty()) return;
    std::vector<Handle> items;
    for (const PdfOutlineEntry& entry : entries) {
        // Items point at each other and at their parent, so each must be an indirect object. A
        // Handle refers to a shared object: keys set later through a copy of it reach the same
        // item.
        Handle item = pdf.makeIndirectObject(Handle::newDictionary());
        item.replaceKey("/Title", Text(entry.title));
        item.replaceKey("/Parent", parent);
        item.replaceKey("/Dest", Destination(pages, entry.page));
        if (!entry.children.empty()) {
            const int below = VisibleBelow(entry);
            // The sign tells a viewer whether to unfold the item: with three closed children, 3
            // when open and -3 when closed. An item without children gets no /Count.
            item.replaceKey(
                "/Count", Handle::newInteger(entry.open ? below : -static_cast<int>(entry.children.size())));
            AddItems(pdf, pages, item, entry.children);
        }
        // The first item is left without /Prev and the last without /Next, which ends the chain at
        // both sides.
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    parent.replaceKey("/First", items.front());
    parent.replaceKey("/Last", items.back());
}

QByteArray AddNavigation(const QByteArray& bytes, const PdfNavigation& navigation) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    try {
        // The bytes are read in place, not copied, so they must outlive `pdf`; "planner" is just
        // the name used in messages.
        pdf.processMemoryFile("planner", bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("PDF not readable: ") + e.what());
    }
    const std::vector<Handle> pages = pdf.getAllPages();
    Handle root = pdf.getRoot();

    // Links: areas in millimetres from the top-left corner, in the page's
    // points from its bottom-left corner.
    std::vector<std::vector<Handle>> annotations(pages.size());
    // Links may come in any page order; they are gathered by page first, so that each page's
    // /Annots is set once with all of them.
    for (const PdfLinkArea& link : navigation.links) {
        if (link.page < 0 || link.page >= static_cast<int>(pages.size()))
            throw std::runtime_error("a link on a page the PDF does not have");
        Handle page = pages[static_cast<std::size_t>(link.page)];
        Handle box = page.getKey("/MediaBox");
        const double height = box.isRectangle() ? box.getArrayAsRectangle().ury : 0;
        Handle annotation = Handle::newDictionary();
        annotation.replaceKey("/Type", Name("/Annot"));
        annotation.replaceKey("/Subtype", Name("/Link"));
        // PDF heights grow upward, so the area's bottom gives the lower y and stands first. On a
        // page 841.89 points high, an area from 10 to 20 mm below the top runs from y 785.20 to
        // 813.54.
        annotation.replaceKey(
            "/Rect", Handle::newArray(std::vector<Handle>{
                         Number(link.left * PointsPerMm), Number(height - link.bottom * PointsPerMm),
                         Number(link.right * PointsPerMm), Number(height - link.top * PointsPerMm)}));
        // A width of zero keeps viewers from drawing a frame around the area.
        annotation.replaceKey(
            "/Border", Handle::newArray(std::vector<Handle>{Handle::newInteger(0), Handle::newInteger(0),
                                                            Handle::newInteger(0)}));
        annotation.replaceKey("/Dest", Destination(pages, link.target));
        annotations[static_cast<std::size_t>(link.page)].push_back(pdf.makeIndirectObject(annotation));
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (annotations[p].empty()) continue;
        Handle page = pages[p];
        page.replaceKey("/Annots", Handle::newArray(annotations[p]));
    }

    if (!navigation.outline.empty()) {
        Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
        outlines.replaceKey("/Type", Name("/Outlines"));
        // The top entries are always visible, so they count themselves: two open ones with twelve
        // closed children each give 2 + 24 = 26.
        int visible = static_cast<int>(navigation.outline.size());
        for (const PdfOutlineEntry& entry : navigation.outline)
            if (entry.open) visible += VisibleBelow(entry);
        outlines.replaceKey("/Count", Handle::newInteger(visible));
        AddItems(pdf, pages, outlines, navigation.outline);
        root.replaceKey("/Outlines", outlines);
        // Asks the viewer to show the bookmarks panel when the document opens.
        root.replaceKey("/PageMode", Name("/UseOutlines"));
    }

    if (!navigation.pageLabels.empty()) {
        // The loop below takes one label for each page by index, so the counts must agree.
        if (navigation.pageLabels.size() != pages.size())
            throw std::runtime_error("page labels for another number of pages");
        // A number tree lists keys and values in turn, keys ascending: 0, label, 1, label. Each
        // label starts a range one page long, and having a prefix but no numbering style it shows
        // as the text alone.
        std::vector<Handle> numbers;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            Handle label = Handle::newDictionary();
            label.replaceKey("/P", Text(navigation.pageLabels[p]));
            numbers.push_back(Handle::newInteger(static_cast<long long>(p)));
            numbers.push_back(label);
        }
        Handle labels = Handle::newDictionary();
        labels.replaceKey("/Nums", Handle::newArray(numbers));
        root.replaceKey("/PageLabels", pdf.makeIndirectObject(labels));
    }

    Handle trailer = pdf.getTrailer();
    Handle info = trailer.getKey("/Info");
    // An information dictionary already in the file is kept, and below only the fields
    // `navigation` fills are replaced.
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(Handle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    if (!navigation.title.isEmpty()) info.replaceKey("/Title", Text(navigation.title));
    if (!navigation.author.isEmpty()) info.replaceKey("/Author", Text(navigation.author));
    if (navigation.created.isValid()) {
        info.replaceKey("/CreationDate", Handle::newString(PdfDate(navigation.created).toStdString()));
        info.replaceKey("/ModDate", Handle::newString(PdfDate(navigation.created).toStdString()));
    }

    // The pages' streams are copied as they are: neither decoded nor
    // compressed again.
    QPDFWriter writer(pdf);
    // The memory output must be chosen before write(), and its buffer can be fetched only
    // afterwards.
    writer.setOutputMemory();
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    // The file's ID is computed from its content instead of the time and a file name.
    writer.setDeterministicID(true);
    writer.write();
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    // This constructor copies the bytes, which the result needs because the writer's buffer is
    // released on return.
    return QByteArray(reinterpret_cast<const char*>(out->getBuffer()),
                      static_cast<qsizetype>(out->getSize()));
}

}   // namespace

// C linkage keeps the name unmangled, so that the loader finds it by WithNavigationEntryName.
// `out` is assigned only on success and `error` only on failure.
extern "C" Q_DECL_EXPORT bool ShiorigoWithNavigation(const QByteArray& pdf, const PdfNavigation& navigation,
                                                     QByteArray& out, std::string& error) {
    // Failures come back as text: no exception crosses the edge of a library
    // loaded at run time, where not every platform lets one pass.
    try {
        out = AddNavigation(pdf, navigation);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    return false;
}
// The loader casts the looked-up address without any check of its type, so a signature that drifts
// from the header must fail here, at compile time.
static_assert(std::is_same_v<decltype(&ShiorigoWithNavigation), WithNavigationEntry>);
