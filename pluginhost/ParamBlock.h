// The block handed to page-type libraries: a copy of every print setting
// and the preview canvas, owned by the main window for the whole run.  It
// is the first part of a larger record that also leads to the drawing
// table, so a library can draw through plain C calls.
#pragma once

#include <cstdint>
#include <string>

#include "PrintSettings.h"
#include "ShiorigoPlugin.h"

class ParamBlock {
public:
    // Zero-filled: empty texts, zero numbers, false marks; only the canvas set.
    // The drawing table is the plug-in host's, given when a host serves the
    // block (null until then).
    explicit ParamBlock(Canvas* canvas);
    ParamBlock(const ParamBlock&) = delete;
    ParamBlock& operator=(const ParamBlock&) = delete;

    PParamList get() { return &host_.block; }
    const TParamList* get() const { return &host_.block; }
    const TParamList& block() const { return host_.block; }

    // Lets the libraries that receive the block reach the drawing table.
    void AttachCanvasApi(const ShiorigoCanvasApi* api) { host_.canvas = api; }

    void StoreYear(std::int32_t year);
    // The month (1..12) the planner year of ThisYear starts with, which the
    // drawing table's startMonth gives the libraries.
    void StoreStartMonth(std::int32_t month) { startMonth_ = month; }
    std::int32_t StartMonth() const { return startMonth_; }
    // Copies the print settings, the continuous-printing mark among them.
    void StoreSettings(const PrintSettings& s);

private:
    // Points `field` at a UTF-16 copy of `utf8`, or null for an empty text.
    void StoreText(const ShiorigoChar*& field, std::u16string& storage, const std::string& utf8);

    ShiorigoHost host_{};
    std::int32_t startMonth_ = 1;
    std::u16string pageLR_, monJE_, dayJE_, fontName_;
};
