// shiorigo-export calibration --out FILE.pdf|FILE.png [--side L|R]
// [--settings FILE] [setting options]: the offset calibration sheet of the
// side, drawn with the offsets of the settings (or --offsets).  The PDF is
// the sheet as the print job prints it; the PNG the sheet on the preview
// picture.
#include <QString>

#include "AnswerOk.h"
#include "ExportCommand.h"
#include "ExportSession.h"
#include "OptionParser.h"
#include "PdfFiles.h"
#include "PreviewSurface.h"
#include "PrintJobs.h"
#include "SheetPicker.h"
#include "SurfacePrinter.h"

namespace {

constexpr AcceptedOption CalibrationOwnOptions[] = {{"--out", true}};

bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = text[text.size() - end.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[i]) return false;
    }
    return true;
}

}   // namespace

int ExportCalibration(Args args, std::ostream&) {
    const ParsedOptions parsed =
        ParseOptions(args, OptionList({CalibrationOwnOptions, SessionOptionNames, SettingOptionNames}));
    if (!parsed.positional.empty()) throw UsageError("calibration takes no page type");
    const auto out = parsed.Value("--out");
    if (!out || out->empty()) throw UsageError("calibration needs --out FILE.pdf or FILE.png");
    const bool pdf = EndsWith(*out, ".pdf");
    if (!pdf && !EndsWith(*out, ".png")) throw UsageError("--out must name a .png or .pdf file");
    ApplySession(ParseSessionOptions(parsed));
    const auto app = StartGui();
    const QString file = QString::fromUtf8(out->data(), static_cast<qsizetype>(out->size()));

    if (pdf) {
        WriteSheetPdf(PrintCalibration, 1, file);
        return 0;
    }
    PreviewSurface surface;
    SurfacePrinter printer(surface);
    SheetPicker picker(printer, 1);
    AnswerOk answers;
    PrintContext context{picker, answers, [](int) {}, settings, calendar, printEvents};
    PrintCalibration(context);
    WritePngFile(surface.image(), file);
    return 0;
}
