// Animals and fields.
#include "sim/husbandry.h"

namespace kontio {

int breedingBonus(const GameState& s) {
    return s.workerCount[WorkerType::Siementaja] > 0 ? s.motivation[WorkerType::Siementaja] + 1 : 0;
}

void breedAnimals(Game& /*game*/) {}

std::int64_t yieldAnimalsAndFields(Game& game) { return storageStockSum(game.state); }

}  // namespace kontio
