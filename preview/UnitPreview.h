// The on-screen preview: one A5 page at 90 dots per inch, drawn by the same
// routines that print.
#pragma once

#include "Canvas.h"

inline constexpr int DPI = 90;
inline constexpr int A5X = 148;   // mm
inline constexpr int A5Y = 210;   // mm
inline constexpr int PreviewWidth = 524;    // Trunc(148 / 25.4 * 90)
inline constexpr int PreviewHeight = 744;   // Trunc(210 / 25.4 * 90)

// Clears the preview canvas to a blank page and fixes the page geometry.
void SetPreviewValues(Canvas& canvas);

// The preview of page type `number`: the prepared page, the run state its
// sheets read (the side of settings.pageLR, the first day), and its first sheet.  A
// number without a page type leaves the blank page.
void PreviewPage(int number, Canvas& canvas);
