// The one source of random numbers: Rnd, a uniform number in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace kontio {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A fresh uniform number in [0, 1).
    virtual double rnd() = 0;
};

// The game's source: seeded once, from the clock unless a seed is given.
class GameRandom final : public RandomSource {
  public:
    GameRandom();
    explicit GameRandom(std::uint64_t seed);
    double rnd() override;

  private:
    std::mt19937_64 engine_;
};

// A draw of 1 to n: Int(n * Rnd) + 1.
int drawOneTo(RandomSource& r, int n);

}  // namespace kontio
