// Automatic selling: the ticked goods sold at the market price in their fixed
// order, the silent feed purchase, the forest planting last, and the days of
// the month on which the day runs it.
#include <gtest/gtest.h>

#include "sim/day_advance.h"
#include "tests/support/fixture.h"
#include "trade/automatic_selling.h"
#include "trade/products_model.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

// tick() marks goods straight in the game's held autoTrade choices, the same values the panel's
// boxes write, without going through the screen.
class AutomaticSelling : public testing::GameTest {
  protected:
    void tick(std::initializer_list<Product> goods) {
        for (Product p : goods) game.held.autoTrade[p] = true;
    }
};

// Cash of 9000 and three hectares of wasteland are set so that a run that did anything would show
// in cash, turnover or wasteland; with no box ticked, all of them stay put and the host sees no
// message and no cash sign refresh.
TEST_F(AutomaticSelling, NothingTickedChangesNothing) {
    for (const ProductInfo& p : kProducts) s.stock[p.product] = 10;
    s.wastelandHectares = 3;
    s.cash = 9000;
    const GameState before = s;
    runAutomaticSelling(game);
    EXPECT_EQ(s.stock, before.stock);
    EXPECT_EQ(s.cash, 9000.0f);
    EXPECT_EQ(s.monthTurnover, 0);
    EXPECT_EQ(s.wastelandHectares, 3);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.cashSignRefreshes, 0);
}

// Feed is left out because a ticked Rehu buys instead of selling. Every other good brings 10 ×
// (base price + 1), and the turnover starts at 7 to show that the sales are added to it rather
// than written over it.
TEST_F(AutomaticSelling, EveryTickedGoodSellsItsWholeStockAtBasePlusOffset) {
    // Ten of each good at offset 1, in summer: no season term applies.
    std::int64_t want = 0;
    for (const ProductInfo& p : kProducts) {
        if (p.product == Product::Rehu) continue;
        s.stock[p.product] = 10;
        s.priceDrift[p.product] = 1;
        game.held.autoTrade[p.product] = true;
        want += 10 * (p.basePrice + 1);
    }
    s.monthTurnover = 7;
    runAutomaticSelling(game);
    for (const ProductInfo& p : kProducts) {
        if (p.product != Product::Rehu) {
            EXPECT_EQ(s.stock[p.product], 0) << p.name;
        }
    }
    EXPECT_EQ(s.cash, 10000.0f + want);
    EXPECT_EQ(s.monthTurnover, 7 + want);
    EXPECT_EQ(s.stock[Product::Rehu], 20);  // feed is bought, never sold here
}

TEST_F(AutomaticSelling, SeasonsDoNotMoveTheAutomaticPrice) {
    s.seasonName = "Kesä";
    s.stock[Product::Vaate] = 10;
    tick({Product::Vaate});
    // Vaate sells at its base of 75 in any season, 10 × 75 = 750, while a hand sale in summer
    // counts the -5 term: 10 × 70 = 700.
    runAutomaticSelling(game);
    EXPECT_EQ(s.cash, 10750.0f);  // 700 by hand
}

TEST_F(AutomaticSelling, FeedIsBoughtSilently) {
    struct Case {
        const char* what;
        float cash;
        int feed;
        float cashAfter;
        int feedAfter, turnoverAfter;
    };
    // Feed costs 3 a unit whatever the offset. "fills": 30 free units × 3 = 90 from 1000. "spends
    // all": 60 buys 20 units. "below one": 0.5 buys nothing. A silo at or over its 50 units buys
    // nothing, and no case posts a message, unlike a purchase on the screen.
    for (Case c : {Case{"fills", 1000, 20, 910, 50, -90},
                   {"spends all", 60, 20, 0, 40, -60},
                   {"below one", 0.5f, 20, 0.5f, 20, 0},
                   {"overfull", 1000, 60, 1000, 60, 0},
                   {"full", 1000, 50, 1000, 50, 0}}) {
        setUpNewFarm(s);
        game.held.autoTrade = {};
        tick({Product::Rehu});
        s.cash = c.cash;
        s.stock[Product::Rehu] = c.feed;
        s.priceDrift[Product::Rehu] = 2;  // not in the purchase price
        runAutomaticSelling(game);
        EXPECT_EQ(s.cash, c.cashAfter) << c.what;
        EXPECT_EQ(s.stock[Product::Rehu], c.feedAfter) << c.what;
        EXPECT_EQ(s.monthTurnover, c.turnoverAfter) << c.what;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.cashSignRefreshes, 0);
}

