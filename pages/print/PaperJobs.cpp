// The jobs of the ruled sheets and the graph paper: one sheet each.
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
