// The start-up benchmark's probe: the game run as its own program runs it, on
// the installation it is given, reporting on standard output
//   screen <platform> <width>x<height>
//   main <ns>                  the monotonic clock as main() began
//   start-painted <ns> <1|0>   the clock once the start screen's first paint
//                              was over; 1 when it had its pictures
//   new-game <ns>              "Aloita uusi tilanne" clicked to the main
//                              window painted, the loader run to its end
//   day <ns>                   "Seuraava päivä" on a large farm pressed to the
//                              main window painted again ("day-asked" when a
//                              question box stood in the way)
//   done
// or "failed <why>" and a nonzero exit.
//
//   kontio_start_probe <installation folder> <data folder> <presses> <thinking ms>
// The player reads the start screen for <thinking ms> before typing a name.
// With 0 presses it ends at once when the start screen is painted (for a
// profiler: valgrind --tool=callgrind --separate-threads=yes
// kontio_start_probe <installation> <data> 0 0 gives each thread's
// instructions up to the paint).
// Under callgrind each press's instructions on the game's thread go to a
// file of their own, named "day N", with "report" or "event" when the press
// opened the month's report or the event window:
// valgrind --tool=callgrind --separate-threads=yes kontio_start_probe <installation> <data> 31 0
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif
#include <string>

#include "app/app.h"
#include "app/game_main.h"
#include "app/install_layout.h"
#include "app/large_farm.h"
#include "app/paint_clock.h"
#include "state/random.h"
#include "ui/event_window.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/report_window.h"
#include "ui/start_screen.h"

namespace kontio {
namespace {

using probe::nowNs;
using probe::report;

// The same draws on every run, so every run presses through the same days.
constexpr std::uint64_t kSeed = 1980;
// A paint that has not come in this time will not come.
constexpr int kPaintWaitMs = 20000;

template <class T>
T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromUtf8(name));
}

// A left click in the middle of a widget: the press and the release the
// application would hand it.
void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Clears a text box and types into it one key at a time.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

class Probe final : public QObject {
  public:
    Probe(App& app, int presses, int thinkingMs)
        : QObject(qApp), app_(app), watch_(*qApp), presses_(presses) {
        qApp->installEventFilter(this);
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(kPaintWaitMs);
        connect(&watchdog_, &QTimer::timeout, this, [this] { fail("no paint came"); });

        const QScreen* screen = QGuiApplication::primaryScreen();
        report("screen %s %dx%d", qPrintable(QGuiApplication::platformName()),
               screen ? screen->size().width() : 0, screen ? screen->size().height() : 0);
        // Only the start screen: the other windows are the game's to make when it will.
        StartScreen* start = app_.startScreen();
        await(start, [this, start, thinkingMs](long long at) {
            const auto* field = child<PicturePanel>(start, "ikkuna");
            const auto* button = child<PictureButton>(start, "Command1");
            const bool pictures =
                field && !field->picture().isNull() && button && !button->picture().isNull();
            report("start-painted %lld %d", at, pictures ? 1 : 0);
            // No presses asked: only the start-up, as a profiler looks at it.
            // The process ends here, so that a profile of it holds what every
            // thread did up to the paint and nothing of the game's end.
            if (presses_ == 0) {
                report("done");
                std::_Exit(0);
            }
            // The player reads the screen a while before starting.
            QTimer::singleShot(thinkingMs, this, [this] { newGame(); });
        });
    }