TEST_F(AutomaticSelling, FeedIsBoughtAfterTurkkiAndBeforePuu) {
    // No cash of its own: the feed is paid with what the goods before it
    // brought in, and the goods after it keep their money.
    s.cash = 0;
    s.siloCapacity = 1000;
    s.stock[Product::Rehu] = 0;
    s.stock[Product::Muna] = 15;   // 60
    s.stock[Product::Turkki] = 1;  // 1500
    s.stock[Product::Puu] = 2;     // 250
    s.stock[Product::Jauho] = 10;  // 120
    tick({Product::Muna, Product::Turkki, Product::Rehu, Product::Puu, Product::Jauho});
    // Sales run in order: Muna 15 × 4 = 60 and Turkki 1 × 1500 make cash 1560, which the feed then
    // takes whole, 1560 / 3 = 520 units in a silo of 1000; Puu 2 × 125 and Jauho 10 × 12 then
    // leave 370. The turnover adds both sales and subtracts the purchase.
    runAutomaticSelling(game);
    EXPECT_EQ(s.stock[Product::Rehu], 520);  // 1560 / 3
    EXPECT_EQ(s.cash, 370.0f);
    EXPECT_EQ(s.monthTurnover, 1560 + 370 - 1560);
}

TEST_F(AutomaticSelling, ForestIsPlantedLastWhenTheCashIsMoreThan5000) {
    struct Case {
        const char* what;
        bool box;
        int wasteland;
        float cash;
        int puu;  // raw wood sold first, at 125
        int wastelandAfter, forestAfter;
        float cashAfter;
    };
    // Planting needs the box, some wasteland and cash strictly above 5000, and it moves one
    // hectare per run from wasteland to forest for 5000. The last case sells 10 Puu first, 4000 +
    // 1250 = 5250, so it plants and keeps 250.
    for (Case c : {Case{"exactly 5000", true, 3, 5000, 0, 3, 0, 5000},
                   {"5001", true, 3, 5001, 0, 2, 1, 1},
                   {"one hectare a run", true, 3, 20000, 0, 2, 1, 15000},
                   {"no wasteland", true, 0, 20000, 0, 0, 0, 20000},
                   {"box not ticked", false, 3, 20000, 0, 3, 0, 20000},
                   {"forest count full", true, 3, 20000, 0, 3, 32767, 20000},
                   {"paid by the day's sales", true, 1, 4000, 10, 0, 1, 250}}) {
        setUpNewFarm(s);
        game.held.autoTrade = {};
        game.held.plantForest = c.box;
        s.wastelandHectares = c.wasteland;
        s.cash = c.cash;
        s.stock[Product::Puu] = c.puu;
        // Only the case named "forest count full" starts the forest at 32767; there, no hectare
        // moves and no cash is spent.
        if (c.forestAfter == 32767) s.forestHectares = 32767;
        tick({Product::Puu});
        runAutomaticSelling(game);
        EXPECT_EQ(s.wastelandHectares, c.wastelandAfter) << c.what;
        EXPECT_EQ(s.forestHectares, c.forestAfter) << c.what;
        EXPECT_EQ(s.cash, c.cashAfter) << c.what;
        EXPECT_EQ(s.monthTurnover, c.puu * 125) << c.what;  // planting is no trade
    }
}

TEST_F(AutomaticSelling, ASaleBeyondThirtyTwoBitsStopsTheRunWithWhatWasSoldKept) {
    tick({Product::Muna, Product::Turkki, Product::Puu});
    game.held.plantForest = true;
    s.wastelandHectares = 1;
    s.stock[Product::Muna] = 10;
    s.stock[Product::Turkki] = 2000000;  // x 1500
    s.stock[Product::Puu] = 1;
    // Muna's 40 is sold first. Turkki's 2000000 × 1500 = 3000000000 exceeds a signed 32-bit int,
    // so the run throws Overflow there: Turkki's stock is kept, Puu stays unsold and nothing is
    // planted, although the cash is above 5000 and the box is ticked.
    try {
        runAutomaticSelling(game);
        ADD_FAILURE() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.stock[Product::Muna], 0);
    EXPECT_EQ(s.stock[Product::Turkki], 2000000);
    EXPECT_EQ(s.stock[Product::Puu], 1);
    EXPECT_EQ(s.cash, 10040.0f);
    EXPECT_EQ(s.monthTurnover, 40);
    EXPECT_EQ(s.forestHectares, 0);
}

