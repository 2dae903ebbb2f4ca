// Writing paper without dates: ruled sheets with a heavy top and bottom line
// and dotted writing lines between, in the ruled-line colour, and graph
// paper in the grid colour.
#pragma once

#include "PageContext.h"

// Ruled, 31 lines 6 mm apart, with date blanks above.
void Canvas005(const PageContext& page);
// Ruled, 23 lines 8 mm apart, with date blanks above.
void Canvas006(const PageContext& page);
// Ruled, 34 lines 5.4 mm apart, every fifth solid; no date blanks.
void Canvas011(const PageContext& page);
// Graph paper of 5-mm squares.
void Canvas007(const PageContext& page);
// Graph paper of 10-mm squares.
void Canvas008(const PageContext& page);
