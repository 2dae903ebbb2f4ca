#include "UnitPreview.h"

#include "PageFrame.h"
#include "PrintSettings.h"
#include "YearCalendars.h"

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

// Page types whose layout is not drawn yet show the blank prepared page;
// each routine already sets the run state its layout reads.

void Preview001(Canvas& canvas) {
    SetPreviewValues(canvas);
    Canvas001(canvas);
}

void Preview002(Canvas& canvas) {
    SetPreviewValues(canvas);
    Canvas002(canvas);
}

void Preview003(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview004(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview005(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview006(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview007(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview008(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview009(Canvas& canvas) {
    SetPreviewValues(canvas);
    day = 0;
}

void Preview010(Canvas& canvas) {
    SetPreviewValues(canvas);
    day = 0;
}

void Preview011(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview012(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview013(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview014(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview015(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview016(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview017(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview018(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview019(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview020(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview021(Canvas& canvas) {
    wkPageLR = pageLR;
    SetPreviewValues(canvas);
}

void Preview022(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview023(Canvas& canvas) {
    SetPreviewValues(canvas);
    day = 0;
}

void Preview024(Canvas& canvas) { SetPreviewValues(canvas); }

void Preview025(Canvas& canvas) { SetPreviewValues(canvas); }

const PreviewRoutine PreviewRoutines[25] = {
    Preview001, Preview002, Preview003, Preview004, Preview005, Preview006, Preview007,
    Preview008, Preview009, Preview010, Preview011, Preview012, Preview013, Preview014,
    Preview015, Preview016, Preview017, Preview018, Preview019, Preview020, Preview021,
    Preview022, Preview023, Preview024, Preview025,
};
