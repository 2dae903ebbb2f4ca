// What one sheet is drawn with: its canvas, the canvas's geometry, the side
// of the binder it goes on, the settings, the calendar and the events.  A
// job or a preview makes one per sheet and hands it to the layout; nothing a
// layout reads lives anywhere else, so sheets on different canvases can be
// drawn at the same time.
#pragma once

#include <string>
#include <string_view>

#include "Canvas.h"
#include "EventDays.h"
#include "PageUnits.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

struct PageContext {
    // The canvas's geometry measured from its device now.
    PageContext(Canvas& onCanvas, std::string onSide, const PrintSettings& withSettings,
                const YearCalendar& ofCalendar, const EventDays& withEvents, int firstDay = 0);

    Canvas& canvas;
    PageGeometry geometry;
    std::string side;   // "L" a left page; anything else a right page
    // The calendar.ARDAYS index of a weekly sheet's first day; the sheets of
    // other layouts leave it alone.
    int day = 0;
    const PrintSettings& settings;
    const YearCalendar& calendar;
    const EventDays& events;

    // The sheet's origin on its side with the layout's own margins (mm).
    PageOrigin Origin(int marginX, int marginY) const {
        return GetPageOrigin(geometry, settings, side, marginX, marginY);
    }
};
