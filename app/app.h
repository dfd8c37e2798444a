// The game as one piece: the model, its random source, and every window.
#pragma once

#include <memory>

#include "app/game_screens.h"
#include "app/qt_host.h"
#include "state/game.h"
#include "state/random.h"
#include "ui/model_screen.h"

namespace kontio {

class StartScreen;

class App {
  public:
    // The installation folder holds Kuvat/ and Data/. A random source may be
    // given for tests; the game's own is seeded from the clock.
    explicit App(const Installation& install, RandomSource* random = nullptr);
    ~App();

    Game& game() { return game_; }
    GameScreens& screens() { return screens_; }
    // Copies every window's model into its widgets.
    void syncWindows();
    const Windows& windows() const { return windows_; }
    // Shows the start screen.
    void start();

  private:
    // Gives the keyboard to the screen in front, or to the main window and its
    // "Seuraava päivä".
    void returnKeyboard();

    Installation install_;
    std::unique_ptr<RandomSource> ownRandom_;
    QtHost host_;
    Game game_;
    GameScreens screens_;
    PictureCache pictures_;
    Windows windows_;
    std::vector<ModelScreen*> modelScreens_;
    std::vector<std::unique_ptr<QWidget>> owned_;
    bool placedCashSign_ = false;
};

}  // namespace kontio
