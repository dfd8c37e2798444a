// One game at a time on a data folder, and never a lock that outlives its game.
#include "state/game_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;

class GameLockTest : public testing::TempDir {};

TEST_F(GameLockTest, ASecondGameOnTheSameFolderIsToldTheFirstHoldsIt) {
    GameLock first;
    ASSERT_EQ(first.take(dir), GameLock::Result::Held);
    GameLock second;
    EXPECT_EQ(second.take(dir), GameLock::Result::HeldElsewhere);
    // Another folder is another game's.
    fs::create_directories(dir / "other");
    GameLock elsewhere;
    EXPECT_EQ(elsewhere.take(dir / "other"), GameLock::Result::Held);
}

TEST_F(GameLockTest, TheFolderIsFreeOnceTheGameHasEnded) {
    {
        GameLock first;
        ASSERT_EQ(first.take(dir), GameLock::Result::Held);
    }
    GameLock next;
    EXPECT_EQ(next.take(dir), GameLock::Result::Held);
}

TEST_F(GameLockTest, AKilledGameLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameLock held;
        const char answer = held.take(dir) == GameLock::Result::Held ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    GameLock meanwhile;
    EXPECT_EQ(meanwhile.take(dir), GameLock::Result::HeldElsewhere);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    // The lock file is still there; the lock is not.
    EXPECT_TRUE(fs::exists(dir / GameLock::kFileName));
    GameLock after;
    EXPECT_EQ(after.take(dir), GameLock::Result::Held);
}

TEST_F(GameLockTest, AFolderThatTakesNoLockLetsTheGameRun) {
    // A link in the lock file's place is not followed.
    fs::create_directories(dir / "elsewhere");
    fs::create_symlink(dir / "elsewhere" / "target", dir / GameLock::kFileName);
    GameLock linked;
    EXPECT_EQ(linked.take(dir), GameLock::Result::Unavailable);
    EXPECT_FALSE(fs::exists(dir / "elsewhere" / "target"));
    // A missing folder.
    GameLock missing;
    EXPECT_EQ(missing.take(dir / "nowhere"), GameLock::Result::Unavailable);
}

}  // namespace
}  // namespace kontio
