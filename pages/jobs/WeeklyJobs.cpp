// The jobs of the three one-week pages: every week whose first day lies in
// the year, one document per week or all weeks in one document.
#include "PrintJobs.h"
#include "WeeklyJob.h"
#include "WeeklySchedules.h"

void Print009a(PrintContext& context) { WeeklyJob(context, false, Canvas009); }
void Print009b(PrintContext& context) { WeeklyJob(context, true, Canvas009); }

void Print010a(PrintContext& context) { WeeklyJob(context, false, Canvas010); }
void Print010b(PrintContext& context) { WeeklyJob(context, true, Canvas010); }

void Print023a(PrintContext& context) { WeeklyJob(context, false, Canvas023); }
void Print023b(PrintContext& context) { WeeklyJob(context, true, Canvas023); }
