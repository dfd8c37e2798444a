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
        Unavailable,    // the folder takes no lock (missing, or its file system has none)
    };

    GameLock() = default;
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;
    ~GameLock();

    // Takes the lock of the folder. The lock is on the data folder itself,
    // opened for reading only: no name left in the folder (a folder, a link, a
    // file the player may not write) can keep the game from taking it, and a
    // read-only folder takes it too. It belongs to the open folder, so the
    // system lets it go when the game ends in any way, and a game that was
    // killed never blocks the next one.
    Result take(const std::filesystem::path& dataFolder);
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace kontio
