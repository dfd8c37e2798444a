// What the start-up benchmark's probes share: one clock with the benchmark
// that spawns them, their report lines on standard output, and the watch
// that tells when a window's paint is over.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <utility>

namespace kontio::probe {

// Nanoseconds on the monotonic clock, the one the spawning benchmark reads
// just before it starts the process.
inline long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One line of the report, sent at once.
__attribute__((format(printf, 1, 2))) inline void report(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

// Watches the paint events of one window: the window's own and those of every
// widget in it. After the first paint once armed, the event loop's next turn
// (a zero timer) means the whole paint is over and the window's picture has
// gone to the screen; `done` then runs with the time, once.
class PaintWatch final : public QObject {
  public:
    explicit PaintWatch(QCoreApplication& app) { app.installEventFilter(this); }

    void arm(const QWidget* window, std::function<void(long long)> done) {
        window_ = window;
        done_ = std::move(done);
    }
    bool armed() const { return window_ != nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window_ && !finishing_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            finishing_ = true;
            QTimer::singleShot(0, this, [this] {
                const long long at = nowNs();
                auto done = std::move(done_);
                window_ = nullptr;
                finishing_ = false;
                done(at);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const QWidget* window_ = nullptr;
    bool finishing_ = false;
    std::function<void(long long)> done_;
};

}  // namespace kontio::probe
