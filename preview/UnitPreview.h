// The on-screen preview: one A5 page at 90 dots per inch, drawn by the same
// routines that print.
#pragma once

#include "Canvas.h"
#include "EventDays.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

inline constexpr int DPI = 90;
inline constexpr int A5X = 148;             // mm
inline constexpr int A5Y = 210;             // mm
inline constexpr int PreviewWidth = 524;    // Trunc(148 / 25.4 * 90)
inline constexpr int PreviewHeight = 744;   // Trunc(210 / 25.4 * 90)

// Clears the preview canvas to a blank page with the starting tools of
// `settings` (the preview canvas reports the A5 page at DPI dots per inch).
void SetPreviewValues(Canvas& canvas, const PrintSettings& settings);

// The preview of page type `number`: a blank page and the type's first
// sheet, on the side of settings.pageLR and, for a weekly sheet, from the
// year's first day.  A number without a page type leaves the blank page.
void PreviewPage(int number, Canvas& canvas, const PrintSettings& settings, const YearCalendar& calendar,
                 const EventDays& events);
// The same with the program's settings, calendar and events.
void PreviewPage(int number, Canvas& canvas);
