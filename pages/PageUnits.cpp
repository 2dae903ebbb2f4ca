#include "PageUnits.h"

#include <cmath>

#include "PageFrame.h"
#include "PrintSettings.h"

int PixX(double mm) { return static_cast<int>(std::trunc(mm * pixXmm)); }

int PixY(double mm) { return static_cast<int>(std::trunc(mm * pixYmm)); }

PageOrigin GetPageOrigin(std::string_view side, int marginX, int marginY) {
    // The whole-millimetre sum is formed first and converted once.
    const int xMm = side == "L" ? pageOffsetXL + marginX : pageOffsetXR + HoleX + marginX;
    return PageOrigin{PixX(xMm), PixY(pageOffsetY + marginY)};
}
