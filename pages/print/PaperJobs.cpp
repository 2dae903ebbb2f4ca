// The jobs of the ruled sheets, the graph paper and the offset calibration
// sheet: one sheet each.
#include "Calibration.h"
#include "JobSteps.h"
#include "Papers.h"
#include "PrintJobs.h"

void Print005(PrintContext& context) {
    SingleSheetJob(context, {"横罫線ページを", "横罫線_6mm_", Canvas005});
}

void Print006(PrintContext& context) {
    SingleSheetJob(context, {"横罫線ページを", "横罫線_8mm_", Canvas006});
}

void Print011(PrintContext& context) {
    SingleSheetJob(context, {"横罫線ページを", "横罫線_54mm_", Canvas011});
}

void Print007(PrintContext& context) {
    SingleSheetJob(context, {"方眼紙を", "方眼紙_5mm_", Canvas007});
}

void Print008(PrintContext& context) {
    SingleSheetJob(context, {"方眼紙を", "方眼紙_10mm_", Canvas008});
}

void PrintCalibration(PrintContext& context) {
    SingleSheetJob(context, {"オフセット確認ページを", "オフセット確認_", CanvasCalibration});
}
