// A month of ruled rows, one row a day, to write appointments in: the day,
// its weekday, the holiday falling on it and, if asked for, its rokuyo.
// The side of the sheet comes from its page context, as the print jobs alternate it.
#pragma once

#include "PageContext.h"

// Half a month on one sheet in rows of 12 mm: days 1 to 16 when `dayfm` is
// 0, days 17 to 31 when it is 16.  `mnt` is the month 0..11.
void Canvas003(const PageContext& page, int mnt, int dayfm);
// A whole month on one sheet in rows of 6 mm.
void Canvas004(const PageContext& page, int mnt);
