// Automatic selling of the ticked goods, buying of feed and planting of forest.
#include "trade/automatic_selling.h"

#include <limits>

#include "land/land.h"
#include "trade/catalogue.h"
#include "trade/products_model.h"
#include "trade/trading.h"

namespace kontio {

namespace {

// With the land screen's box ticked, one hectare of wasteland becomes forest
// when the cash is more than the planting costs; quietly, unlike on the land screen.
void plantForestAutomatically(Game& game) {
    GameState& s = game.state;
    if (!(game.held.plantForest && s.wastelandHectares > 0 && s.cash > kWastelandWork)) return;
    // A forest count already at the top of its 16 bits gets nothing planted.
    if (s.forestHectares.get() == std::numeric_limits<std::int16_t>::max()) return;
    s.wastelandHectares -= 1;
    s.forestHectares += 1;
    s.cash -= kWastelandWork;
}

}  // namespace

void runAutomaticSelling(Game& game) {
    GameState& s = game.state;
    for (Product p : kAutoTradeOrder) {
        if (!game.held.autoTrade[p]) continue;
        if (p == Product::Rehu) {
            // The purchase is silent: where the products screen would refuse, nothing happens.
            purchaseFeed(game);
            continue;
        }
        const std::int32_t price = autoSaleUnitPrice(s, p);
        mul32(s.stock[p], price);  // a sale beyond 32 bits is the overflow fault
        sellStock(game, p, price);
    }
    plantForestAutomatically(game);
}

}  // namespace kontio
