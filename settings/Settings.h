// The settings file: the print settings and the continuous-printing mark in
// the section "CONFIG" of a per-user INI file, and the holiday and era rules
// (calendarRules) as "Rules=current|2018" in the section "CALENDAR", the
// personal events' file and colour as "File" and "Color" in the section
// "EVENTS" (written only when a file or another colour is chosen), the
// planner year's start month as "StartMonth" in the section "YEAR" (written
// only when it is not January); read
// once at start and written once at closing.
#pragma once

#include <QString>

#include <optional>

#include "OutputFile.h"

// How the window works beyond its first design, each chosen in the menu
// "表示" and kept in the section "VIEW" (written only while one is on, so
// a file of a user who chose none stays as it was).
struct WindowOptions {
    bool previewFollows = false;   // a settings change redraws the preview
    bool fitWindow = false;        // the preview scales with a resizable window
    bool statusLine = false;       // a status line naming the sheet; menu tips
    bool guidedPrint = false;      // confirmations with progress, paper and stop
    bool operator==(const WindowOptions&) const = default;
};

// The window options, read and written with the print settings.
extern WindowOptions windowOptions;

// The largest settings file that is read; a larger one is not a settings
// file this program wrote.
inline constexpr qint64 MaxSettingsFileSize = 1024 * 1024;
// The longest value of a setting, in bytes: far above any typeface name
// (which the systems cut at 32 to 64 characters), far below what would
// make every text drawn in it a burden.
inline constexpr qsizetype MaxSettingValueSize = 256;

// What became of the settings file at start.
struct SettingsRead {
    enum class State {
        Read,      // read; an empty file reads as the defaults
        Missing,   // no file: the defaults
        Refused,   // there but not read: the defaults, and the file is
                   // never to be replaced by the program
    };
    enum class Refusal {
        None,
        NotAFile,
        TooLarge,
        Unreadable,
        NotText,        // control characters other than tabs and line ends
        ValueTooLong,   // a value longer than MaxSettingValueSize
    };

    State state = State::Missing;
    Refusal refusal = Refusal::None;
    QString reason;             // the system's words, for Unreadable; the key, for ValueTooLong
    bool empty = false;         // read, and it held nothing
    bool hasSettings = false;   // read, and it has a CONFIG or CALENDAR section
    bool continuous = false;    // the continuous-printing mark
};

// Reads the file at `path` into the print settings (PrintSettings.h).  Only
// a regular file of at most MaxSettingsFileSize is read (a pipe, a device
// or a huge file would hang or exhaust the program), only text (no control
// characters but tabs and line ends: a binary file is no settings file),
// and only if no value of the CONFIG keys or of "Rules" is longer than
// MaxSettingValueSize (the events' "File" is a path, as long as the system
// allows, and is not held to it);
// anything else, like a missing file, leaves the defaults.  A missing key or an integer that is
// no number gives the default; values are taken as they are, never
// range-checked.  Without a known "Rules" word the calendar follows the
// current law.  Lines may end in CR LF, LF or CR alone.
SettingsRead ReadSettingsFile(const QString& path);

// Why a file was refused, in the window's words.
QString RefusalText(const SettingsRead& read);

// Replaces the "CONFIG", "CALENDAR" and "EVENTS" sections of the file at `path` with
// the current settings, keeping every other section.  The file is replaced as a whole
// or not at all; the failure, if it was not saved.
std::optional<FileFailure> SaveSettingsFile(const QString& path, bool continuous);

// Creates `folder` and the folders that lead to it where they are missing,
// then saves the
// settings as `folder` + `name`; the failure of either step.
std::optional<FileFailure> WriteSettingsFile(const QString& folder, const QString& name, bool continuous);
