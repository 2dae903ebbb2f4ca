// Millimetres to device pixels, and the page origin of a left or right
// sheet.  Every conversion truncates toward zero.  Layouts state positions
// in millimetres and leave the pixel arithmetic to these helpers, which know
// the three ways a sheet converts them:
//
// - a position given as a sum of millimetre terms (4 + 43 × n) is the sum of
//   the separately converted terms: origin.X(4, 43 * n);
// - a pitch converted once and then accumulated (ruled lines evenly spaced in
//   whole pixels): origin.Y(top) + origin.StepY(pitch, i);
// - a centre minus half a text width, truncated once: CentredLeftX(...).
//
// The scale is that of the canvas a sheet is drawn on, measured from its
// device (PageGeometry::Of) and carried by the origin, so sheets on several
// canvases at once each convert at their own.  Pixel values that do not fit
// an int saturate at its limits, so offsets read from a settings file,
// however large, never overflow.
#pragma once

#include <cstdint>
#include <string_view>

#include "Canvas.h"

struct PrintSettings;

// Trunc(mm * pixelsPerMm), held at the limits of int.
int PixAt(double mm, double pixelsPerMm);

// An int of a wider sum, held at the limits of int.
int SaturatedPix(std::int64_t pix);

// The drawable area of a canvas and its pixels per millimetre.
struct PageGeometry {
    std::int32_t paperXmm = 0;    // drawable width, whole millimetres
    std::int32_t paperYmm = 0;    // drawable height, whole millimetres
    std::int32_t paperXpix = 0;   // drawable width, device pixels
    std::int32_t paperYpix = 0;   // drawable height, device pixels
    double pixXmm = 0;            // horizontal pixels per millimetre
    double pixYmm = 0;            // vertical pixels per millimetre

    // What the canvas's device reports (GetDeviceCaps).
    static PageGeometry Of(const Canvas& canvas);

    int PixX(double mm) const { return PixAt(mm, pixXmm); }   // Trunc(mm * pixXmm)
    int PixY(double mm) const { return PixAt(mm, pixYmm); }   // Trunc(mm * pixYmm)
    // The i-th position of a pitch converted once: i × Trunc(pitch × pixXmm).
    int StepX(double pitchMm, int i) const { return SaturatedPix(std::int64_t{PixX(pitchMm)} * i); }
    int StepY(double pitchMm, int i) const { return SaturatedPix(std::int64_t{PixY(pitchMm)} * i); }
};

class PageOrigin {
public:
    PageOrigin(const PageGeometry& geometry, int xPix, int yPix)
        : baseXpix(xPix), baseYpix(yPix), geometry_(geometry) {}

    int baseXpix = 0;
    int baseYpix = 0;

    // Another origin at the given pixels, at the same scale.
    PageOrigin At(int xPix, int yPix) const { return PageOrigin(geometry_, xPix, yPix); }

    // The origin plus each millimetre term converted on its own.
    template <typename... Mm>
    int X(Mm... terms) const {
        return SaturatedPix(std::int64_t{baseXpix} + (std::int64_t{0} + ... + PixX(terms)));
    }
    template <typename... Mm>
    int Y(Mm... terms) const {
        return SaturatedPix(std::int64_t{baseYpix} + (std::int64_t{0} + ... + PixY(terms)));
    }

    // Left edge of a text `width` pixels wide centred on `centreMm` from the
    // origin, the centre and the half width truncated together:
    // origin + Trunc(centre × pixXmm − width / 2).
    int CentredLeftX(double centreMm, int width) const;

    // Lengths, not positions: millimetres at this origin's scale.
    int PixX(double mm) const { return geometry_.PixX(mm); }
    int PixY(double mm) const { return geometry_.PixY(mm); }
    int StepX(double pitchMm, int i) const { return geometry_.StepX(pitchMm, i); }
    int StepY(double pitchMm, int i) const { return geometry_.StepY(pitchMm, i); }

    const PageGeometry& Geometry() const { return geometry_; }

private:
    PageGeometry geometry_;
};

// Origin of a sheet for `side` ("L" a left page, anything else a right page)
// with the page type's own margins in whole millimetres, the offsets of
// `settings`.  The whole-millimetre sum of offset, binder hole and margin is
// formed first and converted once.
PageOrigin GetPageOrigin(const PageGeometry& geometry, const PrintSettings& settings, std::string_view side,
                         int marginX, int marginY);
