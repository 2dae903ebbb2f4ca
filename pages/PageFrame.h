// The page frame: the geometry of the canvas being drawn, the run state
// shared by print jobs, previews and layouts, the frame's named constants,
// and the preparation of a canvas for one sheet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Canvas.h"

// Geometry of the canvas prepared last (SetPrintValues or SetPreviewValues).
extern std::int32_t paperXmm;    // drawable width, whole millimetres
extern std::int32_t paperYmm;    // drawable height, whole millimetres
extern std::int32_t paperXpix;   // drawable width, device pixels
extern std::int32_t paperYpix;   // drawable height, device pixels
extern double pixXmm;            // horizontal pixels per millimetre
extern double pixYmm;            // vertical pixels per millimetre

// Run state.
extern std::string wkPageLR;     // side of the sheet of an alternating run
extern std::int32_t day;         // calendar.ARDAYS index of the next weekly sheet's first day
extern std::int32_t weeks;       // upper bound of a weekly print run

inline constexpr double inch = 25.4;               // millimetres per inch

// The sheet's frame: the writing area of a sheet starts FrameMarginX
// millimetres right of the binder-adjusted offset and is FrameWidth wide.
// Rules, grids, bands and tables run from x = 0 to FrameWidth of the origin
// a layout takes with FrameMarginX.
inline constexpr int FrameMarginX = 2;             // mm
inline constexpr double FrameWidth = 126;          // mm
inline constexpr int HoleX = 10;                   // binder-hole margin of right pages, mm
inline constexpr std::string_view CRLF = "\r\n";   // line break of the confirmations
inline constexpr int Sleeper = 1000;               // pause after a printed document, ms
// Room to write a date by hand: six spaces, a slash, six spaces, a slash, six spaces.
inline constexpr std::string_view DateBlanks = "      /      /      ";

inline constexpr TColor HolidayColor = 0x002222B2;   // Sundays and holidays
inline constexpr TColor SaturdayColor = 0x0022B222;  // Saturdays, where a page colours them
inline constexpr TColor TaianColor = 0x00008CFF;     // the rokuyo 大安
inline constexpr TColor HoganColor = 0x0022B222;     // the grid of graph paper

// Typeface, 8 points, 1-pixel solid black pen, white brush, black text:
// the tools every sheet starts with.
void SetDrawingTools(Canvas& canvas);

// Prepares a printer canvas for one sheet and measures its printable area.
// The canvas is not cleared.
void SetPrintValues(Canvas& canvas);

// A blank white page with fresh font, pen and brush.
void ClearCanvas(Canvas& canvas);
