// shiorigo-export page N --out FILE.png|FILE.pdf [--sheet K] [--year Y]
// [--side L|R] [--settings FILE] [setting options]: one sheet of page type
// N (or what a library's item draws, see ExportPlugin.cpp).  A PNG is the
// preview picture, exactly as the main window shows it; a PDF is the sheet
// as the print job prints it, on one A5 page without margins.  --sheet
// picks a sheet of the print job other than the first.
#include <QImage>
#include <QString>
#include <stdexcept>

#include "AnswerOk.h"
#include "ExportCommand.h"
#include "ExportPlugin.h"
#include "ExportSession.h"
#include "Interruption.h"
#include "PageOptions.h"
#include "PreviewSurface.h"
#include "PageTypes.h"
#include "PrintSettings.h"
#include "PdfFiles.h"
#include "SettingOptions.h"
#include "SheetPicker.h"
#include "SurfacePrinter.h"
#include "UnitCalendar.h"
#include "UnitPreview.h"

namespace {

UsageError NoSuchSheet(const PageOptions& options, int sheets) {
    return UsageError("page type " + std::to_string(options.pageType) + " has " + std::to_string(sheets) +
                      " sheet" + (sheets == 1 ? "" : "s") + ", not " + std::to_string(options.sheet));
}

void WritePdf(const PageOptions& options) {
    const int sheets = WriteSheetPdf(FindPrintJob(options.pageType, false), options.sheet,
                                     PathOption(options.out), StopIfInterrupted);
    if (options.sheet > sheets) throw NoSuchSheet(options, sheets);
}

// The preview of the first sheet, or sheet K of the print job drawn on the
// preview picture.
void DrawPng(const PageOptions& options, PreviewSurface& surface) {
    if (options.sheet == 1) {
        PreviewPage(options.pageType, surface.canvas());
        return;
    }
    SurfacePrinter printer(surface);
    SheetPicker picker(printer, options.sheet);
    AnswerOk answers;
    PrintContext context{picker, answers, [](int) {}, settings, calendar, printEvents};
    FindPrintJob(options.pageType, false)(context);
    if (options.sheet > picker.SheetsSeen()) throw NoSuchSheet(options, picker.SheetsSeen());
}

}   // namespace

int ExportPage(Args args, std::ostream& out) {
    CatchInterruptions();   // the files are cleaned up before the signal ends the tool
    const PageOptions options = ParsePageOptions(args);
    const bool continuous = ApplySession(options.session);
    const auto app = StartGui();
    const CalendarOfYear calendarOfYear;

    if (!options.pluginItem.empty()) {
        ExportPluginItem(options, continuous, out);
        return out ? 0 : 1;
    }
    if (options.pdf) {
        WritePdf(options);
        return 0;
    }
    PreviewSurface surface;
    DrawPng(options, surface);
    StopIfInterrupted();
    WritePngFile(surface.image(), PathOption(options.out));
    return 0;
}
