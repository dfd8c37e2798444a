// The game as one piece.
#include "app/app.h"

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
#include "trade/products_screen.h"
#include "ui/cash_sign.h"
#include "ui/event_window.h"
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

}  // namespace

App::App(const Installation& install, RandomSource* random)
    : install_(install),
      host_(install_, game_.state),
      game_(chooseRandom(random, ownRandom_), host_, install_),
      screens_(game_),
      pictures_(install_) {
    // What a save stopped half-way by a crash or a kill left beside its file.
    removeUnfinishedWrites(install_.dataDir());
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
    windows_.start = keep<StartScreen>(owned_, screens_.start, pictures_);
    modelScreens_.push_back(windows_.start);
    modelScreens_.push_back(windows_.main);
    modelScreens_.push_back(windows_.event);
    // Every screen drawn from its model is copied again after each handler.
    for (Screen* screen : s.all())
        if (auto* bound = qobject_cast<ModelScreen*>(screen)) modelScreens_.push_back(bound);
    // The top-ten window is no screen of the main window's: the story leads to it.
    modelScreens_.push_back(keep<ToptenScreen>(owned_, screens_.topten, pictures_));
    host_.setWindows(windows_);
    host_.setModels(screens_);
    host_.setPictures(pictures_);
    ModelScreen::afterHandler() = [this] { syncWindows(); };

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

void App::returnKeyboard() {
    for (Screen* screen : windows_.screens.all()) {
        if (screen && screen->isVisible()) {
            screen->activateWindow();
            return;
        }
    }
    if (windows_.main->isVisible()) windows_.main->focusNextDay();
}

void App::syncWindows() {
    for (ModelScreen* s : modelScreens_) s->sync();
    windows_.report->sync();
    windows_.cashSign->sync();
    // The main window's first showing places the cash sign at its top right.
    if (!placedCashSign_ && windows_.main->isVisible()) {
        placedCashSign_ = true;
        windows_.cashSign->placeAtTopRight(windows_.main->width());
    }
}

App::~App() {
    ModelScreen::afterHandler() = nullptr;
    // Windows with a parent go with it; delete the children first.
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) it->reset();
}

void App::start() {
    screens_.start.open();
    syncWindows();
}

}  // namespace kontio
