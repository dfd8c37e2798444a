// The monthly movement of the market offsets, with crashes and floors.
#pragma once

#include "state/game.h"

namespace kontio {

// Moves every offset by its random step. Runs without a trap of its own: a
// fault ends the movement for the month.
void moveMarketPrices(Game& game);

}  // namespace kontio
