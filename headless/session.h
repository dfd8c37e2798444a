// The headless player: one JSON command in, one JSON line out. It plays the
// game's rules without a window, speaking to the game through a recording host.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game_screens.h"
#include "headless/recording_host.h"
#include "state/game.h"
#include "state/game_lock.h"
#include "state/random.h"

namespace kontio::headless {

struct Options {
    // Makes a run repeatable; without it the random source is seeded from the clock.
    std::optional<std::uint64_t> seed;
    // The installation folder whose Data/ and Kuvat/ the game's files are found in.
    std::filesystem::path root = ".";
    // The port the game speaks through; the recording host when not given.
    std::function<std::unique_ptr<RecordingHost>(const Installation&)> host = {};
};

// A command the player cannot carry out; its text goes back as the error.
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Session {
  public:
    // Takes the data folder's lock, as the game does; leftovers of a save
    // stopped half-way are removed only while the session holds it.
    explicit Session(const Options& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Handles one input line and returns its output line (without the line
    // end); nothing for an empty line.
    std::optional<std::string> handleLine(std::string_view line);

    // The game ended the program; no further line is read.
    bool ended() const { return ended_; }

    Game& game() { return game_; }
    RecordingHost& host() { return *host_; }
    GameScreens& screens() { return screens_; }

    // Whether a game has been started or continued: the start screen's
    // loader has finished and the main window has taken over.
    bool started() const { return screens_.start.finished(); }
    // Raises a CommandError unless a game has been started.
    void requireGame() const;
    // The timers have their turn: a new-game loader armed by "Aloita uusi
    // tilanne" runs now, as it does on its timer's first tick.
    void runTimers();

    // Whether the session holds the data folder, or another game does.
    GameLock::Result folderLock() const { return lockResult_; }

  private:
    GameLock lock_;
    GameLock::Result lockResult_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RecordingHost> host_;
    Game game_;
    GameScreens screens_;
    bool ended_ = false;
};

}  // namespace kontio::headless
