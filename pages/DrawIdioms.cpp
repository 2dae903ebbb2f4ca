/*
 * Draws text and lines on a canvas, and shrinks, breaks or cuts a text too wide for its place.
 * FitText does the fitting: it sets one font size after another, measures at each, and returns the
 * size found with the lines, the caller's size restored. TextInWidth and TextCentredInside then
 * set that size again to draw, and restore the old one. Widths depend on the font the canvas holds
 * at the time, so the caller sets it up first.
 */
#include "DrawIdioms.h"

#include <algorithm>

namespace {

// Bytes of the UTF-8 character that starts at `at`.
std::size_t CharLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: 月 starts with 0xE6, which is below 0xF0, so 3 bytes.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text counts only the bytes left, so stepping by this
    // length cannot pass the end.
    return std::min(length, text.size() - at);
}

// The longest start of `text`, whole characters, at most `width` wide.
std::size_t FittingPrefix(Canvas& canvas, std::string_view text, int width) {
    std::size_t fits = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = at + CharLength(text, at);
        // Measures the whole start each time instead of adding up single character widths.
        if (canvas.TextWidth(text.substr(0, next)) > width) break;
        fits = at = next;
    }
    return fits;
}

// `text` broken into lines of at most `width`; false if it takes more than
// `maxLines` (or a line cannot hold a single character).
bool Break(Canvas& canvas, std::string_view text, int width, int maxLines, std::vector<std::string>& lines) {
    lines.clear();
    while (!text.empty()) {
        // On failure the lines filled so far stay in `lines`; FitText clears them between sizes
        // but keeps them for its final cut.
        if (static_cast<int>(lines.size()) == maxLines) return false;
        const std::size_t fits = FittingPrefix(canvas, text, width);
        if (fits == 0) return false;
        lines.emplace_back(text.substr(0, fits));
        text.remove_prefix(fits);
    }
    return true;
}

}   // namespace

FittedText FitText(Canvas& canvas, std::string_view text, int width, int maxLines) {
    const int size = canvas.Font.Size;
    FittedText fitted;
    // A font already below MinFitSize is tried at its own size only, never enlarged: 5 runs from 5
    // to 5.
    for (fitted.size = size; fitted.size >= std::min(size, MinFitSize); --fitted.size) {
        canvas.Font.Size = fitted.size;
        if (canvas.TextWidth(text) <= width) {
            fitted.lines = {std::string(text)};
            break;
        }
        if (maxLines > 1 && Break(canvas, text, width, maxLines, fitted.lines)) break;
        fitted.lines.clear();
    }
    if (fitted.lines.empty()) {
        // Too long even at the smallest size: what fits of it.
        fitted.size = std::min(size, MinFitSize);
        canvas.Font.Size = fitted.size;
        // The result does not matter here: a text needing three lines with maxLines 2 keeps its
        // first two and loses the rest.
        Break(canvas, text, width, maxLines, fitted.lines);
        // Where not even one character fits, the result is a single empty line, so callers can
        // rely on lines.front().
        if (fitted.lines.empty())
            fitted.lines = {std::string(text.substr(0, FittingPrefix(canvas, text, width)))};
    }
    canvas.Font.Size = size;
    return fitted;
}

int FitSizeOfAll(Canvas& canvas, std::initializer_list<std::string_view> texts, int width) {
    const int size = canvas.Font.Size;
    int fits = size;
    // The smallest size is returned without measuring: from 9 the loop tries 9, 8 and 7, then
    // gives 6.
    for (; fits > std::min(size, MinFitSize); --fits) {
        canvas.Font.Size = fits;
        if (std::all_of(texts.begin(), texts.end(),
                        [&](std::string_view text) { return canvas.TextWidth(text) <= width; }))
            break;
    }
    canvas.Font.Size = size;
    return fits;
}

int TextInWidth(Canvas& canvas, int x, int y, int width, std::string_view text, int maxLines) {
    const int size = canvas.Font.Size;
    const FittedText fitted = FitText(canvas, text, width, maxLines);
    canvas.Font.Size = fitted.size;
    for (const std::string& line : fitted.lines) {
        canvas.TextOut(x, y, line);
        y += canvas.TextHeight(line);
    }
    // Restored only after the loop, because the line heights are measured at the fitted size.
    canvas.Font.Size = size;
    return y;
}

void TextCentredInside(Canvas& canvas, int cx, int y, int left, int right, std::string_view text) {
    const int size = canvas.Font.Size;
    const FittedText fitted = FitText(canvas, text, right - left);
    canvas.Font.Size = fitted.size;
    const std::string& line = fitted.lines.front();
    const int width = canvas.TextWidth(line);
    // With left 100, right 200, width 40 and cx 110, the centred start 90 moves to 100. The inner
    // max keeps the upper bound from falling below `left`, which std::clamp requires.
    canvas.TextOut(std::clamp(cx - width / 2, left, std::max(left, right - width)), y, line);
    canvas.Font.Size = size;
}

void TextAt(Canvas& canvas, int x, int y, std::string_view text) { canvas.TextOut(x, y, text); }

void TextCentred(Canvas& canvas, int cx, int cy, std::string_view text) {
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    canvas.TextOut(cx - width / 2, cy - height / 2, text);
}

void TextCentredX(Canvas& canvas, int cx, int y, std::string_view text) {
    canvas.TextOut(cx - canvas.TextWidth(text) / 2, y, text);
}

void TextRight(Canvas& canvas, int x, int y, std::string_view text) {
    canvas.TextOut(x - canvas.TextWidth(text), y, text);
}

void TextAbove(Canvas& canvas, int x, int lineY, int gapPx, std::string_view text) {
    canvas.TextOut(x, lineY - canvas.TextHeight(text) - gapPx, text);
}

void Box(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.MoveTo(left, top);
    canvas.LineTo(left, bottom);
    canvas.LineTo(right, bottom);
    canvas.LineTo(right, top);
    canvas.LineTo(left, top);
}

void FilledBar(Canvas& canvas, const TRect& rect, TColor color) {
    canvas.Brush.Color = color;
    canvas.FillRect(rect);
    // White whatever the brush was before, so a caller using another colour has to set it again.
    canvas.Brush.Color = clWhite;
}

void Line(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void HeavyLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.Pen.Width = 2;
    Line(canvas, x1, y1, x2, y2);
    canvas.Pen.Width = 1;
}

void DottedLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.Pen.Style = PenStyle::Dot;
    Line(canvas, x1, y1, x2, y2);
    canvas.Pen.Style = PenStyle::Solid;
}
