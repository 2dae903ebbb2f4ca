// Qt's own floor for the window's start: a bare main window with one menu
// bar holding one menu, built by the same toolchain and measured as
// window_first_frame measures the program's window.  Prints the
// milliseconds since main() began to the first painted frame and quits.
#include <cstdio>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstFrame.h"

int main(int argc, char** argv) {
    const bench::Clock::time_point start = bench::Clock::now();
    const double startCpu = bench::CpuMs();
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("栞暦"));
    window.menuBar()->addMenu(QStringLiteral("設定(&E)"))->addAction(QStringLiteral("終了(&X)"));
    window.resize(548, 790);
    bench::FirstFrame frame(window, start, startCpu);
    application.installEventFilter(&frame);
    window.show();
    application.exec();
    std::printf("first-frame %.1f  cpu %.1f ms\n", frame.painted, frame.cpu);
    return frame.painted > 0 ? 0 : 1;
}
