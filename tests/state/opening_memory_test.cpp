// Opening a game when the memory runs out at any allocation on the way: the
// running game, its history lists and the name box stay as they were, or the
// whole opened game is in place. Every allocation of the program passes this
// file's counting allocator, which can make the n-th one of an opening fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "career/situation_model.h"
#include "charts/statistics_model.h"
#include "state/codec.h"
#include "state/new_game.h"
#include "state/saved_game.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace {

// While counting, each allocation counts; the one numbered `failAt` (from 0)
// fails as if the memory had run out.
bool counting = false;
long long allocations = 0;
long long failAt = -1;

void* allocate(std::size_t n) {
    if (counting && allocations++ == failAt) throw std::bad_alloc();
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t n, std::align_val_t align) {
    if (counting && allocations++ == failAt) throw std::bad_alloc();
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) {
    return allocate(n);
}
void* operator new[](std::size_t n) {
    return allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return allocateAligned(n, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace kontio {
namespace {

namespace fs = std::filesystem;

// Runs `open` with the allocation numbered `at` failing; false when the
// opening made fewer allocations, so that none failed. The failure may reach
// the caller (std::bad_alloc) or be met on the way (reading the file reports
// a file too large to hold).
template <class Open>
bool failingAt(long long at, Open&& open) {
    allocations = 0;
    failAt = at;
    counting = true;
    try {
        open();
    } catch (const std::bad_alloc&) {
    }
    counting = false;
    failAt = -1;
    return allocations > at;
}

class OpeningMemory : public testing::TempDir {
  protected:
    void SetUp() override {
        TempDir::SetUp();
        fs::create_directories(dir / "Data");
        // The busy farm, damaged: a word where a number belongs, and a last
        // list whose count runs past the end of the file, so that the fault
        // handler asks and the repeats are appended.
        testing::FakeHost savingHost;
        testing::ScriptedRandom none;
        Game saving{none, savingHost, Installation(dir)};
        testing::setUpBusyFarm(saving);
        saving.held.history[History::Rakennuksia] = {"7", "8"};
        std::vector<std::string> lines = savedGameLines(saving);
        lines.at(10) = "kolme";
        const std::size_t lastCount = lines.size() - kTailLineCount - 3;
        ASSERT_EQ(lines.at(lastCount), "2");
        lines.at(lastCount) = "40";
        lines.resize(lastCount + 3);
        ASSERT_TRUE(writeScrambledLines(dir / "Data" / "peli.sav", lines));
    }
};

// "Avaa" on the situation screen, failing at each allocation in turn.
TEST_F(OpeningMemory, AvaaThatRunsOutOfMemoryAnywhereChangesNothing) {
    // A running game of its own, with lists, and the file clicked in the list.
    struct Running {
        explicit Running(const fs::path& dir) {
            game.install = Installation(dir);
            testing::setUpNewFarm(game.state);
            game.state.cash = 4321;
            game.held.history[History::Rahatila] = {"10000", "9000", "4321"};
            game.held.history[History::Netto] = {"-1000"};
            random.add({0.5, 0.5});
            model.open();
            model.click("Command1");
            model.select("File", "peli.sav");
        }
        testing::FakeHost host;
        testing::ScriptedRandom random;
        Game game{random, host};
        SituationModel model{game};
    };

    std::vector<std::string> opened;
    {
        Running whole(dir);
        whole.model.click("Command6");
        opened = savedGameLines(whole.game);
        ASSERT_EQ(whole.model.Kohde.text, "peli.sav");
        ASSERT_FALSE(whole.host.questions.empty());
        ASSERT_EQ(whole.game.held.history[History::Rakennuksia].size(), 40u);
    }

    int failures = 0;
    for (long long at = 0;; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        Running run(dir);
        const std::vector<std::string> before = savedGameLines(run.game);
        const std::int32_t faultsBefore = run.game.state.faultCount;
        const bool failed = failingAt(at, [&] { run.model.click("Command6"); });
        if (!failed) break;
        ++failures;
        const std::vector<std::string> now = savedGameLines(run.game);
        if (now == before) {
            EXPECT_EQ(run.model.Kohde.text, "peli");
            EXPECT_EQ(run.game.state.faultCount, faultsBefore);
        } else {
            // The allocation failed after the whole game was read: it is all there.
            EXPECT_EQ(now, opened);
            EXPECT_EQ(run.model.Kohde.text, "peli.sav");
        }
        ASSERT_LT(at, 1000000);
    }
    // Every allocation of the opening was made to fail once.
    EXPECT_GT(failures, 50);
}

class Loader final : public LoaderView {
  public:
    void progressStep() override {}
    void setLoaderText(std::string_view) override {}
    void stopDrawTimer() override {}
    void finish() override {}
    void nameSavedGame(std::string_view name) override { named = std::string(name); }
    std::string named;
};

// The continue loader, failing at each allocation in turn.
TEST_F(OpeningMemory, ContinuingThatRunsOutOfMemoryAnywhereChangesNothing) {
    std::vector<std::string> opened;
    {
        testing::FakeHost host;
        testing::ScriptedRandom random;
        Game game{random, host, Installation(dir)};
        Loader loader;
        ASSERT_TRUE(runContinueLoader(game, loader, "peli.sav"));
        opened = savedGameLines(game);
    }
    int failures = 0;
    for (long long at = 0;; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        testing::FakeHost host;
        testing::ScriptedRandom random;
        Game game{random, host, Installation(dir)};
        Loader loader;
        const std::vector<std::string> before = savedGameLines(game);
        const bool failed = failingAt(at, [&] { runContinueLoader(game, loader, "peli.sav"); });
        if (!failed) break;
        ++failures;
        const std::vector<std::string> now = savedGameLines(game);
        if (now == before) {
            EXPECT_EQ(loader.named, "");
            EXPECT_EQ(game.state.wage[WorkerType::Metsuri], 0);
        } else {
            EXPECT_EQ(now, opened);
        }
        ASSERT_LT(at, 1000000);
    }
    EXPECT_GT(failures, 50);
}

// Opening the statistics screen, which copies the history into its lists,
// failing at each allocation in turn: the game plays on, its history whole,
// and the next opening shows it all.
TEST(StatisticsMemory, AnOpeningThatRunsOutOfMemoryLeavesTheGamePlayable) {
    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host};
    for (auto& list : game.held.history)
        for (int month = 0; month < 40; ++month) list.push_back("1234567890123456789");
    const auto history = game.held.history;
    ScreenModel mainWindow{game, "Kontio"};
    StatisticsModel model{game};
    ScreenModels screens;
    screens.add(mainWindow);
    screens.add(model);
    random.add(0.0);
    model.open();
    model.click("Command2");

    int failures = 0;
    for (long long at = 0;; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        bool reached = false;
        const bool failed = failingAt(at, [&] {
            model.open();
            model.refreshLabels();
            reached = true;
        });
        if (!failed) break;
        ++failures;
        EXPECT_TRUE(reached);
        EXPECT_EQ(game.held.history, history);
        model.click("Command2");
        model.open();
        EXPECT_EQ(model.Elaimia.items, history[History::Elaimia]);
        model.click("Command2");
        ASSERT_LT(at, 100000);
    }
    EXPECT_GT(failures, 40);
}

}  // namespace
}  // namespace kontio
