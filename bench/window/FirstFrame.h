// Notes the first paint of a window or any widget in it; once that paint
// and the flush of its frame are done, a queued call records the time since
// main() began, wall and processor (a busy machine stretches the first,
// hardly the second), and leaves the event loop (the window stays open, so
// the program saves nothing).
#pragma once

#include <chrono>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The process's processor time so far, all threads, in milliseconds.
inline double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, Clock::time_point start, double startCpu)
        : window_(window), start_(start), startCpu_(startCpu) {}

    double painted = -1;
    double cpu = -1;   // processor time from main() to the frame

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (painted < 0 && event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == &window_ || window_.isAncestorOf(static_cast<QWidget*>(object)))) {
            painted = 0;
            QTimer::singleShot(0, qApp, [this] {
                painted = MsSince(start_);
                cpu = CpuMs() - startCpu_;
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    Clock::time_point start_;
    double startCpu_;
};

}   // namespace bench
