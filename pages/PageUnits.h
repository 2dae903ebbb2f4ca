// Millimetres to device pixels, and the page origin of a left or right
// sheet.  Every conversion truncates toward zero.  Layouts state positions
// in millimetres and leave the pixel arithmetic to these helpers, which know
// the three ways a sheet converts them:
//
// - a position given as a sum of millimetre terms (4 + 43 × n) is the sum of
//   the separately converted terms: origin.X(4, 43 * n);
// - a pitch converted once and then accumulated (ruled lines evenly spaced in
//   whole pixels): origin.Y(top) + StepY(pitch, i);
// - a centre minus half a text width, truncated once: CentredLeftX(...).
//
// Pixel values that do not fit an int saturate at its limits, so offsets
// read from a settings file, however large, never overflow.
#pragma once

#include <cstdint>
#include <string_view>

int PixX(double mm);   // Trunc(mm * pixXmm)
int PixY(double mm);   // Trunc(mm * pixYmm)
// Trunc(mm * pixelsPerMm) the same way, at the scale of a canvas other than
// the one prepared last.
int PixAt(double mm, double pixelsPerMm);

// An int of a wider sum, held at the limits of int.
int SaturatedPix(std::int64_t pix);

// The i-th position of a pitch converted once: i × Trunc(pitch × pixXmm).
int StepX(double pitchMm, int i);
int StepY(double pitchMm, int i);

struct PageOrigin {
    int baseXpix = 0;
    int baseYpix = 0;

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
};

// Origin of a sheet for `side` ("L" a left page, anything else a right page)
// with the page type's own margins in whole millimetres.  The whole-millimetre
// sum of offset, binder hole and margin is formed first and converted once.
PageOrigin GetPageOrigin(std::string_view side, int marginX, int marginY);
