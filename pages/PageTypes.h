// The built-in page types, one row each: the caption of its preview and
// print items and their tip, where the menus break into a new column, the
// run state its preview sets, the drawing of its first sheet, and its print
// job: a job of its own, or the one sheet the row names.  Adding a page
// type is one row in PageTypes.cpp plus its layout; the menus, the preview,
// the export tool and the place of the libraries' items follow the table.
#pragma once

#include <span>
#include <string_view>

#include "Canvas.h"
#include "PageContext.h"
#include "PrintJobs.h"

// What kind of run the preview's first sheet begins; the preview draws it
// on the side of settings.pageLR from day 0 either way.
enum class PreviewRunState {
    None,
    SideFromPageLR,   // sheets of an alternating run, the first on settings.pageLR
    FirstDay,         // the first week of a weekly run, from calendar.ARDAYS[0]
};

using DrawFirstSheet = void (*)(const PageContext& page);

// The job of a type printed as one sheet, on the side of settings.pageLR: its first
// sheet after a confirmation naming `subject`, in a document titled
// `titlePrefix` and the side, after an information box with `notice` where
// the row has one.
struct SingleSheet {
    std::string_view subject = {};       // e.g. "カレンダーを"
    std::string_view titlePrefix = {};   // e.g. "カレンダー１_"
    std::string_view notice = {};        // empty: no information box
};

struct PageType {
    int number = 0;                  // 1..PageTypeCount: MMV<number>, MMP<number>
    std::string_view caption = {};   // the same in both menus
    std::string_view tip = {};       // what the sheet is, to tell same captions apart
    bool columnBreak = false;        // starts a new column of the menus
    PreviewRunState runState = PreviewRunState::None;
    DrawFirstSheet drawFirst = nullptr;   // the preview's sheet, and a single sheet's
    PrintJob sheets = nullptr;            // sheet by sheet (a single sheet's job filled in)
    PrintJob continuous = nullptr;        // one document per run; null where the type has one job
    SingleSheet single = {};              // a type printed as one sheet; empty subject otherwise
};

// In menu order; every number 1..PageTypeCount has one row.
extern const std::span<const PageType> PageTypes;
extern const int PageTypeCount;

// The row of page type `number`, or null for numbers without one.
const PageType* FindPageType(int number);

// The job of page type `pageType`, the continuous one where asked for and
// the type has one; null for numbers without a row.
PrintJob FindPrintJob(int pageType, bool continuous);
