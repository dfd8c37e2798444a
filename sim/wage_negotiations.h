// Underpaid workers asking for a raise.
#pragma once

#include "state/game.h"

namespace kontio {

// One pass over the ten kinds that may negotiate. Runs without a trap of its
// own: a fault ends the pass.
void negotiateWages(Game& game);

}  // namespace kontio
