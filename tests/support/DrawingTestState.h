// Settings, run state and calendar that every drawing and printing test
// starts from: Japanese names, Sunday-first weeks, no offsets, the IPAex
// typeface, no rokuyo, the run state cleared (jobs and previews set it), and
// the calendar of the given year under the current law.
#pragma once

#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

inline void UseDrawingTestState(int year = 2018, const char* side = "L") {
    pageLR = side;
    monJE = "J";
    dayJE = "J";
    startMonday = false;
    pageOffsetXL = 0;
    pageOffsetXR = 0;
    pageOffsetY = 0;
    fontName = "IPAexGothic";
    printRokuyo = false;
    wkPageLR.clear();
    day = 0;
    weeks = 0;
    ThisYear = year;
    calendarRules = CalendarRules::Current;
    printLayout = {};
    MakeCalendar();
}
