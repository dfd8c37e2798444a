// The day's random event, and the wage-unrest test before it.
#pragma once

#include <string_view>

#include "state/game.h"

namespace kontio {

// The relative named by a draw of 1 to 12.
std::string_view relativeName(int draw);

// Runs without a trap of its own: a fault ends the event processing for the day.
void rollRandomEvents(Game& game);

}  // namespace kontio
