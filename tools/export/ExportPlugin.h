// shiorigo-export page ITEM: a library item's preview as PNG or its print
// command's document as PDF.
#pragma once

#include <ostream>

#include "PageOptions.h"

// Loads the libraries, calls the item's entry point with the block of the
// current settings and writes what it drew to options.out, what it printed
// to options.out or options.dir.  Files named after document titles are
// listed on `list`, one a line.  A print item that prints nothing fails.
void ExportPluginItem(const PageOptions& options, bool continuous, std::ostream& list);
