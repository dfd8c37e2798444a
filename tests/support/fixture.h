// A game on a fake host with a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include "state/game.h"
#include "tests/support/fake_host.h"
#include "tests/support/scripted_random.h"

namespace kontio::testing {

// A farm as a new game leaves it, without drawing: 1.6.1980, 10000 in cash.
void setUpNewFarm(GameState& s);

class GameTest : public ::testing::Test {
protected:
    GameTest() { setUpNewFarm(game.state); }

    FakeHost host;
    ScriptedRandom random;
    Game game{random, host};
    GameState& s = game.state;
};

}  // namespace kontio::testing
