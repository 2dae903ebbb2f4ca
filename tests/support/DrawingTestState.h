// Settings, run state and calendar that every drawing and printing test
// starts from: Japanese names, Sunday-first weeks, no offsets, the IPAex
// typeface, no rokuyo, and the calendar of the given year (the planner year
// from `startMonth`, January unless given) under the current law; and the
// context of a sheet drawn from them.
#pragma once

#include <string>

#include "EventDays.h"
#include "PageContext.h"
#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

inline void UseDrawingTestState(int year = 2018, const char* side = "L", int startMonth = 1) {
    settings.pageLR = side;
    settings.monJE = "J";
    settings.dayJE = "J";
    settings.startMonday = false;
    settings.pageOffsetXL = 0;
    settings.pageOffsetXR = 0;
    settings.pageOffsetY = 0;
    settings.fontName = "IPAexGothic";
    settings.printRokuyo = false;
    settings.printCon = false;
    calendar.ThisYear = year;
    settings.startMonth = startMonth;
    calendar.StartMonth = startMonth;
    calendarRules = CalendarRules::Current;
    settings.printLayout = {};
    MakeCalendar();
}

// The context of a sheet on `canvas` drawn from the settings, the calendar
// and the events the test set: on `side` (settings.pageLR unless given), a
// weekly sheet from calendar.ARDAYS[day].
inline PageContext TestPage(Canvas& canvas, std::string side = settings.pageLR, int day = 0) {
    return PageContext(canvas, std::move(side), settings, calendar, printEvents, day);
}

// The same sheet's context for a weekly sheet from calendar.ARDAYS[day].
inline PageContext FromDay(const PageContext& page, int day) {
    PageContext week = page;
    week.day = day;
    return week;
}
