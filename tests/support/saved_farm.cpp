// A farm in the middle of a career.
#include "tests/support/saved_farm.h"

#include "state/saved_game.h"
#include "tests/support/fixture.h"

namespace kontio::testing {

void openGameFile(Game& game, std::string_view fileName) {
    const StoredGame stored = readStoredGame(game.install, fileName);
    // A file that cannot be read adds a non-fatal failure naming the problem and returns without
    // opening anything, so the game keeps whatever state it had and the test goes on.
    if (stored.problem != ReadProblem::None) {
        ADD_FAILURE() << unreadableGameMessage(stored.problem, fileName);
        return;
    }
    openGame(game, stored.bytes);
}

void setUpBusyFarm(Game& game) {
    GameState& s = game.state;
    // Starts from the new farm, so any value not set below keeps the new game's value.
    setUpNewFarm(s);
    s.playerName = "Äijälä Öljy";
    s.cash = 2510.5f;
    s.loanBalance = 123456.75f;
    s.depositBalance = 0.1f;
    s.repaymentDelay = 4;
    s.day = 17;
    s.month = 12;
    s.year = 1983;
    // Each animal type gets 3 more than its index, so no two counts match: the first is 3, the
    // next 4, and so on.
    for (std::size_t a = 0; a < kAnimalTypeCount; ++a)
        s.animals[static_cast<AnimalType>(a)] = 3 + static_cast<int>(a);
    for (std::size_t p = 0; p < kProductCount; ++p) {
        s.stock[p] = 100 + static_cast<int>(p);
        // Offsets start at -8 and rise by one per product, so the farm holds negative, zero and
        // positive offsets at once.
        s.priceDrift[p] = static_cast<int>(p) - 8;
    }
    s.barnCapacity = 25;
    s.siloCapacity = 350;
    s.buildings = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.storageCapacity = 450;
    s.fieldHectares = 11;
    s.forestHectares = 12;
    s.wastelandHectares = 13;
    s.forestStandPercent = 45;
    for (std::size_t w = 0; w < kWorkerTypeCount; ++w) {
        s.workerCount[w] = 20 + static_cast<int>(w);
        // Each wage is 1000 times one more than the index, plus the index: 1000, 2001, 3002, so
        // every worker type's wage differs.
        s.wage[w] = 1000 * (static_cast<int>(w) + 1) + static_cast<int>(w);
    }
    s.overtime[WorkerType::Metsuri] = kTrue;
    s.overtime[WorkerType::Siementaja] = kTrue;
    s.ridingIncome = 1240;
    s.monthTurnover = -3300;
    s.ridingLessonPrice = 80;
    s.gameMode = "10 vuotta";

    HeldValues& h = game.held;
    // The held values are reset first so that only the choices set below differ from their
    // defaults.
    h = HeldValues{};
    h.lessonPricePosition = 3;
    h.tradeInterval = 0;
    h.autoTrade[Product::Muna] = true;
    h.autoTrade[Product::Rehu] = true;
    h.autoTrade[Product::Jauho] = true;
    h.history[History::LV] = {"100", "-50"};
    h.history[History::Rahatila] = {"10000", "2510.5"};
    h.history[History::YHTPalkat] = {"7000"};
    h.history[History::Elaimia] = {"33"};
    h.history[History::Rakennuksia] = {"45"};
}

}  // namespace kontio::testing
