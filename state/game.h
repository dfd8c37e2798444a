// The running game: its record, the values its screens keep, and the random
// source, player port and installation folder that every rule works through.
#pragma once

#include <cmath>

#include "state/game_state.h"
#include "state/host.h"
#include "state/installation.h"
#include "state/random.h"

namespace kontio {

class Game {
  public:
    Game(RandomSource& random, Host& host, Installation install = {})
        : random(random), host(host), install(std::move(install)) {}

    GameState state;
    HeldValues held;
    RandomSource& random;
    Host& host;
    Installation install;

    // Rnd: a fresh uniform number in [0, 1).
    double rnd() { return random.rnd(); }
    // Int(n * Rnd): a whole number 0 to n - 1 for a positive n.
    int rndInt(double n) { return static_cast<int>(std::floor(n * random.rnd())); }
};

}  // namespace kontio
