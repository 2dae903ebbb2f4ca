// What every drawing export command sets up: a GUI application for fonts
// and painting, and the settings of the program's settings file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QGuiApplication>
#include <QString>

// A GUI application; without a display it draws off screen.
std::unique_ptr<QGuiApplication> StartGui();

// The settings file the program itself reads at start.
QString ProgramSettingsFile();

// Reads `file` (the program's own when not given) into the print settings
// and returns the continuous-printing mark.
bool ReadExportSettings(const std::optional<std::string>& file);

// The calendar of ThisYear with its lunisolar table, for as long as it lives.
struct CalendarOfYear {
    CalendarOfYear();
    ~CalendarOfYear();
    CalendarOfYear(const CalendarOfYear&) = delete;
    CalendarOfYear& operator=(const CalendarOfYear&) = delete;
};
