#include "PageFrame.h"

#include "PrintSettings.h"

std::int32_t paperXmm = 0;
std::int32_t paperYmm = 0;
std::int32_t paperXpix = 0;
std::int32_t paperYpix = 0;
double pixXmm = 0;
double pixYmm = 0;

std::string wkPageLR;
std::int32_t day = 0;
std::int32_t weeks = 0;

void SetDrawingTools(Canvas& canvas) {
    canvas.Font.Name = settings.fontName;
    canvas.Font.Size = 8;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clBlack;
    canvas.Font.Color = clBlack;
}

void SetPrintValues(Canvas& canvas) {
    SetDrawingTools(canvas);
    paperXmm = canvas.GetDeviceCaps(HORZSIZE);
    paperYmm = canvas.GetDeviceCaps(VERTSIZE);
    paperXpix = canvas.GetDeviceCaps(HORZRES);
    paperYpix = canvas.GetDeviceCaps(VERTRES);
    pixXmm = static_cast<double>(paperXpix) / paperXmm;
    pixYmm = static_cast<double>(paperYpix) / paperYmm;
}

void ClearCanvas(Canvas& canvas) {
    canvas.ResetTools();
    const TRect area = canvas.ClipRect();
    canvas.Brush.Color = clWhite;
    canvas.FillRect(area);
}
