/*
 * Places the heading and the row texts of the weekly pages, turning millimetres into pixels
 * through PageOrigin. DrawRowText and RowTextRect compute a text's top in the same way, so a
 * caller can measure a text and keep other drawing clear of it. The canvas font is shared state:
 * DrawRowText sets the size but draws in whatever colour its caller left, while the two measuring
 * functions put the size back.
 */
#include "WeekPageParts.h"

#include <string>

#include "UnitKyureki.h"
#include "UnitPrint.h"

namespace {

// Millimetres from the page origin.
constexpr double HeaderTop = 3;
constexpr double MonthNumberCentre = 8;
constexpr double MonthNameLeft = 14;
constexpr double YearRight = 124;
constexpr double YearTop = 4.2;
constexpr int HeaderSize = 12;
constexpr int YearSize = 10;

daycount::CivilDate DateOf(const RECDAY& d) { return daycount::DecodeDate(daycount::WholeDay(d.Day)); }

}   // namespace

// A week that starts on 30 December 2024 is headed 12 and 2024 although it runs into January. The
// month counts from 1 in the date and from 0 in MonthName.
void DrawWeekHeading(const PageContext& page, PageOrigin origin, const RECDAY& first) {
    Canvas& canvas = page.canvas;
    // The month and the calendar year of the week's first day.
    const daycount::CivilDate date = DateOf(first);
    canvas.Font.Color = clBlack;
    canvas.Font.Size = HeaderSize;
    const std::string number = std::to_string(date.month);
    TextAt(canvas, origin.CentredLeftX(MonthNumberCentre, canvas.TextWidth(number)), origin.Y(HeaderTop),
           number);
    TextAt(canvas, origin.X(MonthNameLeft), origin.Y(HeaderTop),
           MonthName(page.settings, TraditionalMonths, date.month - 1));
    canvas.Font.Size = YearSize;
    TextRight(canvas, origin.X(YearRight), origin.Y(YearTop), std::to_string(date.year));
}

void DrawRowText(Canvas& canvas, PageOrigin origin, double rowTop, double rowHeight, int row,
                 const RowText& place, std::string_view text) {
    canvas.Font.Size = place.size;
    // With rowTop 10, rowHeight 27, row 2 and down 1.8 the text's top lies 10 + 54 + 1.8 = 65.8 mm
    // below the origin.
    const int y = origin.Y(rowTop, rowHeight * row, place.down);
    if (place.right > place.left) {
        const int left = origin.X(place.left), right = origin.X(place.right);
        switch (place.align) {
        case Align::Left:
            // The width runs from x, where the text starts, not from the cell's left edge: x 0.2
            // and right 19.5 leave 19.3 mm.
            TextInWidth(canvas, origin.X(place.x), y, right - origin.X(place.x), text, 2);
            break;
        case Align::Centred: TextCentredInside(canvas, origin.X(place.x), y, left, right, text); break;
        case Align::Right: {
            const FittedText fitted = FitText(canvas, text, origin.X(place.x) - left);
            // The fitted size must be set before TextRight, which needs the text's width in the
            // final font to end it at x; place.size is put back afterwards.
            canvas.Font.Size = fitted.size;
            TextRight(canvas, origin.X(place.x), y, fitted.lines.front());
            canvas.Font.Size = place.size;
            break;
        }
        }
        return;
    }
    switch (place.align) {
    case Align::Left: TextAt(canvas, origin.X(place.x), y, text); break;
    case Align::Centred: TextCentredX(canvas, origin.X(place.x), y, text); break;
    case Align::Right: TextRight(canvas, origin.X(place.x), y, text); break;
    }
}

// Measures all seven names, not just the one to be drawn, so the result does not depend on the
// day. Callers copy it into the size of their RowText before drawing; without a cell it is
// place.size unchanged.
int WeekdayNameSize(const PageContext& page, PageOrigin origin, const RowText& place,
                    const WeekdayNames& names) {
    Canvas& canvas = page.canvas;
    if (place.right <= place.left) return place.size;
    const int size = canvas.Font.Size;
    canvas.Font.Size = place.size;
    const auto name = [&](int dow) { return WeekdayNameOf(page.settings, names, dow); };
    const int fits = FitSizeOfAll(canvas, {name(0), name(1), name(2), name(3), name(4), name(5), name(6)},
                                  origin.X(place.right) - origin.X(place.left));
    canvas.Font.Size = size;
    return fits;
}

TRect RowTextRect(Canvas& canvas, PageOrigin origin, double rowTop, double rowHeight, int row,
                  const RowText& place, std::string_view text) {
    const int savedSize = canvas.Font.Size;
    canvas.Font.Size = place.size;
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    canvas.Font.Size = savedSize;
    const int y = origin.Y(rowTop, rowHeight * row, place.down);
    int x = origin.X(place.x);
    // x is the anchor of the text, not yet its left edge: a centred text 41 pixels wide moves 20
    // to the left, and a right-aligned one moves by its full width so that it ends at the anchor.
    if (place.align == Align::Centred) x -= width / 2;
    if (place.align == Align::Right) x -= width;
    return TRect{x, y, x + width, y + height};
}

void DrawRowRokuyo(const PageContext& page, PageOrigin origin, double rowTop, double rowHeight, int row,
                   const RowText& place, const RECDAY& d) {
    Canvas& canvas = page.canvas;
    if (!page.settings.printRokuyo) return;
    const std::string rokuyo = GetRokuyo(d.Day);
    // Returning here leaves the font colour untouched; once a rokuyo is drawn, its colour stays on
    // the canvas, so the next text needs its own colour set.
    if (rokuyo.empty()) return;
    canvas.Font.Color = RokuyoColor(rokuyo);
    DrawRowText(canvas, origin, rowTop, rowHeight, row, place, rokuyo);
}
