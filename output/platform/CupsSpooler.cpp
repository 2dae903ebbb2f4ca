/*
 * Sends PDF files to a print queue through CUPS functions looked up by name at run time. Cups()
 * fills one shared table of function pointers; OpenCupsSpooler refuses to go on unless that table
 * is complete, then hands the queue's destination to a CupsSpooler, which keeps it until
 * destroyed. Submit turns the document's form and the chosen options into CUPS options, and on
 * failure gathers the reasons into a PrintRefused. Without the CUPS headers, the same two entry
 * points report that printing is unavailable.
 */
#include "CupsSpooler.h"

#include <QLibrary>

#ifdef SHIORIGO_HAVE_CUPS
#include <cups/cups.h>
#endif

#ifdef SHIORIGO_HAVE_CUPS

namespace {

// The functions of the CUPS library this program calls, looked up once.
struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsGetDestMediaByName) getDestMediaByName = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile2) printFile2 = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&ippDelete) deleteRequest = nullptr;
    bool loaded = false;

    // One missing symbol is enough to leave `loaded` false although other pointers are set, so
    // callers test `loaded` before using any of them.
    CupsLibrary() {
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) return;   // stays loaded for the life of the process
        bool all = true;
        // `function` is a reference to a member, so its decltype is a reference type; stripping
        // that gives the pointer type to cast the resolved address to.
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function != nullptr;
        };
        find(getNamedDest, "cupsGetNamedDest");
        find(freeDests, "cupsFreeDests");
        find(copyDestInfo, "cupsCopyDestInfo");
        find(freeDestInfo, "cupsFreeDestInfo");
        find(getDestMediaByName, "cupsGetDestMediaByName");
        find(getOption, "cupsGetOption");
        find(addOption, "cupsAddOption");
        find(freeOptions, "cupsFreeOptions");
        find(printFile2, "cupsPrintFile2");
        find(lastErrorString, "cupsLastErrorString");
        find(newRequest, "ippNewRequest");
        find(addString, "ippAddString");
        find(doRequest, "cupsDoRequest");
        find(findAttribute, "ippFindAttribute");
        find(getString, "ippGetString");
        find(deleteRequest, "ippDelete");
        loaded = all;
    }
};

// Built on the first call and kept, so a failed load is not tried again while the process runs.
const CupsLibrary& Cups() {
    static const CupsLibrary library;
    return library;
}

constexpr const char* A5Media = "iso_a5_148x210mm";
constexpr const char* A4Media = "iso_a4_210x297mm";

// Owns `dest_`, a single destination from cupsGetNamedDest, and frees it as an array of one.
// Copying is deleted because two owners would free it twice.
class CupsSpooler : public Spooler {
public:
    CupsSpooler(const CupsLibrary& cups, cups_dest_t* dest, const SpoolOptions& options)
        : cups_(cups), dest_(dest), name_(dest->name), chosen_(options) {}

    ~CupsSpooler() override { cups_.freeDests(1, dest_); }
    CupsSpooler(const CupsSpooler&) = delete;
    CupsSpooler& operator=(const CupsSpooler&) = delete;

    std::string PrinterName() const override { return name_; }

    // The margins CUPS reports for A5, in millimetres: a `left` of 420 becomes 4.2. Default
    // margins come back when the printer's details or the A5 size cannot be had.
    PaperMargins A5Margins() override {
        PaperMargins margins;
        cups_dinfo_t* info = cups_.copyDestInfo(CUPS_HTTP_DEFAULT, dest_);
        if (!info) return margins;
        cups_size_t size{};
        if (cups_.getDestMediaByName(CUPS_HTTP_DEFAULT, dest_, info, A5Media, CUPS_MEDIA_FLAGS_DEFAULT,
                                     &size)) {
            // Hundredths of millimetres.
            margins = {size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0};
        }
        cups_.freeDestInfo(info);
        return margins;
    }

