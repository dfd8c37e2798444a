// The game's random source.
#include "state/random.h"

#include <chrono>
#include <cmath>

namespace kontio {

GameRandom::GameRandom()
    : GameRandom(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

GameRandom::GameRandom(std::uint64_t seed) : engine_(seed) {}

double GameRandom::rnd() {
    // 24 bits, like a single-precision Rnd: exactly representable and below 1.
    return static_cast<double>(engine_() >> 40) / 16777216.0;
}

int drawOneTo(RandomSource& r, int n) {
    return static_cast<int>(std::floor(n * r.rnd())) + 1;
}

}  // namespace kontio
