// The print jobs of the page types; the page-type table (PageTypes.h) lists
// them for the print menu and the export tool.
#pragma once

#include "PrintContext.h"

using PrintJob = void (*)(PrintContext& context);

void Print001(PrintContext& context);
void Print002(PrintContext& context);
void Print009a(PrintContext& context);
void Print009b(PrintContext& context);
void Print010a(PrintContext& context);
void Print010b(PrintContext& context);
void Print021a(PrintContext& context);
void Print021b(PrintContext& context);
void Print023a(PrintContext& context);
void Print023b(PrintContext& context);

// Ruled sheets and graph paper.
void Print005(PrintContext& context);
void Print006(PrintContext& context);
void Print007(PrintContext& context);
void Print008(PrintContext& context);
void Print011(PrintContext& context);

// The offset calibration sheet, on the side of settings.pageLR; no page type's.
void PrintCalibration(PrintContext& context);

// Manuscript paper.
void Print019(PrintContext& context);
void Print020(PrintContext& context);

// Record sheets.
void Print014(PrintContext& context);
void Print015(PrintContext& context);
void Print016(PrintContext& context);
void Print017(PrintContext& context);
void Print022(PrintContext& context);

// Age tables.
void Print024(PrintContext& context);
void Print025(PrintContext& context);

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
