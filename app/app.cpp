// The game as one piece.
#include "app/app.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "assets/animals_screen.h"
#include "assets/buildings_screen.h"
#include "assets/stable_screen.h"
#include "assets/workforce_screen.h"
#include "bank/bank_screen.h"
#include "career/situation_screen.h"
#include "career/topten_screen.h"
#include "charts/statistics_screen.h"
#include "land/land_screen.h"
#include "sim/month_end.h"
#include "state/codec.h"
#include "state/new_game.h"
#include "trade/products_screen.h"
#include "ui/cash_sign.h"
#include "ui/event_window.h"
#include "ui/guide.h"
#include "ui/report_window.h"
#include "ui/start_screen.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

RandomSource& chooseRandom(RandomSource* given, std::unique_ptr<RandomSource>& own) {
    if (given) return *given;
    own = std::make_unique<GameRandom>();
    return *own;
}

template <class T, class... Args>
T* keep(std::vector<std::unique_ptr<QWidget>>& owned, Args&&... args) {
    auto w = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = w.get();
    owned.push_back(std::move(w));
    return raw;
}

// Runs `then` on the event loop's next turn after the first paint of a
// window, and goes.
class FirstPaint final : public QObject {
  public:
    FirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> then_;
    bool posted_ = false;
};

}  // namespace

App::App(const Installation& install, RandomSource* random)
    : install_(install),
      guideKey_(std::make_unique<GuideKey>(install_)),
      host_(install_, game_.state),
      game_(chooseRandom(random, ownRandom_), host_, install_),
      screens_(game_),
      prefetch_(install_),
      pictures_(install_, &prefetch_) {
    // The start screen's pictures are decoded on their own thread while its
    // widgets and their fonts are made.
    prefetch_.start(
        {std::string(StartModel::kFieldPicture), std::string(StartModel::kButtonPicture)});
    windows_.start = keep<StartScreen>(owned_, screens_.start, pictures_);
    modelScreens_.push_back(windows_.start);
    host_.setModels(screens_);
    host_.setPictures(pictures_);
    ModelScreen::afterHandler() = [this](bool everyWindow) { syncWindows(everyWindow); };
    hiddenWindowsBehind_.setSingleShot(true);
    hiddenWindowsBehind_.setInterval(0);
    QObject::connect(&hiddenWindowsBehind_, &QTimer::timeout, [this] { syncWindows(); });
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, windows_.start,
                     [this](QWindow* window) { focusWindowChanged(window); });
}

const Windows& App::windows() {
    makeWindows();
    return windows_;
}

void App::makeWindows() {
    if (windowsMade_) return;
    windowsMade_ = true;
    ScreenSet& s = windows_.screens;
    s.buildings = keep<BuildingsScreen>(owned_, screens_.buildings, pictures_);
    s.animals = keep<AnimalsScreen>(owned_, screens_.animals, pictures_);
    s.products = keep<ProductsScreen>(owned_, screens_.products, pictures_);
    s.land = keep<LandScreen>(owned_, screens_.land, pictures_);
    s.bank = keep<BankScreen>(owned_, screens_.bank, pictures_);
    s.stable = keep<StableScreen>(owned_, screens_.stable, pictures_);
    s.workforce = keep<WorkforceScreen>(owned_, screens_.workforce, pictures_);
    s.situation = keep<SituationScreen>(owned_, screens_.situation, pictures_);
    s.statistics = keep<StatisticsScreen>(owned_, screens_.statistics, pictures_);
    windows_.main = keep<MainWindow>(owned_, screens_.main, screens_.all, pictures_);
    windows_.event = keep<EventWindow>(owned_, screens_.event, pictures_);
    windows_.report = keep<ReportWindow>(owned_, screens_.report, pictures_);
    windows_.cashSign = keep<CashSignWindow>(owned_, screens_.cashSign, pictures_);
    windows_.cashSign->stayWith(windows_.main);
    modelScreens_.push_back(windows_.main);
    modelScreens_.push_back(windows_.event);
    // Every screen drawn from its model is copied again after each handler.
    for (Screen* screen : s.all())
        if (auto* bound = qobject_cast<ModelScreen*>(screen)) modelScreens_.push_back(bound);
    // The top-ten window is no screen of the main window's: the story leads to it.
    topten_ = keep<ToptenScreen>(owned_, screens_.topten, pictures_);
    modelScreens_.push_back(static_cast<ModelScreen*>(topten_));
    host_.setWindows(windows_);

    // Closing a screen gives the focus back to the main window.
    for (Screen* screen : s.all())
        QObject::connect(screen, &Screen::closed, windows_.main,
                         [this] { windows_.main->focusNextDay(); });

    QObject::connect(windows_.report, &ReportWindow::closeRequested, windows_.main, [this] {
        screens_.report.closeReport();
        syncWindows();
        returnKeyboard();
    });
    // So does closing the event window: the keyboard goes back to the window
    // under it, also where no window manager hands it on.
    QObject::connect(windows_.event, &Screen::closed, windows_.main, [this] { returnKeyboard(); });
}

