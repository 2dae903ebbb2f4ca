// The jobs of the two year calendars: one sheet each.
#include "JobSteps.h"
#include "PrintJobs.h"
#include "YearCalendars.h"

void Print001(PrintContext& context) {
    SingleSheetJob(context, {"カレンダーを", "カレンダー１_", Canvas001});
}

void Print002(PrintContext& context) {
    SingleSheetJob(context, {"カレンダーを", "カレンダー２_", Canvas002});
}