    int Submit(const QString& pdf, const std::string& title, const DocumentForm& form) override {
        int count = 0;
        cups_option_t* options = nullptr;
        // cupsAddOption may move the array and returns the new count, so both are carried from
        // call to call; it copies the strings, so temporaries may be passed.
        const auto add = [&](const char* name, const std::string& value) {
            count = cups_.addOption(name, value.c_str(), count, &options);
        };
        add("media", form.paper == Printer::Paper::A4Landscape ? A4Media : A5Media);
        // The sheet is laid out for the paper's corner: never shrunk to fit
        // the printable area.
        add("print-scaling", "none");
        // A single copy sends no option, which leaves the queue's own default in force.
        if (chosen_.copies > 1) add("copies", std::to_string(chosen_.copies));
        // The document's form comes first: the sides chosen in the options count only when the
        // form leaves them as set up.
        switch (form.sides) {
        case Printer::Sides::AsSetUp:
            if (!chosen_.sides.empty()) add("sides", chosen_.sides);
            break;
        case Printer::Sides::LongEdge: add("sides", "two-sided-long-edge"); break;
        case Printer::Sides::ShortEdge: add("sides", "two-sided-short-edge"); break;
        }
        if (!chosen_.colourMode.empty()) add("print-color-mode", chosen_.colourMode);
        // The job number is positive on success and 0 on failure. The converted path is a
        // temporary that lives until this call returns.
        const int job = cups_.printFile2(CUPS_HTTP_DEFAULT, name_.c_str(), pdf.toLocal8Bit().constData(),
                                         title.c_str(), count, options);
        cups_.freeOptions(count, options);
        if (job > 0) return job;
        // Copied before StateMessage runs, because its own request replaces the library's last
        // error. A differing state message follows in brackets: "A" and "B" give "A (B)".
        std::string reason = cups_.lastErrorString();
        const std::string message = StateMessage();
        if (!message.empty() && message != reason) reason += " (" + message + ")";
        throw PrintRefused(name_, reason);
    }

private:
    // What the printer says about its state (cupsreject's reason, for one).
    std::string StateMessage() const {
        // The URI belongs to `dest_` and is not freed here. Without one the printer cannot be
        // asked, and the message stays empty.
        const char* uri = cups_.getOption("printer-uri-supported", dest_->num_options, dest_->options);
        if (!uri) return {};
        ipp_t* request = cups_.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        cups_.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        cups_.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                        "printer-state-message");
        ipp_t* response = cups_.doRequest(CUPS_HTTP_DEFAULT, request, "/");   // frees the request
        if (!response) return {};
        std::string message;
        // The text belongs to the response, so it is copied into `message` before the response is
        // deleted.
        if (ipp_attribute_t* attribute = cups_.findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            if (const char* text = cups_.getString(attribute, 0, nullptr)) message = text;
        cups_.deleteRequest(response);
        return message;
    }

    const CupsLibrary& cups_;
    cups_dest_t* dest_;
    std::string name_;
    SpoolOptions chosen_;
};

}   // namespace

bool CupsAvailable() { return Cups().loaded; }

std::unique_ptr<Spooler> OpenCupsSpooler(const std::string& queue, const SpoolOptions& options) {
    const CupsLibrary& cups = Cups();
    if (!cups.loaded) throw std::runtime_error("the CUPS library (libcups) cannot be loaded");
    // From here the destination must be freed once; the spooler built below takes that over.
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (!dest) throw NoSuchPrinter(queue + ": " + cups.lastErrorString());
    return std::make_unique<CupsSpooler>(cups, dest, options);
}

#else   // built without the CUPS headers

bool CupsAvailable() { return false; }

// Throws the same type as a library that fails to load, so callers handle both cases alike.
std::unique_ptr<Spooler> OpenCupsSpooler(const std::string&, const SpoolOptions&) {
    throw std::runtime_error("this build prints without CUPS");
}

#endif
