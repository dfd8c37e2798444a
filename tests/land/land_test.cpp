// The land rules: prices, the checks in their order, the exact refusals, and
// the cash sign after every deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "land/land.h"
#include "sim/production.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;

using Operation = bool (*)(Game&);

// Snapshot of the three hectare counts and the cash, set before an operation and compared field by
// field after it.
struct Land {
    int field, forest, waste;
    float cash;
};

// One row of the table: the operation to run, the state it starts from, the state it must leave,
// and the one message it must show.
struct LandCase {
    const char* what;
    Operation operation;
    Land before;
    Land after;           // equal to before when refused
    const char* message;  // empty for a deal done
};

// Each TEST_F gets its own fixture, so the state s, the host and the random source start fresh per
// test.
class LandRules : public GameTest {};

TEST_F(LandRules, EachOperationChecksInOrderAndDealsAtItsFixedPrice) {
    // Prices follow from the rows: a field or a forest costs 10000 (10000 to 0, 25000 to 15000), a
    // sold wasteland hectare pays 5000 (-7000 to -2000), and planting or clearing costs 5000. The
    // "without wasteland or cash" rows expect the wasteland message, not the money one, so those
    // two operations check wasteland before cash.
    const std::vector<LandCase> cases{
        {"field with exactly enough", buyField, {0, 0, 0, 10000}, {1, 0, 0, 0}, ""},
        {"field just short",
         buyField,
         {0, 0, 3, 9999.5f},
         {0, 0, 3, 9999.5f},
         "Sinulla ei ole varaa."},
        {"forest with plenty", buyForest, {2, 4, 0, 25000}, {2, 5, 0, 15000}, ""},
        {"forest just short", buyForest, {0, 0, 0, 9999}, {0, 0, 0, 9999}, "Sinulla ei ole varaa."},
        {"forest in debt", buyForest, {0, 0, 0, -50}, {0, 0, 0, -50}, "Sinulla ei ole varaa."},
        {"selling wasteland", sellWasteland, {1, 1, 2, 0}, {1, 1, 1, 5000}, ""},
        {"selling with cash in debt", sellWasteland, {0, 0, 1, -7000}, {0, 0, 0, -2000}, ""},
        {"selling without wasteland",
         sellWasteland,
         {3, 3, 0, 90000},
         {3, 3, 0, 90000},
         "Sinulla ei ole Joutomaata"},
        {"planting with exactly enough", plantForest, {0, 2, 1, 5000}, {0, 3, 0, 0}, ""},
        {"planting just short",
         plantForest,
         {0, 0, 1, 4999},
         {0, 0, 1, 4999},
         "Sinulla ei ole varaa.."},
        {"planting without wasteland, rich",
         plantForest,
         {0, 0, 0, 1e6f},
         {0, 0, 0, 1e6f},
         "Ei sinulla ole joutomaata"},
        {"planting without wasteland or cash",
         plantForest,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         "Ei sinulla ole joutomaata"},
        {"clearing with exactly enough", clearField, {4, 0, 1, 5000}, {5, 0, 0, 0}, ""},
        {"clearing just short",
         clearField,
         {0, 0, 2, 4999},
         {0, 0, 2, 4999},
         "Sinulla ei ole varaa.."},
        {"clearing without wasteland or cash",
         clearField,
         {0, 0, 0, 0},
         {0, 0, 0, 0},
         "Ei sinulla ole joutomaata"},
    };
    // Every row resets the farm, the captured messages and the refresh count, so no row sees what
    // an earlier one left behind.
    for (const LandCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::setUpNewFarm(s);
        host.messages.clear();
        host.cashSignRefreshes = 0;
        s.fieldHectares = c.before.field;
        s.forestHectares = c.before.forest;
        s.wastelandHectares = c.before.waste;
        s.cash = c.before.cash;
        // Marker values that no deal should touch; they are checked after the operation.
        s.forestStandPercent = 37;
        s.monthTurnover = 1234;

        const bool done = c.operation(game);

        // A non-empty expected message marks a refusal; only its first character is read to
        // decide.
        const bool refused = *c.message != '\0';
        EXPECT_EQ(done, !refused);
        EXPECT_EQ(s.fieldHectares, c.after.field);
        EXPECT_EQ(s.forestHectares, c.after.forest);
        EXPECT_EQ(s.wastelandHectares, c.after.waste);
        // Every expected cash is a whole or half number, which a float holds exactly, so an exact
        // comparison is sound.
        EXPECT_EQ(s.cash, c.after.cash);
        EXPECT_EQ(host.messages,
                  refused ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // A deal refreshes the cash sign exactly once and a refusal never does.
        EXPECT_EQ(host.cashSignRefreshes, refused ? 0 : 1);
        // The stand belongs to the hectare being cut; land deals are not turnover.
        EXPECT_EQ(s.forestStandPercent, 37);
        EXPECT_EQ(s.monthTurnover, 1234);
    }
}

// A count at the top of its 16 bits is refused with a message instead of
// failing half-way through a deal.
TEST_F(LandRules, AFullHectareCountIsRefusedWithNothingChanged) {
    struct Case {
        const char* what;
        Operation operation;
        // A pointer to the 16-bit count that the operation would add to, so one loop can fill a
        // different member for each operation.
        I16 GameState::*full;
    };
    // Planting adds to the forest count and clearing adds to the field count, so those are the
    // counts filled here.
    for (const Case& c : {Case{"field", buyField, &GameState::fieldHectares},
                          Case{"forest", buyForest, &GameState::forestHectares},
                          Case{"planting", plantForest, &GameState::forestHectares},
                          Case{"clearing", clearField, &GameState::fieldHectares}}) {
        SCOPED_TRACE(c.what);
        testing::setUpNewFarm(s);
        host.messages.clear();
        // Enough cash and one wasteland hectare, so that the full count is the only reason left to
        // refuse.
        s.cash = 50000;
        s.wastelandHectares = 1;
        // 32767 is the largest value an I16 holds; one more hectare would overflow it.
        s.*c.full = 32767;
        EXPECT_FALSE(c.operation(game));
        EXPECT_EQ(s.*c.full, 32767);
        EXPECT_EQ(s.wastelandHectares, 1);
        EXPECT_EQ(s.cash, 50000);
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(kLandFull)});
    }
}

// Short of money with the field count also full: only the money message appears, so the cash check
// runs before the full-count check.
TEST_F(LandRules, ARefusalForMoneyComesBeforeTheFullCount) {
    s.cash = 100;
    s.fieldHectares = 32767;
    buyField(game);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Sinulla ei ole varaa."});
}

TEST_F(LandRules, AnExhaustedForestHectareCanBeSoldAsWasteland) {
    s.forestHectares = 1;
    s.forestStandPercent = 4;
    s.workerCount[WorkerType::Metsuri] = 2;
    random.add({0.0, 0.0});  // each lumberjack's wood
    runProduction(game, 0);
    // ASSERT stops the test here, so the sale is never tried unless production really turned the
    // forest hectare into wasteland.
    ASSERT_EQ(s.wastelandHectares, 1);
    ASSERT_EQ(s.forestHectares, 0);
    EXPECT_TRUE(sellWasteland(game));
    EXPECT_EQ(s.wastelandHectares, 0);
    // The sale adds the same 5000 the table's selling rows show.
    EXPECT_EQ(s.cash, 15000);
}

}  // namespace
}  // namespace kontio
