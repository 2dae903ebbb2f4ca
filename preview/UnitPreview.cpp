#include "UnitPreview.h"

#include "PageFrame.h"
#include "PageTypes.h"
#include "PrintSettings.h"

void SetPreviewValues(Canvas& canvas) {
    ClearCanvas(canvas);
    SetDrawingTools(canvas);
    // The preview page is the A5 sheet itself, at DPI dots per inch.
    paperXmm = A5X;
    paperYmm = A5Y;
    paperXpix = PreviewWidth;
    paperYpix = PreviewHeight;
    pixXmm = static_cast<double>(paperXpix) / paperXmm;
    pixYmm = static_cast<double>(paperYpix) / paperYmm;
}

void PreviewPage(int number, Canvas& canvas) {
    const PageType* type = FindPageType(number);
    if (type != nullptr && type->runState == PreviewRunState::SideFromPageLR) wkPageLR = settings.pageLR;
    SetPreviewValues(canvas);
    if (type == nullptr) return;
    if (type->runState == PreviewRunState::FirstDay) day = 0;
    type->drawFirst(canvas);
}
