// What every drawing export command sets up: a GUI application for fonts
// and painting, and the settings of the program's settings file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QString>

#include "OptionParser.h"
#include "SettingOptions.h"

// The words every drawing command takes besides its own.
struct SessionOptions {
    std::int32_t year = 0;                // --year Y, else the year after the current one
    std::optional<std::string> side;      // --side L|R, else the settings' side
    std::optional<std::string> settings;  // --settings FILE, else the program's own file
};

// Reads --year, --side and --settings (which the command must have accepted)
// from the parsed words.
SessionOptions ParseSessionOptions(const ParsedOptions& parsed);

// A GUI application; without a display it draws off screen.
std::unique_ptr<QGuiApplication> StartGui();

// The settings file the program itself reads at start.
QString ProgramSettingsFile();

// Reads the settings file into the print settings, puts the overrides, the
// side and the year on top, and returns the continuous-printing mark.
bool ApplySession(const SessionOptions& session, const SettingOverrides& overrides);

// The calendar of ThisYear with its lunisolar table, for as long as it lives.
struct CalendarOfYear {
    CalendarOfYear();
    ~CalendarOfYear();
    CalendarOfYear(const CalendarOfYear&) = delete;
    CalendarOfYear& operator=(const CalendarOfYear&) = delete;
};
