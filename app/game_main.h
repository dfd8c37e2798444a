// The game's run from its start screen to its end, shared by the game's own
// program and the start-up benchmark's probe, so both start it the same way.
#pragma once

#include <functional>
#include <thread>

#include "state/installation.h"
#include "state/random.h"

namespace kontio {

class App;

// The names the program gives the desktop.
struct ProgramNames {
    const char* version;
    const char* desktopFileName;
    const char* iconName;
};

// Reads the desktop's font configuration (a few dozen files and the font
// caches) on a thread of its own from its making on: the start screen's first
// text needs it, and the program has its data folder, its language and its
// application to make meanwhile. Made first thing in a program's main.
class FontConfiguration {
  public:
    FontConfiguration();
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;
    ~FontConfiguration();
    // Returns once the configuration has been read.
    void wait();

  private:
    std::jthread reader_;
};

// Makes the application, opens the start screen and runs the event loop until
// the game ends; returns the exit code. `fonts` is waited for before the start
// screen's first widget. `random` stands in for the clock-seeded
// draws when given; `started` runs once the start screen has been opened,
// before the event loop.
int runGame(int& argc, char** argv, const Installation& install, const ProgramNames& names,
            FontConfiguration& fonts, RandomSource* random = nullptr,
            const std::function<void(App&)>& started = {});

}  // namespace kontio
