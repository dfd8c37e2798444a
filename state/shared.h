// Small computations that several screens and the day share.
#pragma once

#include "state/game.h"

namespace kontio {

// Every full 1000 of wage above the standard wage is one point of motivation,
// every full 1000 below takes one away. Nahkuri's motivation stays 0.
void computeMotivation(Game& game);

// The monthly wage bill of all hired help but Nahkuri, paid per skinning.
void computeTotalWages(Game& game);

// Shows the cash sign with the current cash and brings it to the front.
void refreshCashSign(Game& game);

// Appends the month's turnover to LV and the cash to Rahatila.
void recordMonthHistory(Game& game);

}  // namespace kontio
