#include "ConfigFolder.h"

#include <QStandardPaths>

QString UserConfigFolder() {
#ifdef Q_OS_WIN
    // Qt names no generic roaming folder; %APPDATA% is that folder.  In test
    // mode the test folder below takes its place.
    if (!QStandardPaths::isTestModeEnabled()) {
        const QString roaming = qEnvironmentVariable("APPDATA");
        if (!roaming.isEmpty()) return roaming;
    }
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
