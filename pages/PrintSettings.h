// The print settings that drive all drawing, as one value.  The settings
// menu, its dialogs, the settings file and the export tool's options give
// the program's value its fields.
#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"

inline constexpr TColor DefaultEventColor = 0x00A05000;   // a deep blue

// How the sheets go onto paper (section "LAYOUT" of the settings file,
// written only while one is on).  With both off every job prints its A5
// sheets one to a page, each side asked for (the design's printing).
struct PrintLayout {
    bool a4TwoUp = false;   // "A4に2面": two A5 sheets side by side on A4 landscape
    bool duplex = false;    // "両面印刷": the printer prints both sides of a leaf
    bool operator==(const PrintLayout&) const = default;
};

struct PrintSettings {
    std::string pageLR;              // "L" left page; anything else a right page
    std::string monJE;               // "J" Japanese month names; anything else English
    std::string dayJE;               // "J" Japanese weekday names; anything else English
    bool startMonday = false;        // weeks start on Monday
    std::int32_t pageOffsetXL = 0;   // mm, horizontal offset of left pages
    std::int32_t pageOffsetXR = 0;   // mm, horizontal offset of right pages
    std::int32_t pageOffsetY = 0;    // mm, vertical offset of every page
    std::string fontName;            // the one typeface of all text (UTF-8)
    bool printRokuyo = false;        // show the rokuyo where a layout can
    TColor userColor1 = 0;           // ruled lines
    TColor userColor2 = 0;           // record sheets
    bool printCon = false;           // print multi-sheet page types as one continuous document

    // Personal events (section "EVENTS" of the settings file): the calendar
    // file they come from (UTF-8 path, empty for none) and the colour they
    // are printed in.  The events themselves are printEvents (EventDays.h).
    std::string eventFile;
    TColor eventColor = DefaultEventColor;

    PrintLayout printLayout;   // A4 two-up and duplex printing

    // The month the planner year starts with (開始月, section "YEAR" of the
    // settings file, written only when it is not January): 1 January (the
    // calendar year) to 12.  The calendar is built from it (calendar.StartMonth).
    std::int32_t startMonth = 1;
};

// The program's settings: zero or empty until the settings file or the
// menus set them.
extern PrintSettings settings;

// Page offsets are kept within a metre either way: a sheet moved further is
// off the paper anyway, and within this range every position a layout adds
// to its origin stays an int at any printer's resolution.
inline constexpr std::int32_t PageOffsetLimit = 1000;   // mm
constexpr std::int32_t LimitedPageOffset(std::int64_t mm) {
    return mm < -PageOffsetLimit  ? -PageOffsetLimit
           : mm > PageOffsetLimit ? PageOffsetLimit
                                  : static_cast<std::int32_t>(mm);
}
