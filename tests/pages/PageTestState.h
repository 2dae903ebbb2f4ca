// Settings and calendar every page test starts from: a left page with no
// offsets, Japanese names, Sunday-first weeks and the calendar of 2018.
#pragma once

#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

inline void UsePageTestState(int year = 2018) {
    pageLR = "L";
    monJE = "J";
    dayJE = "J";
    startMonday = false;
    pageOffsetXL = 0;
    pageOffsetXR = 0;
    pageOffsetY = 0;
    fontName = "IPAexGothic";
    printRokuyo = false;
    wkPageLR = "L";
    day = 0;
    if (ThisYear != year || ARDAYS.empty()) {
        ThisYear = year;
        MakeCalendar();
    }
}
