// The job of the offset calibration sheet: one sheet.
#include "Calibration.h"
#include "JobSteps.h"
#include "PrintJobs.h"

void PrintCalibration(PrintContext& context) {
    SingleSheetJob(context, {"オフセット確認ページを", "オフセット確認_", CanvasCalibration});
}
