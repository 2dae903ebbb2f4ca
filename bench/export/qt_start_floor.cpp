// Qt's floor for a process that draws text off screen: what any Qt Gui
// program pays before it does its own work, for comparing the export tool's
// start with (compare-rem2pdf.sh runs it beside).
//   qt_start_floor 0   links Qt Gui and returns at once (the loader's part)
//   qt_start_floor 1   also makes a QGuiApplication on the off-screen platform
//   qt_start_floor 2   also measures one text in IPAexGothic (fontconfig's
//                      start and Qt's list of the installed typefaces)
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::atoi(argv[1]) : 0;
    if (level <= 0) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QGuiApplication app(argc, argv);
    if (level == 1) return 0;
    const QFontMetrics metrics(QFont(QStringLiteral("IPAexGothic")));
    return metrics.horizontalAdvance(QStringLiteral("2027年 1月")) > 0 ? 0 : 1;
}
