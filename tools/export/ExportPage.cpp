// shiorigo-export page N --out FILE.png [--year Y] [--side L|R]
// [--settings FILE]: the preview picture of page type N, exactly as the main
// window shows it with the settings of the program's settings file.
#include <QGuiApplication>
#include <QString>
#include <cstdlib>
#include <memory>

#include "ExportCommand.h"
#include "PageOptions.h"
#include "PreviewSurface.h"
#include "PrintSettings.h"
#include "Settings.h"
#include "SettingsPath.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"
#include "UnitPreview.h"

namespace {

// The settings file the program itself reads at start.
QString ProgramSettingsFile() { return SettingsFolder() + QStringLiteral("shiorigo.ini"); }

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
    const auto app = StartGui();
    ReadSettingsFile(options.settings ? QString::fromStdString(*options.settings)
                                      : ProgramSettingsFile());
    if (options.side) pageLR = *options.side;
    ThisYear = options.year;
    SetHenkan();
    MakeCalendar();

    PreviewSurface surface;
    PreviewRoutines[options.pageType - 1](surface.canvas());
    const bool saved = surface.image().save(QString::fromStdString(options.out), "PNG");

    DestroyCalendar();
    ResetHenkan();
    if (!saved) throw std::runtime_error("cannot write '" + options.out + "'");
    return 0;
}
