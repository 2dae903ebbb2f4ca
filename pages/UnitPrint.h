// Everything a page layout draws with: the print settings, the page frame,
// millimetre conversion, drawing idioms, day colours, names and the calendar.
#pragma once

#include "Canvas.h"
#include "DayColours.h"
#include "DrawIdioms.h"
#include "PageFrame.h"
#include "PageContext.h"
#include "PageNames.h"
#include "PageUnits.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"
