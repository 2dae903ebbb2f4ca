// The settings file: the print settings and the continuous-printing mark in
// the section "CONFIG" of a per-user INI file, and the holiday and era rules
// (calendarRules) as "Rules=current|2018" in the section "CALENDAR"; read
// once at start and written once at closing.
#pragma once

#include <QString>

// Reads the file at `path` into the print settings (PrintSettings.h) and
// returns the continuous-printing mark.  A missing or unreadable file, a
// missing key or an integer that is no number gives the default; values
// are taken as they are, never range-checked.  Without a known "Rules"
// word the calendar follows the current law.
bool ReadSettingsFile(const QString& path);

// Replaces the "CONFIG" and "CALENDAR" sections of the file at `path` with
// the current settings, keeping every other section.  The file is replaced as a whole
// or not at all; false if it could not be written.
bool SaveSettingsFile(const QString& path, bool continuous);

// Creates `folder` if it is missing (that one level only), then saves the
// settings as `folder` + `name`.  False if either step failed.
bool WriteSettingsFile(const QString& folder, const QString& name, bool continuous);
