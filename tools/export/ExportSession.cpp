#include "ExportSession.h"

#include "Settings.h"
#include "SettingsPath.h"
#include "UnitCalendar.h"
#include "UnitKyureki.h"

std::unique_ptr<QGuiApplication> StartGui() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "shiorigo-export";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

QString ProgramSettingsFile() { return SettingsFolder() + QStringLiteral("shiorigo.ini"); }

bool ReadExportSettings(const std::optional<std::string>& file) {
    return ReadSettingsFile(file ? QString::fromStdString(*file) : ProgramSettingsFile());
}

CalendarOfYear::CalendarOfYear() {
    SetHenkan();
    MakeCalendar();
}

CalendarOfYear::~CalendarOfYear() {
    DestroyCalendar();
    ResetHenkan();
}
