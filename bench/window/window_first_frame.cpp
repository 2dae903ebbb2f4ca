// The program's start up to the first painted frame of the main window,
// as main() starts it, in phases: the application object with Qt's
// translations (the font system's configuration read beside it, as main()
// does), the windows (menus and dialogs; Qt's list of typefaces made
// beside them), the font system (what is left of its start once the
// windows stand), showing (settings, lunisolar table, calendar) and the
// first frame.  Prints one line of milliseconds since main() began and
// quits as soon as the frame is out; the time before main() (loading and
// relocating the libraries) is the whole process's time minus the last
// figure, which bench/window/window-start.sh measures.
#include <cstdio>

#include <QApplication>
#include <QFontMetrics>
#include <QScopeGuard>

#include "FirstFrame.h"
#include "FontSystemStart.h"
#include "ProcessMemory.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "UnitMain.h"

using bench::Clock;
using bench::MsSince;

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    const double startCpu = bench::CpuMs();
    KeepFreedMemoryForReuse();
    FontSystemStart fontStart;
    QApplication application(argc, argv);
    fontStart.ApplicationMade();
    const auto finish = qScopeGuard([&fontStart] { fontStart.Finish(); });
    const QtTranslations translations;
    const double app = MsSince(start);
    ProgramWindows windows;
    const double created = MsSince(start);
    const int lineHeight = QFontMetrics(QApplication::font()).height();
    const double fonts = MsSince(start);
    bench::FirstFrame frame(windows.Main(), start, startCpu);
    application.installEventFilter(&frame);
    windows.Main().show();
    const double shown = MsSince(start);
    fontStart.Finish();
    application.exec();
    std::printf("application %.1f  windows %.1f  fonts %.1f  shown %.1f  first-frame %.1f  cpu %.1f ms\n",
                app, created, fonts, shown, frame.painted, frame.cpu);
    return frame.painted > 0 && lineHeight > 0 ? 0 : 1;
}
