// The pictures that windows draw at random: the title strip a window shows
// from its first loading, and the light background a panel gets as it opens.
#pragma once

#include <string>

#include "state/game.h"

namespace kontio {

// Draws one of the five light backgrounds: "\Kuvat\Valotausta1.jpg" .. 5.
std::string randomBackground(Game& game);

// Draws one of the three title strips: "\kuvat\otsikko1.jpg" .. 3.
std::string randomTitleStrip(Game& game);

}  // namespace kontio
