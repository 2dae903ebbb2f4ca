/*
 * Gathers one sheet's inputs; canvas, settings, calendar and events are held by reference, so they
 * must outlive the context.
 */
#include "PageContext.h"

#include <utility>

PageContext::PageContext(Canvas& onCanvas, std::string onSide, const PrintSettings& withSettings,
                         const YearCalendar& ofCalendar, const EventDays& withEvents, int firstDay)
    : canvas(onCanvas),
      geometry(PageGeometry::Of(onCanvas)),
      side(std::move(onSide)),
      day(firstDay),
      settings(withSettings),
      calendar(ofCalendar),
      events(withEvents) {}
