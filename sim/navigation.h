// The main window's rules: quitting, and the random backgrounds of the panels.
#pragma once

#include <string>

#include "state/game.h"

namespace kontio {

inline constexpr const char* kQuitTitle = "Lopeta peli";
inline constexpr const char* kQuitQuestion =
    "Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?";

// Asks whether to quit; on Yes starts the ending program and ends the game
// without saving.
void quitGame(Game& game);

// Draws one of the five light backgrounds: "\Kuvat\Valotausta1.jpg" .. 5.
std::string randomBackground(Game& game);

// Draws one of the three title strips: "\kuvat\otsikko1.jpg" .. 3.
std::string randomTitleStrip(Game& game);

}  // namespace kontio
