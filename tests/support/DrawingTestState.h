// Settings, run state and calendar that every drawing and printing test
// starts from: Japanese names, Sunday-first weeks, no offsets, the IPAex
// typeface, no rokuyo, the run state cleared (jobs and previews set it), and
// the calendar of the given year (the planner year from `startMonth`, January
// unless given) under the current law.
#pragma once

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
    wkPageLR.clear();
    day = 0;
    weeks = 0;
    calendar.ThisYear = year;
    settings.startMonth = startMonth;
    calendar.StartMonth = startMonth;
    calendarRules = CalendarRules::Current;
    settings.printLayout = {};
    MakeCalendar();
}
