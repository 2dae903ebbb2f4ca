// The words of "shiorigo-export page": which page type to draw, for which
// year and side, and where to write it.
#pragma once

#include <string>

#include "ExportCommand.h"
#include "ExportSession.h"

struct PageOptions {
    int pageType = 0;                    // 1..25
    std::string out;                     // output file
    SessionOptions session;              // --year, --side, --settings, setting options
    int sheet = 1;                       // --sheet K: the sheet of a multi-sheet type
    bool pdf = false;                    // out names a .pdf file: the printed sheet
};

// "N --out FILE.png|FILE.pdf [--sheet K] [--year Y] [--side L|R]
// [--settings FILE] [setting options]"; the extension in any letter case.
// UsageError on anything else.
PageOptions ParsePageOptions(Args args);
