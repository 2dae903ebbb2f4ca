// The program's start up to the first painted frame of the main window,
// as main() starts it, in phases: the application object, the font system
// (fontconfig's start, which the first window would otherwise pay), the
// windows (menus and dialogs), showing (settings, lunisolar table,
// calendar) and the first frame.  Prints one line of milliseconds since main() began and
// quits as soon as the frame is out; the time before main() (loading and
// relocating the libraries) is the whole process's time minus the last
// figure, which bench/window/window-start.sh measures.
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>

#include "ProgramWindows.h"
#include "UnitMain.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes the first paint of the main window or any widget in it; once that
// paint and the flush of its frame are done, the queued call leaves the
// event loop.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, Clock::time_point start) : window_(window), start_(start) {}

    double painted = -1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (painted < 0 && event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == &window_ || window_.isAncestorOf(static_cast<QWidget*>(object)))) {
            painted = 0;
            QTimer::singleShot(0, qApp, [this] {
                painted = MsSince(start_);
                QCoreApplication::exit(0);   // leaves the window open: nothing is saved
            });
        }
        return false;
    }

private:
    QWidget& window_;
    Clock::time_point start_;
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    QApplication application(argc, argv);
    const double app = MsSince(start);
    const int lineHeight = QFontMetrics(QApplication::font()).height();
    const double fonts = MsSince(start);
    ProgramWindows windows;
    const double created = MsSince(start);
    FirstFrame frame(windows.Main(), start);
    application.installEventFilter(&frame);
    windows.Main().show();
    const double shown = MsSince(start);
    application.exec();
    std::printf("application %.1f  fonts %.1f  windows %.1f  shown %.1f  first-frame %.1f ms\n",
                app, fonts, created, shown, frame.painted);
    return frame.painted > 0 && lineHeight > 0 ? 0 : 1;
}
