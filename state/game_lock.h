// One game at a time on a data folder: two games saving into one folder would
// each write over the other's games without a word.
#pragma once

#include <filesystem>

namespace kontio {

class GameLock {
  public:
    enum class Result {
        Held,           // this game holds the folder
        HeldElsewhere,  // another running game holds it
        Unavailable,    // the folder takes no lock (read-only, missing): play on without
    };

    GameLock() = default;
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;
    ~GameLock();

    // Takes the lock of the folder. The lock belongs to the open file, not to the
    // file's existence: the system lets it go when the game ends in any way, so a
    // game that was killed never blocks the next one.
    Result take(const std::filesystem::path& dataFolder);

    // The lock file's name in the data folder.
    static constexpr const char* kFileName = ".kontio.lock";

  private:
    int fd_ = -1;
};

}  // namespace kontio
