/*
 * Derives the settings folder and file name as two strings that join directly.
 */
#include "SettingsPath.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/ConfigFolder.h"

QString SettingsFolder() {
    QString folder = UserConfigFolder();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("KAZEMORI/");
}

QString SettingsFileName() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Only the last suffix is dropped: app.v2.exe gives app.v2.ini.
    return exe.completeBaseName() + QStringLiteral(".ini");
}
