// The settings and calendar every drawing benchmark starts from: the
// settings of a first start (no settings file), rokuyo printed so that the
// schedules do their heaviest work, and the calendar of `year` with its
// lunisolar table.
#pragma once

#include <QString>

#include "PrintSettings.h"
#include "Settings.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

inline void UseBenchState(int year = 2027) {
    ReadSettingsFile(QString());   // no file: the defaults of a first start
    settings.printRokuyo = true;
    calendar.ThisYear = year;
    MakeCalendar();
}
