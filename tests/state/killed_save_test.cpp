// A game being saved when the program is killed: whatever the moment, the game
// file and the last-game pointer each hold a whole game afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "state/codec.h"
#include "state/saved_game.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;

class KilledSave : public testing::TempDir {
  protected:
    void SetUp() override {
        TempDir::SetUp();
        fs::create_directories(dir / "Data");
    }

    // A farm that differs from the others only by its cash.
    void setUpFarm(Game& g, float cash) {
        g.install = Installation(dir);
        testing::setUpBusyFarm(g);
        g.state.cash = cash;
    }

    // Opens a game file of Data/ and checks that it is a whole game of the
    // farm, with one of the cash sums that were saved.
    void expectWholeGame(const std::string& file) {
        testing::FakeHost readerHost;
        testing::ScriptedRandom random;
        Game reader{random, readerHost, Installation(dir)};
        testing::setUpNewFarm(reader.state);
        const StoredGame stored = readStoredGame(reader.install, file);
        ASSERT_EQ(stored.problem, ReadProblem::None) << file;
        openGame(reader, stored.bytes);
        EXPECT_TRUE(readerHost.questions.empty()) << file;
        auto lines = savedGameLines(reader);
        EXPECT_GE(reader.state.cash, 1000.0f);
        Game expected{random, readerHost, Installation(dir)};
        setUpFarm(expected, reader.state.cash);
        EXPECT_EQ(lines, savedGameLines(expected)) << file;
    }
};

TEST_F(KilledSave, AKillAtAnyMomentOfASaveLosesNothing) {
    {
        testing::FakeHost host;
        testing::ScriptedRandom random;
        Game first{random, host};
        setUpFarm(first, 1000);
        ASSERT_EQ(saveGame(first, "peli.sav"), SaveResult::Written);
        ASSERT_EQ(saveGame(first, "toinen.sav"), SaveResult::Written);
    }
    std::mt19937 moments(20261213);
    std::uniform_int_distribution<int> microseconds(0, 12000);
    int round = 0;
    for (; round < 150 && !HasFailure(); ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves without end, each game with a cash sum of its own, until killed.
            testing::FakeHost host;
            testing::ScriptedRandom random;
            Game saving{random, host};
            for (int k = 1;; ++k) {
                setUpFarm(saving, static_cast<float>(1000 + k));
                saveGame(saving, k % 2 ? "peli.sav" : "toinen.sav");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(moments)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        SCOPED_TRACE("kill " + std::to_string(round));
        expectWholeGame("peli.sav");
        expectWholeGame("toinen.sav");
        const std::string last = lastSavedGame(Installation(dir));
        EXPECT_TRUE(last == "peli.sav" || last == "toinen.sav") << last;
    }
    EXPECT_EQ(round, 150);
    // The next start clears what the kills left; the games stay.
    removeUnfinishedWrites(dir / "Data");
    removeScratchFile(Installation(dir));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir / "Data")) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Savetus.dat", "peli.sav", "toinen.sav"}));
}

}  // namespace
}  // namespace kontio
