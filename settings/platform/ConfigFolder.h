// The per-user folder where programs keep their settings: ~/.config on
// Linux, the roaming application-data folder on Windows, the preferences
// folder on macOS.  Never created here.
#pragma once

#include <QString>

QString UserConfigFolder();
