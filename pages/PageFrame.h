// The page frame: the frame's named constants and the preparation of a
// canvas for one sheet.
#pragma once

#include <string_view>

#include "Canvas.h"

inline constexpr double inch = 25.4;   // millimetres per inch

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

inline constexpr TColor HolidayColor = 0x002222B2;    // Sundays and holidays
inline constexpr TColor SaturdayColor = 0x0022B222;   // Saturdays, where a page colours them
inline constexpr TColor TaianColor = 0x00008CFF;      // the rokuyo 大安
inline constexpr TColor HoganColor = 0x0022B222;      // the grid of graph paper

struct PrintSettings;

// The settings' typeface, 8 points, 1-pixel solid black pen, white brush,
// black text: the tools every sheet starts with.  The canvas is not cleared.
void SetDrawingTools(Canvas& canvas, const PrintSettings& settings);

// A blank white page with fresh font, pen and brush.
void ClearCanvas(Canvas& canvas);
