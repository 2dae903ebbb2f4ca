// Settings and calendar every print test starts from: a left page, Japanese
// names, no offsets and the calendar of the given year.
#pragma once

#include "PageFrame.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"

inline void UsePrintTestState(int year = 2018, const char* side = "L") {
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
    MakeCalendar();
}
