// Animals and fields: monthly breeding, and the daily yield, starvation and feeding.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace kontio {

// breedingBonus: the inseminator's motivation + 1 while one is hired, else 0.
int breedingBonus(const GameState& s);

// Monthly breeding, at the month end after the motivation update. Appends the
// animals counted before breeding to the Eläimiä history.
void breedAnimals(Game& game);

// The day's yield of animals and fields, starvation, feeding and the feed
// plant. Each statement runs under the day's fault trap. Returns the stock sum
// of the storage products taken before anything was produced, which the
// processing buildings use too.
std::int64_t yieldAnimalsAndFields(Game& game);

}  // namespace kontio
