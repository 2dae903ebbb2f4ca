// The drawing idioms all page layouts share.  Positions are device pixels;
// text sizes are measured on the canvas in its current font.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

// Text with its top-left corner at (x, y).
void TextAt(Canvas& canvas, int x, int y, std::string_view text);
// Text centred on (cx, cy): halves of width and height, rounded toward zero.
void TextCentred(Canvas& canvas, int cx, int cy, std::string_view text);
// Text centred horizontally on cx with its top at y.
void TextCentredX(Canvas& canvas, int cx, int y, std::string_view text);
// Text ending at x, top at y.
void TextRight(Canvas& canvas, int x, int y, std::string_view text);
// Text whose bottom sits gapPx above the line or box top at lineY.
void TextAbove(Canvas& canvas, int x, int lineY, int gapPx, std::string_view text);

// Fitting a text into a width: at the current font size where it fits,
// else at the largest smaller size down to MinFitSize that does, else at
// that size cut short.  A text of several lines breaks between any two
// characters (names in kanji and kana have no spaces).
inline constexpr int MinFitSize = 6;   // points
struct FittedText {
    int size = 0;   // points
    std::vector<std::string> lines;
};
FittedText FitText(Canvas& canvas, std::string_view text, int width, int maxLines = 1);
// The largest size from the current one down to MinFitSize at which every
// one of `texts` fits `width` on one line (MinFitSize if none does), so
// that names of one kind share one size on a sheet.
int FitSizeOfAll(Canvas& canvas, std::initializer_list<std::string_view> texts, int width);
// `text` fitted into `width` pixels and at most `maxLines` lines, the first
// with its top-left corner at (x, y), each further one under it; the font
// size is set back.  Gives the pixel row under its last line.
int TextInWidth(Canvas& canvas, int x, int y, int width, std::string_view text, int maxLines = 1);
// `text` on one line centred on cx but kept inside [left, right), shrunk or
// cut to fit; the font size is set back.
void TextCentredInside(Canvas& canvas, int cx, int y, int left, int right, std::string_view text);

// Closed box: down the left side, along the bottom, up the right, back along the top.
void Box(Canvas& canvas, int left, int top, int right, int bottom);
// Rectangle filled in `color`; the brush goes back to white.
void FilledBar(Canvas& canvas, const TRect& rect, TColor color);
// Plain, 2-pixel and dotted lines; the pen goes back to 1 pixel, solid.
void Line(Canvas& canvas, int x1, int y1, int x2, int y2);
void HeavyLine(Canvas& canvas, int x1, int y1, int x2, int y2);
void DottedLine(Canvas& canvas, int x1, int y1, int x2, int y2);
