// The program's start up to the first painted frame of the main window,
// as main() starts it, in phases: the application object with Qt's
// translations, the font system (fontconfig's start, which the first window
// would otherwise pay), the windows (menus and dialogs), showing (settings,
// lunisolar table, calendar) and the first frame.  Prints one line of
// milliseconds since main() began and quits as soon as the frame is out;
// the time before main() (loading and relocating the libraries) is the
// whole process's time minus the last figure, which
// bench/window/window-start.sh measures.
#include <cstdio>

#include <QApplication>
#include <QFontMetrics>

#include "FirstFrame.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "UnitMain.h"

using bench::Clock;
using bench::MsSince;

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    const double startCpu = bench::CpuMs();
    QApplication application(argc, argv);
    const QtTranslations translations;
    const double app = MsSince(start);
    const int lineHeight = QFontMetrics(QApplication::font()).height();
    const double fonts = MsSince(start);
    ProgramWindows windows;
    const double created = MsSince(start);
    bench::FirstFrame frame(windows.Main(), start, startCpu);
    application.installEventFilter(&frame);
    windows.Main().show();
    const double shown = MsSince(start);
    application.exec();
    std::printf("application %.1f  fonts %.1f  windows %.1f  shown %.1f  first-frame %.1f  cpu %.1f ms\n",
                app, fonts, created, shown, frame.painted, frame.cpu);
    return frame.painted > 0 && lineHeight > 0 ? 0 : 1;
}
