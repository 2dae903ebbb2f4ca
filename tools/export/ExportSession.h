// What every drawing export command sets up: the settings of a settings
// file with the options on top, the year, and a GUI application for fonts
// and painting.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "OptionParser.h"
#include "PrintJobs.h"
#include "SettingOptions.h"

// The options every drawing command takes besides its own.
inline constexpr AcceptedOption SessionOptionNames[] = {
    {"--year", true}, {"--side", true}, {"--settings", true}};

struct SessionOptions {
    std::int32_t year = 0;                 // --year Y, else the year after the current one
    std::optional<std::string> side;       // --side L|R, else the settings' side
    std::optional<std::string> settings;   // --settings FILE, else the program's own file
    SettingOverrides overrides;            // the setting options
};

// Reads the session's and the setting options (which the command must have
// accepted) from the parsed words.
SessionOptions ParseSessionOptions(const ParsedOptions& parsed);

// A GUI application that draws off screen (unless QT_QPA_PLATFORM names
// another platform), without a display connection or GLib's event loop.
std::unique_ptr<QGuiApplication> StartGui();

// The settings file the program itself reads at start.
QString ProgramSettingsFile();

// Reads the settings file into the print settings, puts the overrides, the
// side and the year on top, and returns the continuous-printing mark.  A
// --settings file that is missing, empty or not readable as a settings
// file is a UsageError; the program's own file in such a state is passed
// over with a warning, as the window does.  Then the events of the calendar
// file (--events, else the settings' file) for the year: a UsageError when
// the file cannot be read at all, a warning line when it is read in part.
bool ApplySession(const SessionOptions& session);

// The numbers of the page-type table as the tool's messages name them:
// "1 to N".
std::string PageTypeRange();

// A page type's number as the user gave it: one of the table's, else a
// UsageError.
int ParsePageTypeNumber(std::string_view text);

// A path the user gave, as the bytes given.
QString PathOption(std::string_view bytes);
// A path as the user's system writes it, for messages and lists.
std::string PathText(const QString& path);

// Creates `folder` and the folders above it where missing; FileError
// naming it otherwise.
void MakeFolder(const QString& folder);

// Every print job of page type N (the sheet-by-sheet and the continuous
// one): the files of each are the page type's own in a folder.
std::vector<PrintJob> JobsOfPageType(int pageType);

// The picture as a PNG file that replaces an old one (or a symbolic link
// of its name) only once it is whole; FileError otherwise.
void WritePngFile(const QImage& image, const QString& path);

// The program's calendar of calendar.ThisYear, for as long as this lives.
struct CalendarOfYear {
    CalendarOfYear();
    ~CalendarOfYear();
    CalendarOfYear(const CalendarOfYear&) = delete;
    CalendarOfYear& operator=(const CalendarOfYear&) = delete;
};
