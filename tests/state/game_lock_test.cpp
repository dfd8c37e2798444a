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
    GameLock after;
    EXPECT_EQ(after.take(dir), GameLock::Result::Held);
}

// Nothing left in the folder keeps a game from taking it, or lets a second
// game in beside the first: not a folder, a link or a file no one may write at
// the name an earlier lock file had, and not a folder no one may write.
TEST_F(GameLockTest, NoNameLeftInTheFolderLetsTwoGamesIn) {
    enum class Planted { Folder, Link, UnwritableFile, ReadOnlyFolder };
    for (Planted planted :
         {Planted::Folder, Planted::Link, Planted::UnwritableFile, Planted::ReadOnlyFolder}) {
        const fs::path data = dir / std::to_string(static_cast<int>(planted));
        fs::create_directories(data);
        const fs::path old = data / ".kontio.lock";
        switch (planted) {
            case Planted::Folder:
                fs::create_directory(old);
                break;
            case Planted::Link:
                fs::create_symlink(dir / "nowhere", old);
                break;
            case Planted::UnwritableFile:
                testing::writeBytes(old, "");
                fs::permissions(old, fs::perms::none);
                break;
            case Planted::ReadOnlyFolder:
                fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
                break;
        }
        GameLock first;
        EXPECT_EQ(first.take(data), GameLock::Result::Held) << static_cast<int>(planted);
        GameLock second;
        EXPECT_EQ(second.take(data), GameLock::Result::HeldElsewhere) << static_cast<int>(planted);
        fs::permissions(data, fs::perms::owner_all);
    }
}

TEST_F(GameLockTest, AMissingFolderTakesNoLock) {
    GameLock missing;
    EXPECT_EQ(missing.take(dir / "nowhere"), GameLock::Result::Unavailable);
    EXPECT_FALSE(missing.held());
}

}  // namespace
}  // namespace kontio
