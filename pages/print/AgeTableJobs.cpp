// The jobs of the two age quick-reference tables: one sheet each.
#include "AgeTables.h"
#include "JobSteps.h"
#include "PrintJobs.h"

void Print024(PrintContext& context) {
    SingleSheetJob(context, {"年齢早見表を", "年齢早見表１_", Canvas024});
}

void Print025(PrintContext& context) {
    SingleSheetJob(context, {"年齢早見表を", "年齢早見表２_", Canvas025});
}
