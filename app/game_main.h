// The game's run from its start screen to its end, shared by the game's own
// program and the start-up benchmark's probe, so both start it the same way.
#pragma once

#include <functional>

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

// Makes the application, opens the start screen and runs the event loop until
// the game ends; returns the exit code. `random` stands in for the clock-seeded
// draws when given; `started` runs once the start screen has been opened,
// before the event loop.
int runGame(int& argc, char** argv, const Installation& install, const ProgramNames& names,
            RandomSource* random = nullptr, const std::function<void(App&)>& started = {});

}  // namespace kontio
