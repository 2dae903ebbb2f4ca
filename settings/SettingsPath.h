// Where the settings file lives: KAZEMORI/<executable name>.ini in the
// per-user configuration folder.
#pragma once

#include <QString>

// The folder "KAZEMORI" in the per-user configuration folder, ending in '/'.
QString SettingsFolder();
// The executable's file name with its extension replaced by ".ini".
// Needs the application object.
QString SettingsFileName();
