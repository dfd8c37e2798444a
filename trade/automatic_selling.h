// Automatic selling of the ticked goods and buying of feed.
#pragma once

#include "state/game.h"

namespace kontio {

// Runs on the selling days of the chosen interval. Without a trap of its own.
void runAutomaticSelling(Game& game);

}  // namespace kontio
