// Any sheet of a page type in the preview: the sheets are those its
// sheet-by-sheet print job prints, in the job's order and on the job's side
// of the binder, drawn on the preview canvas as the job draws them.  Sheet 1
// is the first sheet the job prints (what the export tool's --sheet counts).
#pragma once

#include <string>

#include "Canvas.h"

// What the preview shows of sheet `sheet` of `sheets`.
struct SheetView {
    int sheet = 0;
    int sheets = 0;
    std::string name;   // "3月", "3月 上旬", "5週 平日", "1月5日からの週", "カレンダー"
    std::string side;   // "L" or "R"
};

// The sheet of a page type's job that its preview command shows: the
// first, but for the week on two pages, whose preview shows week row 1
// (its weekday sheet comes after both sheets of row 0).
int PreviewSheetOf(int pageType);

// Draws sheet `sheet` (1 = the first; brought into the job's range) of page
// type `pageType` on `canvas`, a blank page first, and tells which it is.  A
// number without a page type draws nothing and has no sheets.
SheetView DrawJobSheet(int pageType, int sheet, Canvas& canvas);

// "予定表 月/1P — 3月 (3/12) — 右ページ — 2027年": the page type's caption,
// the sheet, its side and the calendar year.
std::string SheetStatusText(int pageType, const SheetView& view, int year);
