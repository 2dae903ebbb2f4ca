// shiorigo-export page N --out FILE.png [--year Y] [--side L|R]: the preview
// picture of page type N, exactly as the main window shows it.
#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <memory>

#include "ExportCommand.h"
#include "PageOptions.h"
#include "PreviewSurface.h"
#include "PrintSettings.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"
#include "UnitPreview.h"

namespace {

// The settings a fresh start has before any settings file exists.
void UseDefaultSettings() {
    pageLR = "L";
    monJE = "J";
    dayJE = "J";
    startMonday = false;
    pageOffsetXL = 3;
    pageOffsetXR = 3;
    pageOffsetY = 0;
    fontName = "Tahoma";
    printRokuyo = false;
    userColor1 = 0x00000000;
    userColor2 = 0x00000080;
}

// Text and images need a GUI application; without a display it draws off screen.
std::unique_ptr<QGuiApplication> StartGui() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "shiorigo-export";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int ExportPage(Args args, std::ostream&) {
    const PageOptions options = ParsePageOptions(args);
    UseDefaultSettings();
    if (options.side) pageLR = *options.side;
    ThisYear = options.year;
    SetHenkan();
    MakeCalendar();

    const auto app = StartGui();
    PreviewSurface surface;
    PreviewRoutines[options.pageType - 1](surface.canvas());
    const bool saved = surface.image().save(QString::fromStdString(options.out), "PNG");

    DestroyCalendar();
    ResetHenkan();
    if (!saved) throw std::runtime_error("cannot write '" + options.out + "'");
    return 0;
}