  protected:
    // A question box that comes up during a press is answered with its
    // preselected button, and the press is not counted as a plain one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isModal()) {
                asked_ = true;
                QTimer::singleShot(0, dialog, [dialog] {
                    auto* box = qobject_cast<QMessageBox*>(dialog);
                    if (box && box->defaultButton())
                        box->defaultButton()->click();
                    else
                        dialog->accept();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void await(const QWidget* window, std::function<void(long long)> done) {
        watchdog_.start();
        watch_.arm(window, [this, done = std::move(done)](long long at) {
            watchdog_.stop();
            done(at);
        });
    }

    void newGame() {
        StartScreen* start = app_.startScreen();
        auto* name = child<QLineEdit>(start, "Nimesi");
        auto* command = child<QPushButton>(start, "Command1");
        if (!name || !command) return fail("the start screen has no Nimesi or Command1");
        const QString farmer = QStringLiteral("Mäkelän Isäntä");
        typeInto(name, farmer);
        if (app_.screens().start.Nimesi.text != farmer.toStdString())
            return fail("the name box did not take the name");
        const long long clicked = nowNs();
        await(app_.windows().main, [this, clicked](long long at) {
            if (!app_.screens().start.finished()) return fail("the loader had not finished");
            report("new-game %lld", at - clicked);
            largeFarm();
        });
        click(command);
    }

    void largeFarm() {
        enlargeFarm(app_.game().state);
        app_.screens().all.refreshLabels();
        app_.syncWindows();
        QTimer::singleShot(300, this, [this] { pressDay(); });
    }

    void pressDay() {
        if (pressed_ == presses_) {
            report("done");
            QCoreApplication::exit(0);
            return;
        }
        // A month's report is read and closed before the next day.
        ReportWindow* reportWindow = app_.windows().report;
        if (reportWindow->isVisible()) {
            if (auto* close = child<QPushButton>(reportWindow, "Command1")) click(close);
            QTimer::singleShot(100, this, [this] { pressDay(); });
            return;
        }
        MainWindow* main = app_.windows().main;
        if (!main->isEnabled() || !main->nextDayButton()->isEnabled())
            return fail("the main window takes no press");
        ++pressed_;
        asked_ = false;
        const long long pressed = nowNs();
        // Under callgrind each press's instructions go to a file of their own,
        // named after the press and the windows it opened.
        CALLGRIND_ZERO_STATS;
        await(main, [this, pressed](long long at) {
            char name[64];
            std::snprintf(name, sizeof name, "day %d%s%s", pressed_,
                          app_.windows().report->isVisible() ? " report" : "",
                          app_.windows().event->isVisible() ? " event" : "");
            CALLGRIND_DUMP_STATS_AT(name);
            report("%s %lld %s", asked_ ? "day-asked" : "day", at - pressed, name);
            QTimer::singleShot(100, this, [this] { pressDay(); });
        });
        click(main->nextDayButton());
    }

    void fail(const char* why) {
        report("failed %s", why);
        std::fflush(stdout);
        std::_Exit(3);
    }

    App& app_;
    probe::PaintWatch watch_;
    QTimer watchdog_;
    int presses_;
    int pressed_ = 0;
    bool asked_ = false;
};

}  // namespace
}  // namespace kontio

int main(int argc, char** argv) {
    const long long entered = kontio::probe::nowNs();
    if (argc != 5) {
        std::fputs(
            "usage: kontio_start_probe <installation folder> <data folder> <presses>"
            " <thinking ms>\n",
            stderr);
        return 2;
    }
    kontio::probe::report("main %lld", entered);
    const kontio::Installation install(kontio::pathFromUtf8(argv[1]),
                                       kontio::pathFromUtf8(argv[2]));
    const int presses = std::atoi(argv[3]);
    const int thinkingMs = std::atoi(argv[4]);
    if (!kontio::prepareDataFolder(install)) {
        kontio::probe::report("failed the data folder could not be made");
        return 3;
    }
    kontio::GameRandom random(kontio::kSeed);
    // Qt sees only the program's name. The probe goes with the application.
    int qtArgc = 1;
    return kontio::runGame(qtArgc, argv, install, {KONTIO_VERSION, KONTIO_APP_ID, KONTIO_ICON_NAME},
                           &random,
                           [=](kontio::App& app) { new kontio::Probe(app, presses, thinkingMs); });
}
