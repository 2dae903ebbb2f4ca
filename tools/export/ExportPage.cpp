// shiorigo-export page N --out FILE.png|FILE.pdf [--sheet K] [--year Y]
// [--side L|R] [--settings FILE] [setting options]: one sheet of page type
// N.  A PNG is the preview picture, exactly as the main window shows it; a
// PDF is the sheet as the print job prints it, on one A5 page without
// margins.  --sheet picks a sheet of the print job other than the first.
#include <QBuffer>
#include <QImage>
#include <QString>
#include <stdexcept>

#include "AnswerOk.h"
#include "ExportCommand.h"
#include "ExportSession.h"
#include "OutputFile.h"
#include "PageOptions.h"
#include "PreviewSurface.h"
#include "PageTypes.h"
#include "PrintSettings.h"
#include "QtPrintRun.h"
#include "SettingOptions.h"
#include "SheetPicker.h"
#include "SurfacePrinter.h"
#include "UnitCalendar.h"
#include "UnitPreview.h"

namespace {

PrintJob JobOf(const PageOptions& options) {
    const PrintJob job = FindPrintJob(options.pageType, false);
    if (!job)
        throw std::runtime_error("page type " + std::to_string(options.pageType) +
                                 " has no print job yet");
    return job;
}

UsageError NoSuchSheet(const PageOptions& options, int sheets) {
    return UsageError("page type " + std::to_string(options.pageType) + " has " +
                      std::to_string(sheets) + " sheet" + (sheets == 1 ? "" : "s") +
                      ", not " + std::to_string(options.sheet));
}

void WritePdf(const PageOptions& options) {
    const int sheets =
        WriteSheetPdf(JobOf(options), options.sheet, QString::fromStdString(options.out));
    if (options.sheet > sheets) throw NoSuchSheet(options, sheets);
}

// The preview of the first sheet, or sheet K of the print job drawn on the
// preview picture.
void DrawPng(const PageOptions& options, PreviewSurface& surface) {
    const PrintJob job = JobOf(options);   // a type without a layout has neither
    if (options.sheet == 1) {
        PreviewPage(options.pageType, surface.canvas());
        return;
    }
    SurfacePrinter printer(surface);
    SheetPicker picker(printer, options.sheet);
    AnswerOk answers;
    PrintContext context{picker, answers, [](int) {}};
    job(context);
    if (options.sheet > picker.SheetsSeen()) throw NoSuchSheet(options, picker.SheetsSeen());
}

// The picture as a PNG file that replaces an old one only once it is whole.
// Encoded in memory first: the encoder's own writes could fail half way.
void WritePng(const PageOptions& options, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the picture as PNG");
    ReplaceFile(QString::fromStdString(options.out), png);
}

}  // namespace

int ExportPage(Args args, std::ostream&) {
    const PageOptions options = ParsePageOptions(args);
    ApplySession(options.session);
    const auto app = StartGui();
    const CalendarOfYear calendar;

    if (options.pdf) {
        WritePdf(options);
        return 0;
    }
    PreviewSurface surface;
    DrawPng(options, surface);
    WritePng(options, surface.image());
    return 0;
}
