// Automatic selling of the ticked goods, buying of feed and planting of forest.
#include "trade/automatic_selling.h"

#include "trade/catalogue.h"
#include "trade/products_model.h"
#include "trade/trading.h"

namespace kontio {

namespace {

// One hectare of wasteland becomes forest when the cash is more than its price.
void plantForest(Game& game) {
    GameState& s = game.state;
    if (!(game.held.plantForest && s.wastelandHectares > 0 && s.cash > 5000)) return;
    I16 forest = s.forestHectares;
    forest += 1;  // a forest that cannot grow plants nothing
    s.wastelandHectares -= 1;
    s.forestHectares = forest;
    s.cash -= 5000;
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
    plantForest(game);
}

}  // namespace kontio
