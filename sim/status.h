// What the main window's labels and gauges show of the state.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kontio {

struct StatusView {
    std::string cash, day, month, year, season;
    // Fill of the silo, storage and barn gauges in percent; may exceed 100.
    double siloFill = 0, storageFill = 0, barnFill = 0;
    // The turnover line shows only while a bookkeeper is hired.
    bool showTurnover = false;
    std::string turnover;
    // The horse stable button shows while a horse is owned and the stable built.
    bool showStable = false;
};

StatusView statusView(const GameState& s);

// Height and top of a gauge's bar in a frame of inner height h: it rises from
// the bottom and may reach above the frame.
struct GaugeBar {
    int top = 0, height = 0;
};
GaugeBar gaugeBar(double fill, int h);

}  // namespace kontio
