// Market offsets.
#include "sim/market.h"

namespace kontio {

void moveMarketPrices(Game& /*game*/) {}

}  // namespace kontio
