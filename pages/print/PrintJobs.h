// The print jobs of the page types; the page-type table (PageTypes.h) lists
// them for the print menu and the export tool.
#pragma once

#include "PrintContext.h"

using PrintJob = void (*)(PrintContext& context);

void Print001(PrintContext& context);
void Print002(PrintContext& context);

void Print014(PrintContext& context);
void Print015(PrintContext& context);
void Print016(PrintContext& context);
void Print017(PrintContext& context);
void Print022(PrintContext& context);

void Print024(PrintContext& context);
void Print025(PrintContext& context);

