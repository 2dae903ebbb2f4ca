// The steps every print job is made of, and the kinds of job built from
// them: a single sheet, sheets that alternate the binder side, and runs
// printed as one continuous document.  A page type's job names its sheets
// and hands them to one of these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "PageContext.h"
#include "PrintContext.h"
#include "PrintMessages.h"
#include "Printer.h"

using DrawSheet = std::function<void(const PageContext& page)>;

struct Sheet {
    std::string subject;       // what its confirmation names, e.g. "1月を"
    std::string titlePrefix;   // its document title without the side
    DrawSheet draw;
};

// Forces A5 portrait paper: the first step of every job.
void SetUpPaper(PrintContext& context);

// Asks for paper for `side`; true when the user chose OK.
bool ConfirmSide(PrintContext& context, std::string_view subject, std::string_view side,
                 std::string_view paperLine = PaperLine);

// One document: begin, then pages until `drawNext` says no more (a new
// page before every page but the first, each canvas given the starting
// tools by SetDrawingTools before `drawNext` draws on it), end.  `drawNext`
// draws one sheet and returns whether another follows.
void PrintDocument(PrintContext& context, const std::function<bool(Canvas& canvas)>& drawNext);

// The context of a sheet of the job on `canvas`: on `side`, a weekly sheet
// from calendar.ARDAYS[day].
PageContext SheetPage(const PrintContext& context, Canvas& canvas, std::string side, int day = 0);

// One sheet on `side` as a document of its own: title, the document, pause.
void PrintSheet(PrintContext& context, const std::string& title, const std::string& side,
                const DrawSheet& draw);

// Paper set-up, one confirmation and one sheet, all on the side of settings.pageLR.
void SingleSheetJob(PrintContext& context, const Sheet& sheet);

// An information box with `notice`, whatever the user then answers, and
// then a single-sheet job.
void SingleSheetJobAfterNotice(PrintContext& context, std::string_view notice, const Sheet& sheet);

// One unit of an alternating run: a month, a week or a half-year, printed
// as one sheet or as two sheets on the two sides.
struct SheetPair {
    Sheet first;
    std::optional<Sheet> second;
};

// What happens to the side around a two-sheet unit.
enum class PairSides {
    FlipBack,          // flip again after the second sheet
    StartFromPageLR,   // every unit starts again on the side of settings.pageLR
};

// Paper set-up, then each unit with a confirmation before every sheet; the
// side starts at settings.pageLR and flips after every sheet, printed or cancelled.
void AlternatingJob(PrintContext& context, const std::vector<SheetPair>& units,
                    PairSides pairSides = PairSides::FlipBack);

// A run of sheets printed as one document; its sheets' subjects are unused.
struct SheetRun {
    std::string subject;
    std::vector<Sheet> sheets;
};

// Paper set-up, then the first run on the side of settings.pageLR and the second on
// the other side, each after a confirmation with `paperLine`.  A document
// is named after its first sheet.
void ContinuousJob(PrintContext& context, const SheetRun& first, const SheetRun& second,
                   std::string_view paperLine);

// A page of a two-sided job in binder order: its sheet and its side.
struct SidedSheet {
    const Sheet* sheet;
    std::string side;
};

// With two-sided printing (settings.printLayout.duplex), the alternating and the
// continuous jobs print this way instead: paper set-up, one confirmation
// naming the leaves needed ("左ページから両面に印刷します" …), and on OK one
// document, named after its first page, asking the printer for both sides
// turned about the long edge, in which every leaf's front (a right page, or
// blank) is followed by its back (the left page after it, or blank:
// LeavesOf); no pause between the sides, no turning of the paper.
void TwoSidedJob(PrintContext& context, const std::vector<SidedSheet>& pages);
