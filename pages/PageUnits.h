// Millimetres to device pixels, and the page origin of a left or right
// sheet.  Every conversion truncates toward zero; a position given as a sum
// of millimetre terms is the sum of the separately converted terms.
#pragma once

#include <string_view>

int PixX(double mm);   // Trunc(mm * pixXmm)
int PixY(double mm);   // Trunc(mm * pixYmm)

struct PageOrigin {
    int baseXpix = 0;
    int baseYpix = 0;
};

// Origin of a sheet for `side` ("L" a left page, anything else a right page)
// with the page type's own margins in whole millimetres.
PageOrigin GetPageOrigin(std::string_view side, int marginX, int marginY);
