// The CUPS print system (Linux, macOS) as a Spooler.  The CUPS library is
// loaded when a printer is first opened, not when the program starts: the
// export tool's other commands never load the print system.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Spooler.h"

// What a job asks of the printer besides A5 paper at its own size; empty
// values leave the printer's defaults.
struct SpoolOptions {
    int copies = 1;
    std::string sides;        // "one-sided", "two-sided-long-edge", "two-sided-short-edge"
    std::string colourMode;   // "color", "monochrome"
};

// The print system knows no printer of that name.
struct NoSuchPrinter : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the CUPS library can be loaded here.
bool CupsAvailable();

// The CUPS queue named `queue`; NoSuchPrinter when CUPS has none of that
// name, std::runtime_error when CUPS cannot be used.
std::unique_ptr<Spooler> OpenCupsSpooler(const std::string& queue, const SpoolOptions& options = {});
