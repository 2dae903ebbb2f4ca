// The words of "shiorigo-export page": which page type to draw, for which
// year and side, and where to write it.
#pragma once

#include <optional>
#include <string>

#include "ExportCommand.h"
#include "ExportSession.h"

struct PageOptions {
    int pageType = 0;                     // a page type's number, or 0 for a library item
    std::string pluginItem;               // a library's item: calendars0V (PNG), calendars0P (PDF)
    std::optional<std::string> plugins;   // --plugins DIR: where the libraries are, else beside the tool
    std::string out;                      // output file; empty when a print item writes into --dir
    std::optional<std::string> dir;       // --dir DIR: a library print item's documents, named by title
    SessionOptions session;               // --year, --side, --settings, setting options
    int sheet = 1;                        // --sheet K: the sheet of a multi-sheet type
    bool pdf = false;                     // out names a .pdf file: the printed sheet
};

// "N|ITEM --out FILE.png|FILE.pdf [--sheet K] [--plugins DIR] [--year Y]
// [--side L|R] [--settings FILE] [setting options]", or for a library's
// print item "--dir DIR" in place of "--out FILE.pdf"; the extension in any
// letter case.  UsageError on anything else.
PageOptions ParsePageOptions(Args args);
