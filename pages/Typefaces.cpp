/*
 * Walks a fixed table of typeface names and, for each one the font database lacks, first loads
 * font files for it and, if it is still missing, registers installed look-alikes with Qt.
 * StandInsFor reads the same table but checks nothing about what is installed, so it gives the
 * same answer before and after PrepareTypefaces. The preparation runs under a once_flag, so fonts
 * added later in the process are not considered.
 */
#include "Typefaces.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace {

struct StandIn {
    // UTF-8 bytes, since some names are Japanese; both readers decode them with QString::fromUtf8
    // before comparing.
    const char* family;
    // Files of the same metrics, looked for in FontFolders.
    QStringList files;
    // Installed typefaces of similar widths, best first.
    QStringList similar;
};

// The Windows typefaces a settings file is likely to name.
const StandIn Table[] = {
    {"Tahoma",
     {"tahoma.ttf", "tahomabd.ttf"},
     {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Nimbus Sans Narrow"}},
    {"Arial", {}, {"Liberation Sans", "Nimbus Sans", "Arimo"}},
    {"Verdana", {}, {"DejaVu Sans"}},
    {"Times New Roman", {}, {"Liberation Serif", "Nimbus Roman", "Tinos"}},
    {"Courier New", {}, {"Liberation Mono", "Nimbus Mono PS", "Cousine"}},
    {"MS Gothic", {}, {"IPAGothic", "IPAexGothic"}},
    {"ＭＳ ゴシック", {}, {"IPAGothic", "IPAexGothic"}},
    {"MS PGothic", {}, {"IPAPGothic", "IPAexGothic"}},
    {"ＭＳ Ｐゴシック", {}, {"IPAPGothic", "IPAexGothic"}},
    {"MS UI Gothic", {}, {"IPAPGothic", "IPAexGothic"}},
    {"Meiryo", {}, {"IPAexGothic", "IPAPGothic"}},
    {"メイリオ", {}, {"IPAexGothic", "IPAPGothic"}},
    {"MS Mincho", {}, {"IPAMincho", "IPAexMincho"}},
    {"ＭＳ 明朝", {}, {"IPAMincho", "IPAexMincho"}},
};

// Folders of font files that the font system does not search.
QStringList FontFolders() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return {"/usr/share/wine/fonts"};
#else
    return {};
#endif
}

bool Installed(const QString& family) {
    // The list is asked for afresh on each call, so a font just added with addApplicationFont is
    // found.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}   // namespace

QStringList StandInsFor(const QString& family) {
    for (const StandIn& entry : Table)
        if (family.compare(QString::fromUtf8(entry.family), Qt::CaseInsensitive) == 0) return entry.similar;
    return {};
}

void PrepareTypefaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const StandIn& entry : Table) {
            const QString family = QString::fromUtf8(entry.family);
            if (Installed(family)) continue;
            for (const QString& folder : FontFolders())
                for (const QString& file : entry.files)
                    if (QDir(folder).exists(file))
                        QFontDatabase::addApplicationFont(QDir(folder).filePath(file));
            // Asked again because the files just added may have supplied the family itself, and
            // then no substitution is wanted.
            if (Installed(family)) continue;
            QStringList installed;
            for (const QString& similar : entry.similar)
                if (Installed(similar)) installed << similar;
            // The list keeps the table's order, so Qt tries the closest match first; with none
            // installed, Qt's own default applies.
            if (!installed.isEmpty()) QFont::insertSubstitutions(family, installed);
        }
    });
}
