// The print jobs of the page types with more than one sheet; the page-type
// table (PageTypes.h) lists them for the print menu and the export tool, and
// holds the single-sheet types' jobs in their rows.
#pragma once

#include "PrintContext.h"

using PrintJob = void (*)(PrintContext& context);

// Weekly schedules: a week on one sheet, a week on two facing sheets.
void Print009a(PrintContext& context);
void Print009b(PrintContext& context);
void Print010a(PrintContext& context);
void Print010b(PrintContext& context);
void Print021a(PrintContext& context);
void Print021b(PrintContext& context);
void Print023a(PrintContext& context);
void Print023b(PrintContext& context);

// The offset calibration sheet, on the side of settings.pageLR; no page type's.
void PrintCalibration(PrintContext& context);

// Monthly schedules: a month on two sheets, a month on one sheet.
void Print003a(PrintContext& context);
void Print003b(PrintContext& context);
void Print004a(PrintContext& context);
void Print004b(PrintContext& context);

// Block schedules: a month on one sheet, six months on one sheet, a month
// on two facing sheets.
void Print012a(PrintContext& context);
void Print012b(PrintContext& context);
void Print013(PrintContext& context);
void Print018a(PrintContext& context);
void Print018b(PrintContext& context);