TEST_F(AutomaticSelling, ATurnoverThatCannotHoldASaleStopsTheRunBeforeThatGood) {
    tick({Product::Maito, Product::Liha});
    // 2147483600 + 25 = 2147483625 still fits under 2147483647, but adding Liha's 160 would not,
    // so Maito is sold and the fault comes before Liha changes.
    s.monthTurnover = 2147483600;
    s.stock[Product::Maito] = 5;  // 25 fits
    s.stock[Product::Liha] = 10;  // 160 does not
    EXPECT_THROW(runAutomaticSelling(game), Fault);
    EXPECT_EQ(s.stock[Product::Maito], 0);
    EXPECT_EQ(s.stock[Product::Liha], 10);
    EXPECT_EQ(s.cash, 10025.0f);
    EXPECT_EQ(s.monthTurnover, 2147483625);
}

// The day runs the selling right after the calendar moves: weekly on the 5th,
// 12th, 20th and 27th, monthly on the 29th.
class SellingDays : public testing::GameTest {};

TEST_F(SellingDays, WeeklyAndMonthlySchedules) {
    struct Case {
        int interval, fromDay;
        bool sells;
    };
    // fromDay is the day before advanceDay moves the calendar. Interval 1 (weekly) sells on
    // reaching the 5th, 12th, 20th and 27th; interval 0 (monthly) sells only on reaching the 29th.
    // Each sale is 15 × (4 - 1) = 45.
    for (Case c : {Case{1, 4, true},
                   {1, 11, true},
                   {1, 12, false},
                   {1, 18, false},
                   {1, 19, true},
                   {1, 26, true},
                   {1, 28, false},
                   {0, 4, false},
                   {0, 11, false},
                   {0, 19, false},
                   {0, 26, false},
                   {0, 28, true},
                   {0, 29, false}}) {
        setUpNewFarm(s);
        game.held.tradeInterval = static_cast<std::int16_t>(c.interval);
        game.held.autoTrade = {};
        game.held.autoTrade[Product::Muna] = true;
        s.day = c.fromDay;
        s.stock[Product::Muna] = 15;
        s.priceDrift[Product::Muna] = -1;
        random.add({0.5, 0.5});  // no unrest, no event
        advanceDay(game);
        EXPECT_EQ(s.stock[Product::Muna], c.sells ? 0 : 15) << c.interval << " " << s.day;
        EXPECT_EQ(s.cash, c.sells ? 10045.0f : 10000.0f) << c.interval << " " << s.day;
        EXPECT_EQ(s.monthTurnover, c.sells ? 45 : 0) << c.interval << " " << s.day;
    }
}

// The ticks are set in the held values with no bookkeeper set, and Muna still sells. The day
// catches Turkki's overflow: the fault count goes to 1, the host is asked one VikaTila question,
// Puu stays unsold, and the day still refreshes the status once.
TEST_F(SellingDays, TicksSellWithoutABookkeeperAndAFaultSkipsOnlyTheRestOfTheRun) {
    game.held.autoTrade[Product::Muna] = true;
    game.held.autoTrade[Product::Turkki] = true;
    game.held.autoTrade[Product::Puu] = true;
    s.stock[Product::Muna] = 10;
    s.stock[Product::Turkki] = 2000000;
    s.stock[Product::Puu] = 1;
    s.day = 4;
    random.add({0.5, 0.5});
    advanceDay(game);
    EXPECT_EQ(s.day, 5);
    EXPECT_EQ(s.stock[Product::Muna], 0);
    EXPECT_EQ(s.stock[Product::Puu], 1);
    EXPECT_EQ(s.faultCount, 1);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].title, "VikaTila");
    EXPECT_EQ(host.statusRefreshes, 1);  // the day went on
}

}  // namespace
}  // namespace kontio
