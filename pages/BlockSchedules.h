// Months as grids of day cells to write in: a block calendar of six week
// rows on one sheet or spread over two facing sheets, and six months side
// by side on one sheet, one line a day.  The side of every sheet comes from
// its page context, as the print jobs alternate it.
#pragma once

#include "PageContext.h"

// Month `mnt` (0..11) in seven day columns, weeks starting on Monday when
// settings.startMonday is set.
void Canvas012(const PageContext& page, int mnt);
// Month `mnt` on two facing sheets, always Monday first: Monday to
// Wednesday with the month's name, then Thursday to Sunday with the year.
void Canvas018a(const PageContext& page, int mnt);
void Canvas018b(const PageContext& page, int mnt);
// Months `mnt` to `mnt` + 5 (`mnt` 0 or 6) in six columns of day lines.
void Canvas013(const PageContext& page, int mnt);
