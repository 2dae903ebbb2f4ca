// The personal events of a day in its free writing area: a few lines in the
// events' own colour, in start-time order, and "+N" at the end of the last
// line for those that do not fit.  Nothing at all is drawn on a day without
// events, so that without an event file every sheet stays as it was.
#pragma once

#include <string>
#include <string_view>

#include "Canvas.h"
#include "EventDays.h"
#include "PageContext.h"
#include "UnitCalendar.h"

// One sheet's rule for its events: the text size and the line pitch.
struct EventLines {
    int size;       // points
    double pitch;   // mm from one line's top to the next
};

// Where a day's events go in a row or box of a sheet, in mm from the row's
// (or box's) top-left corner: from `left` to `right`, `top` to `bottom`.
// Texts printed at the right end of the row (holiday name, rokuyo) keep
// `gap` mm of white before them.
struct EventArea {
    double left;
    double top;
    double right;
    double bottom;
    double gap;
    EventLines lines;
};

// Narrows `area` to keep `gapPx` of white beside `text` where the two
// share rows: from the right when the text stands in the area's right half,
// from the left otherwise.
void AvoidText(TRect& area, const TRect& text, int gapPx);

// Whether the day has events to print.
bool HasEvents(const EventDays& events, const RECDAY& d);

// The day's events in the area (device pixels, right and bottom excluded),
// one a line from the top while whole lines fit; a text too long for the
// width cut with "…".  The font's size and colour are put back afterwards.
void DrawDayEvents(const PageContext& page, const TRect& area, const EventLines& lines, const RECDAY& d);

// `text` cut at a character so that it and "…" fit `width` pixels; `text`
// itself when it fits.
std::string EllipsizedText(Canvas& canvas, std::string_view text, int width);
