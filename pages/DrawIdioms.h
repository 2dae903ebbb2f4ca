// The drawing idioms all page layouts share.  Positions are device pixels;
// text sizes are measured on the canvas in its current font.
#pragma once

#include <string_view>

#include "Canvas.h"

// Text with its top-left corner at (x, y).
void TextAt(Canvas& canvas, int x, int y, std::string_view text);
// Text centred on (cx, cy): halves of width and height, rounded toward zero.
void TextCentred(Canvas& canvas, int cx, int cy, std::string_view text);
// Text centred horizontally on cx with its top at y.
void TextCentredX(Canvas& canvas, int cx, int y, std::string_view text);
// Text ending at x, top at y.
void TextRight(Canvas& canvas, int x, int y, std::string_view text);
// Text whose bottom sits gapMm above the line or box top at lineY.
void TextAbove(Canvas& canvas, int x, int lineY, double gapMm, std::string_view text);

// Closed box: down the left side, along the bottom, up the right, back along the top.
void Box(Canvas& canvas, int left, int top, int right, int bottom);
// Rectangle filled in `color`; the brush goes back to white.
void FilledBar(Canvas& canvas, const TRect& rect, TColor color);
// Plain, 2-pixel and dotted lines; the pen goes back to 1 pixel, solid.
void Line(Canvas& canvas, int x1, int y1, int x2, int y2);
void HeavyLine(Canvas& canvas, int x1, int y1, int x2, int y2);
void DottedLine(Canvas& canvas, int x1, int y1, int x2, int y2);
