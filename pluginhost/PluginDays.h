// Day information for page-type libraries: one day of the years the
// program offers, as its own pages print it.
#pragma once

#include <cstdint>

#include "ShiorigoPlugin.h"

// Fills `info` (as far as info.size reaches) for the date: weekday,
// holiday under the holiday rules in force, lunisolar date and rokuyo, era
// texts and the colours the program's pages give the day.  False, `info`
// untouched, for a date that does not exist, a year outside the program's
// years, or an info.size that is too small.
bool FillDayInfo(std::int32_t year, std::int32_t month, std::int32_t day, ShiorigoDayInfo& info);
