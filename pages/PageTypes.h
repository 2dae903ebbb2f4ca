// The built-in page types, one row each: the caption of its preview and
// print items, where the menus break into a new column, the run state its
// preview sets, the drawing of its first sheet, and its print jobs.  Adding
// a page type is one row here plus its layout file.
#pragma once

#include <array>
#include <string_view>

#include "Canvas.h"
#include "PrintJobs.h"

inline constexpr int PageTypeCount = 25;

// What a preview sets before it draws the first sheet.
enum class PreviewRunState {
    None,
    SideFromPageLR,   // wkPageLR := settings.pageLR: sheets of an alternating run
    FirstDay,         // day := 0: the first week of a weekly run
};

using DrawFirstSheet = void (*)(Canvas& canvas);

struct PageType {
    int number;                   // 1..25: MMV<number>, MMP<number>
    std::string_view caption;     // the same in both menus
    bool columnBreak;             // starts a new column of the menus
    PreviewRunState runState;
    DrawFirstSheet drawFirst;     // the preview's sheet; null while the layout is missing
    PrintJob sheets;              // sheet by sheet; null while the layout is missing
    PrintJob continuous;          // one document per run; null where the type has one job
};

// In menu order.
extern const std::array<PageType, PageTypeCount> PageTypes;

// The row of page type `number`, or null for numbers that are not 1..25.
const PageType* FindPageType(int number);

// The job of page type 1..25, the continuous one where asked for and the
// type has one; null for other numbers and for types without a job yet.
PrintJob FindPrintJob(int pageType, bool continuous);
