#include "PdfNavigation.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include "PdfNavigationEntry.h"

namespace {

// The navigation module, loaded at the first planner and kept for the
// life of the process: from lib/shiorigo beside the program's folder where
// it is installed so (not the program's folder itself, whose plug-in search
// would take it for a plug-in), else from where the build made it.
WithNavigationEntry LoadEntry() {
    static std::once_flag once;
    static WithNavigationEntry entry = nullptr;
    static std::string problem;
    std::call_once(once, [] {
        QStringList places;
        if (QCoreApplication::instance())
            places << QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../lib/shiorigo/" SHIORIGO_NAVIGATION_NAME));
        places << QStringLiteral(SHIORIGO_NAVIGATION_BUILT);
        QString errors;
        for (const QString& place : places) {
            QLibrary library(place);
            if (!library.load()) {
                errors += (errors.isEmpty() ? QString() : QStringLiteral("; ")) + library.errorString();
                continue;
            }
            entry = reinterpret_cast<WithNavigationEntry>(library.resolve(WithNavigationEntryName));
            if (entry) return;
            errors += (errors.isEmpty() ? QString() : QStringLiteral("; ")) + library.errorString();
            library.unload();
        }
        problem = errors.toStdString();
    });
    if (!entry) throw std::runtime_error("the planner's links and bookmarks cannot be written: " + problem);
    return entry;
}

}   // namespace

QByteArray WithNavigation(const QByteArray& pdf, const PdfNavigation& navigation) {
    const WithNavigationEntry entry = LoadEntry();
    QByteArray out;
    std::string error;
    if (!entry(pdf, navigation, out, error)) throw std::runtime_error(error);
    return out;
}
