// The print jobs of the page types; the page-type table (PageTypes.h) lists
// them for the print menu and the export tool.
#pragma once

#include "PrintContext.h"

using PrintJob = void (*)(PrintContext& context);

void Print001(PrintContext& context);
void Print002(PrintContext& context);

// Ruled sheets and graph paper.
void Print005(PrintContext& context);
void Print006(PrintContext& context);
void Print007(PrintContext& context);
void Print008(PrintContext& context);
void Print011(PrintContext& context);

// Manuscript paper.
void Print019(PrintContext& context);
void Print020(PrintContext& context);

