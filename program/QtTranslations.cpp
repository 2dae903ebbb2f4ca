#include "QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where Qt keeps its translations, then a folder "translations" beside the
// program (where an installation for Windows or macOS puts them).
QStringList TranslationFolders() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

}   // namespace

// The program speaks Japanese whatever the locale, so Qt's texts follow its
// texts rather than the locale: Japanese on a Japanese desktop and by
// default everywhere else.
QtTranslations::QtTranslations() {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    for (const QString& folder : TranslationFolders()) {
        if (translator_.load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            loaded_ = QCoreApplication::installTranslator(&translator_);
            break;
        }
    }
}

QtTranslations::~QtTranslations() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
}