QWidget* App::keyboardWindow() {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (!windowsMade_) return windows_.start->isVisible() ? windows_.start : nullptr;
    for (QWidget* w :
         {static_cast<QWidget*>(windows_.report), static_cast<QWidget*>(windows_.event), topten_})
        if (w && w->isVisible()) return w;
    for (Screen* screen : windows_.screens.all())
        if (screen && screen->isVisible()) return screen;
    if (windows_.main->isVisible()) return windows_.main;
    if (windows_.start->isVisible()) return windows_.start;
    return nullptr;
}

void App::returnKeyboard() {
    QWidget* w = keyboardWindow();
    if (w == windows_.main && windowsMade_)
        windows_.main->focusNextDay();
    else if (w)
        w->activateWindow();
}

void App::focusWindowChanged(QWindow* window) {
    // Quick keys race the window system: a window shown and hidden again by
    // two presses in a row (the event window of one day, closed by the next
    // day) can be named the keyboard's only after it has gone. The keys would
    // then go to a window nobody sees until a click; the window in front takes
    // the keyboard back at once.
    if (!window || window->isVisible()) return;
    QTimer::singleShot(0, windows_.start, [this] {
        QWindow* now = QGuiApplication::focusWindow();
        if (now && !now->isVisible()) returnKeyboard();
    });
}

void App::syncWindows(bool everyWindow) {
    makeWindows();
    if (everyWindow)
        hiddenWindowsBehind_.stop();
    else if (!hiddenWindowsBehind_.isActive())
        hiddenWindowsBehind_.start();
    for (ModelScreen* s : modelScreens_)
        if (everyWindow || s->showing()) s->sync();
    windows_.report->sync();
    windows_.cashSign->sync();
    // The main window's first showing places the cash sign at the top right of
    // its screen; a sign that has come to reach past the screen (a smaller
    // screen) is put back there.
    const QRect screen = windows_.main->screen()->availableGeometry();
    if (windows_.main->isVisible() &&
        (!placedCashSign_ || windows_.cashSign->reachesPast(screen))) {
        // A loader has run: what was decoded ahead and not taken goes.
        if (!placedCashSign_) prefetch_.drop();
        placedCashSign_ = true;
        windows_.cashSign->placeAtTopRight(screen);
    }
    if (placedCashSign_) prefetchDayPictures();
}

void App::prefetchDayPictures() {
    // The month's end reads and checks the season's picture file as before,
    // and takes the picture decoded here only when the file holds the same
    // bytes; once taken, the next month's is decoded.
    const int month = game_.state.month;
    if (month == prefetchedMonth_ &&
        (prefetchedSeason_.empty() || prefetch_.holds(prefetchedSeason_)))
        return;
    std::vector<std::string> ahead;
    // A new month: the event window's pictures not shown yet (one shown stays read).
    if (month != prefetchedMonth_) {
        for (std::string_view picture : EventModel::kPictures)
            if (!pictures_.has(picture)) ahead.emplace_back(picture);
    }
    prefetchedMonth_ = month;
    const std::string_view season = seasonOf(month % 12 + 1);
    prefetchedSeason_.clear();
    if (!season.empty()) {
        ahead.push_back(seasonPicture(season));
        prefetchedSeason_ = install_.resolvePicture(ahead.back(), currentLanguage());
    }
    prefetch_.start(ahead, PicturePrefetch::Pace::Background);
}

App::~App() {
    ModelScreen::afterHandler() = nullptr;
    // Windows with a parent go with it; delete the children first.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) it->reset();
}

void App::start(std::function<void()> afterPaint) {
    screens_.start.open();
    windows_.start->sync();
    // The rest waits for the start screen's first paint. Then, while the player
    // reads it, the pictures the loaders will load are decoded on a thread of
    // their own, and the other windows are made.
    new FirstPaint(windows_.start, [this, afterPaint = std::move(afterPaint)] {
        if (afterPaint) afterPaint();
        std::vector<std::string> ahead{std::string(StartModel::kLoadingBackground)};
        for (const PictureLoad& p : kNewGamePictures) ahead.emplace_back(p.picture);
        prefetch_.start(ahead);
        makeWindows();
    });
}

}  // namespace kontio
