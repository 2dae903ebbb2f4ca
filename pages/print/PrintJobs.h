// The print jobs of the page types, and the table the print menu and the
// export tool choose them from.
#pragma once

#include "PrintContext.h"

using PrintJob = void (*)(PrintContext& context);

void Print001(PrintContext& context);
void Print002(PrintContext& context);

// The jobs of one page type: `sheets` prints sheet by sheet; `continuous`
// prints runs as single documents and is null where the type has one job.
struct PrintJobRow {
    PrintJob sheets = nullptr;
    PrintJob continuous = nullptr;
};

// The job of page type 1..25, the continuous one where asked for and the
// type has one; null for other numbers and for types without a job yet.
PrintJob FindPrintJob(int pageType, bool continuous);
