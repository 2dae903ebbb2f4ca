// The jobs of the two manuscript papers: one sheet each.
#include "JobSteps.h"
#include "ManuscriptPaper.h"
#include "PrintJobs.h"

void Print019(PrintContext& context) {
    SingleSheetJob(context, {"原稿用紙を", "原稿用紙400_", Canvas019});
}

void Print020(PrintContext& context) {
    SingleSheetJob(context, {"原稿用紙を", "原稿用紙200_", Canvas020});
}
