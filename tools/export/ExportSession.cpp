#include "ExportSession.h"

#include "PrintSettings.h"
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

SessionOptions ParseSessionOptions(const ParsedOptions& parsed) {
    SessionOptions session;
    const auto year = parsed.Value("--year");
    session.year = year ? ParseYear(*year) : DefaultYear();
    if (const auto side = parsed.Value("--side")) {
        if (*side != "L" && *side != "R") throw UsageError("--side must be L or R");
        session.side = std::string(*side);
    }
    if (const auto settings = parsed.Value("--settings")) session.settings = std::string(*settings);
    return session;
}

bool ApplySession(const SessionOptions& session, const SettingOverrides& overrides) {
    const bool continuous = ReadSettingsFile(
        session.settings ? QString::fromStdString(*session.settings) : ProgramSettingsFile());
    ApplySettingOverrides(overrides);
    if (session.side) pageLR = *session.side;
    ThisYear = session.year;
    return continuous;
}

CalendarOfYear::CalendarOfYear() {
    SetHenkan();
    MakeCalendar();
}

CalendarOfYear::~CalendarOfYear() {
    DestroyCalendar();
    ResetHenkan();
}
