// What a print job works with: the chosen printer, the message boxes, the
// pause after each finished document, and the settings, the calendar and the
// events its sheets are drawn from.  The job hands the last three to every
// sheet in its PageContext.
#pragma once

#include <functional>

#include "EventDays.h"
#include "PrintSettings.h"
#include "Printer.h"
#include "Prompter.h"
#include "UnitCalendar.h"

struct PrintContext {
    Printer& printer;
    Prompter& prompter;
    // Waits the given milliseconds; the program really waits, tests count.
    std::function<void(int milliseconds)> pause;
    const PrintSettings& settings;
    const YearCalendar& calendar;
    const EventDays& events;
};

// Blocks the calling thread for the given milliseconds.
void SleepMilliseconds(int milliseconds);
