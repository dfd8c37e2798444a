// Selling a good's whole stock and buying feed into the silo: the trades of
// the products screen, which automatic selling makes as well.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace kontio {

// Sells the whole stock of a good at the given unit price: the amount goes to
// cash and to the month's turnover and the stock becomes 0. Returns the amount.
// An amount that the month's turnover cannot hold is the overflow fault, and
// then nothing has changed.
std::int64_t sellStock(Game& game, Product p, std::int64_t unitPrice);

// What a purchase of feed came to.
enum class FeedPurchase : std::uint8_t {
    Filled,   // the silo was filled to its capacity (nothing bought when it was full)
    Spent,    // the cash did not pay the free space: all of it was spent on feed
    NoMoney,  // less than 1 in cash and the free space not paid: nothing happened
    NoRoom,   // more feed in store than the silo holds: nothing happened
};

// Buys feed at its unit price: fills the silo when the cash pays the free
// space, and otherwise spends all cash on as many units as it pays.
FeedPurchase purchaseFeed(Game& game);

}  // namespace kontio
