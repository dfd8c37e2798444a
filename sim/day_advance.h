// One press of "Seuraava päivä": the calendar and every process of the day, in order.
#pragma once

#include "state/game.h"

namespace kontio {

// Whether a day of the month is a weekend day (6, 7, 13, 14, 20, 21, 27, 28).
bool isWeekendDay(int day);

void advanceDay(Game& game);

}  // namespace kontio
