// The game as one piece: the model, its random source, and every window.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

class QWindow;

#include "app/game_screens.h"
#include "app/qt_host.h"
#include "state/game.h"
#include "state/random.h"
#include "ui/model_screen.h"
#include "ui/picture_prefetch.h"

namespace kontio {

class StartScreen;
class GuideKey;

class App {
  public:
    // The installation folder holds Kuvat/ and Data/. A random source may be
    // given for tests; the game's own is seeded from the clock.
    explicit App(const Installation& install, RandomSource* random = nullptr);
    ~App();

    Game& game() { return game_; }
    GameScreens& screens() { return screens_; }
    // Copies every window's model into its widgets; with `false` only the
    // windows that are showing, opening or closing, and the rest follow on the
    // event loop's next turn unless a copy of every window comes first.
    void syncWindows(bool everyWindow = true);
    // Every window of the game; those not made yet are made now.
    const Windows& windows();
    // The start screen, made with the game.
    StartScreen* startScreen() const { return windows_.start; }
    // The pictures decoded ahead: the loaders' while the player reads the start
    // screen; once a game is on, the event window's and the next month's season.
    PicturePrefetch& prefetch() { return prefetch_; }
    // Shows the start screen. The other windows are made once it has been
    // painted, while the player reads it, or as soon as anything needs them;
    // `afterPaint` runs then too, first.
    void start(std::function<void()> afterPaint = {});

    // The window in front that should have the keyboard: an open question or
    // message, the report, the event window, the top-ten table, an open screen,
    // the main window, the start screen; null when none shows.
    QWidget* keyboardWindow();
    // The window system named a window as the keyboard's: one that has already
    // gone hands the keyboard on to the window in front of the game.
    void focusWindowChanged(QWindow* window);

  private:
    void makeWindows();
    // Once a month, the pictures a day may show that month are decoded ahead.
    void prefetchDayPictures();
    // Gives the keyboard to the window in front of the game.
    void returnKeyboard();

    Installation install_;
    // F1 opens the player's guide from every window.
    std::unique_ptr<GuideKey> guideKey_;
    std::unique_ptr<RandomSource> ownRandom_;
    QtHost host_;
    Game game_;
    GameScreens screens_;
    PicturePrefetch prefetch_;
    PictureCache pictures_;
    Windows windows_;
    std::vector<ModelScreen*> modelScreens_;
    std::vector<std::unique_ptr<QWidget>> owned_;
    QWidget* topten_ = nullptr;
    QTimer hiddenWindowsBehind_;
    bool placedCashSign_ = false;
    int prefetchedMonth_ = 0;
    std::filesystem::path prefetchedSeason_;
    bool windowsMade_ = false;
};

}  // namespace kontio
