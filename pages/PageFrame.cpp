/*
 * Prepares a canvas for a sheet, by setting the drawing tools or by wiping it white.
 */
#include "PageFrame.h"

#include "PrintSettings.h"

void SetDrawingTools(Canvas& canvas, const PrintSettings& printSettings) {
    canvas.Font.Name = printSettings.fontName;
    canvas.Font.Size = 8;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clBlack;
    canvas.Font.Color = clBlack;
}

void ClearCanvas(Canvas& canvas) {
    // Reset before choosing the brush; a later reset could lose the white.
    canvas.ResetTools();
    const TRect area = canvas.ClipRect();
    canvas.Brush.Color = clWhite;
    canvas.FillRect(area);
}
