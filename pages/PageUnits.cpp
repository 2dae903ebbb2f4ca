#include "PageUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PageFrame.h"
#include "PrintSettings.h"

namespace {

// A product of decimal millimetres and a scale that is a whole number of
// pixels, such as 9.2 x 7 mm at 10 pixels per mm, comes out of binary
// arithmetic a hair below it (643.99999999999989); truncating that would
// put the line a pixel short.  Values this close to a whole number are that
// number; no real measurement lands within this of one by chance.
constexpr double WholePixelTolerance = 1e-9;

// Trunc(value), held at the limits of int; NaN gives 0.
int SaturatedTrunc(double value) {
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value <= low) return std::numeric_limits<int>::min();
    if (value >= high) return std::numeric_limits<int>::max();
    const double whole = std::round(value);
    if (std::abs(value - whole) <= WholePixelTolerance * std::max(1.0, std::abs(value)))
        return static_cast<int>(whole);
    return static_cast<int>(std::trunc(value));
}

}   // namespace

int PixAt(double mm, double pixelsPerMm) { return SaturatedTrunc(mm * pixelsPerMm); }

int SaturatedPix(std::int64_t pix) {
    if (pix < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (pix > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(pix);
}

PageGeometry PageGeometry::Of(const Canvas& canvas) {
    PageGeometry geometry;
    geometry.paperXmm = canvas.GetDeviceCaps(HORZSIZE);
    geometry.paperYmm = canvas.GetDeviceCaps(VERTSIZE);
    geometry.paperXpix = canvas.GetDeviceCaps(HORZRES);
    geometry.paperYpix = canvas.GetDeviceCaps(VERTRES);
    geometry.pixXmm = static_cast<double>(geometry.paperXpix) / geometry.paperXmm;
    geometry.pixYmm = static_cast<double>(geometry.paperYpix) / geometry.paperYmm;
    return geometry;
}

int PageOrigin::CentredLeftX(double centreMm, int width) const {
    return SaturatedPix(std::int64_t{baseXpix} + SaturatedTrunc(centreMm * geometry_.pixXmm - width / 2.0));
}

PageOrigin GetPageOrigin(const PageGeometry& geometry, const PrintSettings& printSettings,
                         std::string_view side, int marginX, int marginY) {
    // The offsets within their limits whoever set them (the settings file
    // and the options are limited already), so that no layout's sum on the
    // origin overflows.
    const std::int64_t xMm =
        side == "L" ? std::int64_t{LimitedPageOffset(printSettings.pageOffsetXL)} + marginX
                    : std::int64_t{LimitedPageOffset(printSettings.pageOffsetXR)} + HoleX + marginX;
    const std::int64_t yMm = std::int64_t{LimitedPageOffset(printSettings.pageOffsetY)} + marginY;
    return PageOrigin(geometry, geometry.PixX(static_cast<double>(xMm)),
                      geometry.PixY(static_cast<double>(yMm)));
}
