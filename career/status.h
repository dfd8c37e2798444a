// The farm's worth and the score, as the situation screen prints them when the
// main window's "Tilanne" opens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kontio {

// What the farm owns, counted at the widths the summary keeps.
struct FarmWorth {
    // cash + deposits - loan
    float netCash = 0;
    // field, forest and wasteland hectares
    std::int16_t land = 0;
    // all six kinds of animals
    std::int32_t animals = 0;
    // the nine production buildings; the barn, silo and storage do not count
    std::uint8_t buildings = 0;
    // hired help of every kind
    std::int32_t workers = 0;
};

// Counts the farm. A count that does not fit its width is the overflow fault.
FarmWorth farmWorth(const GameState& s);

// Works out the score step by step, rounding the running total to a 32-bit
// float and storing it in score after every step.
void computeScore(GameState& s, const FarmWorth& worth);

// The ten lines of the summary, the score as last worked out.
std::vector<std::string> statusSummary(const FarmWorth& worth, float score);

}  // namespace kontio
