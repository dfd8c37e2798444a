// Small computations that several screens and the day share.
#include "state/shared.h"

namespace kontio {

void computeMotivation(Game& game) {
    auto& s = game.state;
    for (WorkerType k : kWageOrder) {
        const std::int32_t d = sub32(s.wage[k], s.standardWage[k]);
        s.motivation[k] = d * 0.001;  // rounds half to even into 16 bits
    }
}

void computeTotalWages(Game& game) {
    auto& s = game.state;
    std::int64_t sum = 0;
    for (WorkerType k : kWageOrder) sum += mul32(s.workerCount[k], s.wage[k]);
    s.totalWages = sum;  // assigned only at the end: a fault leaves it unchanged
}

void refreshCashSign(Game& game) {
    game.host.refreshCashSign();
}

void recordMonthHistory(Game& game) {
    appendHistory(game.held, History::LV, intText(game.state.monthTurnover));
    appendHistory(game.held, History::Rahatila, floatText(game.state.cash));
}

}  // namespace kontio
