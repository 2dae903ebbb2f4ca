#include "DrawIdioms.h"

#include "PageUnits.h"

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

void TextAbove(Canvas& canvas, int x, int lineY, double gapMm, std::string_view text) {
    canvas.TextOut(x, lineY - canvas.TextHeight(text) - PixY(gapMm), text);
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
