// The main window's rule for quitting.
#pragma once

#include <string>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

inline constexpr const char* kQuitTitle = N_("Lopeta peli");
inline constexpr const char* kQuitQuestion =
    N_("Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?");

// Asks whether to quit; on Yes starts the ending program and ends the game
// without saving.
void quitGame(Game& game);

}  // namespace kontio
