// The game's application object. A fault that escapes a window's handler is
// explained to the player like any other instead of ending the game abruptly;
// any other failure (memory running out among them) becomes a message.
#pragma once

#include <QApplication>

#include "state/game.h"

namespace kontio {

class GameApplication final : public QApplication {
    Q_OBJECT
  public:
    GameApplication(int& argc, char** argv);

    // The game whose fault handler hears of escaped faults.
    void setGame(Game* game) { game_ = game; }

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    Game* game_ = nullptr;
};

}  // namespace kontio
