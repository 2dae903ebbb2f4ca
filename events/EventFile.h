// Reading the user's iCalendar file (RFC 5545) into events by day, through
// libical: VEVENTs with their repetitions (RRULE, RDATE, EXDATE and changed
// occurrences by RECURRENCE-ID) on the days of a range, cancelled ones left
// out, times in the computer's local time zone.  A file from elsewhere may be
// anything: what can be read is kept, the first problem is named, and a file
// that is no calendar at all is told apart.  Repetitions are expanded only
// over the range asked for, and no rule runs without bound.
#pragma once

#include <string>
#include <string_view>

#include "EventDays.h"

enum class EventFileState {
    Read,         // every event read
    PartlyRead,   // events read, but something in the file was not understood
    Unreadable,   // missing, unreadable, or no iCalendar data at all
};

struct EventFileResult {
    EventFileState state = EventFileState::Read;
    std::string problem;   // the first problem, in English; empty when Read
    EventDays days;
};

// The events from day count `firstDay` to `lastDay` (both included).
// A caller may have a large text cut into `parts` read side by side (0: one
// for each core the computer has, up to four); the result is the same.  A
// file is read in two parts where the computer has two cores or more, and
// whole when it is too small to gain by it (under 128 KB); the events the
// second part read are copied into the result on the calling thread, so
// that the heap of the thread that read them is left empty for the next.
EventFileResult ReadEventFile(const std::string& path, int firstDay, int lastDay);
EventFileResult ReadEventText(std::string_view text, int firstDay, int lastDay, int parts = 1);

// The days the sheets of the planner year of `year` from `startMonth` can
// show: from day 1 of the month before it (the first week's row; 1 December
// of the year before for January) to the last day of the month after it
// (31 January of the year after).
int FirstPrintedDay(int year, int startMonth = 1);
int LastPrintedDay(int year, int startMonth = 1);
