// Selling a good's whole stock and buying feed into the silo.
#include "trade/trading.h"

#include "trade/catalogue.h"

namespace kontio {

std::int64_t sellStock(Game& game, Product p, std::int64_t unitPrice) {
    GameState& s = game.state;
    const std::int64_t amount = std::int64_t{s.stock[p]} * unitPrice;
    // The turnover is worked out first, so that a sale it cannot hold changes nothing.
    I32 turnover = s.monthTurnover;
    turnover += amount;
    s.stock[p] = 0;
    s.monthTurnover = turnover;
    s.cash += amount;
    return amount;
}

FeedPurchase purchaseFeed(Game& game) {
    GameState& s = game.state;
    const std::int64_t price = feedUnitPrice(s);
    const std::int64_t free = std::int64_t{s.siloCapacity} - s.stock[Product::Rehu];
    const double cash = s.cash;

    if (cash < static_cast<double>(free * price)) {
        if (cash < 1) return FeedPurchase::NoMoney;
        // All the cash goes, the part below one unit's price too, and the
        // month's turnover falls by what was paid.
        const double units = Int(cash / static_cast<double>(price));
        I32 turnover = s.monthTurnover;
        turnover -= roundHalfEven(cash);
        I32 feed = s.stock[Product::Rehu];
        feed += units;
        s.stock[Product::Rehu] = feed;
        s.cash = 0;
        s.monthTurnover = turnover;
        return FeedPurchase::Spent;
    }

    if (s.stock[Product::Rehu] > s.siloCapacity) return FeedPurchase::NoRoom;
    const std::int64_t cost = free * price;
    I32 turnover = s.monthTurnover;
    turnover -= cost;
    s.cash -= cost;
    s.monthTurnover = turnover;
    s.stock[Product::Rehu] = s.siloCapacity.get();
    return FeedPurchase::Filled;
}

}  // namespace kontio
