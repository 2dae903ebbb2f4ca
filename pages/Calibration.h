// The offset calibration sheet: a millimetre ruler along each edge of the
// A5 sheet and crosses at known positions, drawn from the page origin the
// current offsets give the sheet's side (page.side; without the binder-hole margin of
// right pages: the rulers measure the paper, not a layout on it).  Printed,
// the distance from a paper edge to a ruler's "10" tells how far the printer
// moves the page: exactly 10 mm when the offsets are right.
#pragma once

#include "PageContext.h"

// Sheet size the rulers span, mm.
inline constexpr double CalibrationWidth = 148;
inline constexpr double CalibrationHeight = 210;
// How far a ruler's ticks reach in from the edge: every millimetre, every
// fifth, every tenth (which also carries its number).
inline constexpr double CalibrationTick1 = 2;
inline constexpr double CalibrationTick5 = 3.5;
inline constexpr double CalibrationTick10 = 5;
// Half the length of a cross's arms, mm.
inline constexpr double CalibrationCrossArm = 5;

struct CalibrationCross {
    double x;   // mm from the sheet's left edge
    double y;   // mm from its top edge
};
// The crosses, in the order they are drawn: the four corners of a
// rectangle 30 mm in from the edges, and the centre of the sheet.
inline constexpr CalibrationCross CalibrationCrosses[] = {
    {30, 30}, {118, 30}, {74, 105}, {30, 180}, {118, 180}};

void CanvasCalibration(const PageContext& page);
