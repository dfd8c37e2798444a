// The price list of the goods, printed into the report window over the bank.
#pragma once

#include "state/game.h"

namespace kontio {

void showPriceList(Game& game);

}  // namespace kontio
