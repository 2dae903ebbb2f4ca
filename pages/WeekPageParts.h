// What the weekly pages share: the heading with the month and the year, and
// the texts of a day row placed from the row's top.
#pragma once

#include <string_view>

#include "Canvas.h"
#include "PageContext.h"
#include "PageNames.h"
#include "PageUnits.h"
#include "UnitCalendar.h"

// Month number centred on 8 mm, month name at 14 mm, both 3 mm down in 12
// points; the year right-aligned at 124 mm, 4.2 mm down in 10 points; all
// black.  `first` is the day whose month heads the page.
void DrawWeekHeading(const PageContext& page, PageOrigin origin, const RECDAY& first);

enum class Align { Left, Centred, Right };

// A text of a day row: its size, how it stands on x and its top below the
// row's top, in millimetres.  Where the row gives it a cell (from `left` to
// `right`, millimetres from the origin), a text too wide for it is shrunk
// or cut to fit (a left-aligned one may take two lines), and a centred one
// is kept inside it.
struct RowText {
    int size;
    Align align;
    double x;
    double down;
    double left = 0;
    double right = 0;   // no cell where right is not beyond left
};

// The text placed in the row whose top is `rowTop` + `rowHeight` × `row`
// from the origin, in the current font colour.
void DrawRowText(Canvas& canvas, PageOrigin origin, double rowTop, double rowHeight, int row,
                 const RowText& place, std::string_view text);

// The size of `place` at which each weekday name of `names` (by settings.dayJE)
// fits the cell of `place`: the names of a sheet share one size.
int WeekdayNameSize(const PageContext& page, PageOrigin origin, const RowText& place,
                    const WeekdayNames& names);

// Where DrawRowText puts `text`: its rectangle in device pixels.
TRect RowTextRect(Canvas& canvas, PageOrigin origin, double rowTop, double rowHeight, int row,
                  const RowText& place, std::string_view text);

// The rokuyo of the day in its colour where settings.printRokuyo asks for it; a day
// outside 2000 to 2099 has none and draws nothing.
void DrawRowRokuyo(const PageContext& page, PageOrigin origin, double rowTop, double rowHeight, int row,
                   const RowText& place, const RECDAY& d);
