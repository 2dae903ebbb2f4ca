// shiorigo-export page ITEM: a library item's preview as PNG or its print
// command's document as PDF.
#pragma once

#include "PageOptions.h"

// Loads the libraries, calls the item's entry point with the block of the
// current settings and writes what it drew or printed to options.out.
void ExportPluginItem(const PageOptions& options, bool continuous);
