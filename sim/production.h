// The hired workers' day: forest cutting, riding lessons, the exhausted forest
// and the seven processing buildings.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace kontio {

// Runs the day's work. stockSum is the storage sum taken before today's yield.
// Each statement runs under the day's fault trap.
void runProduction(Game& game, std::int64_t stockSum);

}  // namespace kontio
