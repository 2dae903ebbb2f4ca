// The program-wide print settings that drive all drawing.  The settings
// menu, its dialogs and the settings file give them their values.
#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"

extern std::string pageLR;          // "L" left page; anything else a right page
extern std::string monJE;           // "J" Japanese month names; anything else English
extern std::string dayJE;           // "J" Japanese weekday names; anything else English
extern bool startMonday;            // weeks start on Monday
extern std::int32_t pageOffsetXL;   // mm, horizontal offset of left pages
extern std::int32_t pageOffsetXR;   // mm, horizontal offset of right pages
extern std::int32_t pageOffsetY;    // mm, vertical offset of every page
extern std::string fontName;        // the one typeface of all text (UTF-8)
extern bool printRokuyo;            // show the rokuyo where a layout can
extern TColor userColor1;           // ruled lines
extern TColor userColor2;           // record sheets

// Page offsets are kept within a metre either way: a sheet moved further is
// off the paper anyway, and within this range every position a layout adds
// to its origin stays an int at any printer's resolution.
inline constexpr std::int32_t PageOffsetLimit = 1000;   // mm
constexpr std::int32_t LimitedPageOffset(std::int64_t mm) {
    return mm < -PageOffsetLimit ? -PageOffsetLimit
           : mm > PageOffsetLimit ? PageOffsetLimit
                                  : static_cast<std::int32_t>(mm);
}

// Personal events (section "EVENTS" of the settings file): the calendar
// file they come from (UTF-8 path, empty for none) and the colour they are
// printed in.  The events themselves are printEvents (EventDays.h).
extern std::string eventFile;
extern TColor eventColor;
inline constexpr TColor DefaultEventColor = 0x00A05000;   // a deep blue

// How the sheets go onto paper (section "LAYOUT" of the settings file,
// written only while one is on).  With both off every job prints its A5
// sheets one to a page, each side asked for (the design's printing).
struct PrintLayout {
    bool a4TwoUp = false;   // "A4に2面": two A5 sheets side by side on A4 landscape
    bool duplex = false;    // "両面印刷": the printer prints both sides of a leaf
    bool operator==(const PrintLayout&) const = default;
};
extern PrintLayout printLayout;
