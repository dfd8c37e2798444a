// What the main window shows of the state.
#include "sim/status.h"

#include <algorithm>
#include <cmath>

namespace kontio {
namespace {

// A capacity of 0 is never reached in play; an empty gauge is the safe reading.
double fillOf(double amount, double capacity) {
    return capacity > 0 ? amount / capacity * 100.0 : 0.0;
}

}  // namespace

StatusView statusView(const GameState& s) {
    StatusView v;
    v.cash = floatText(s.cash);
    v.day = intText(s.day);
    v.month = intText(s.month);
    v.year = intText(s.year);
    v.season = s.seasonName;
    v.storageFill = fillOf(static_cast<double>(storageStockSum(s)), s.storageCapacity);
    v.siloFill = fillOf(s.stock[Product::Rehu], s.siloCapacity);
    v.barnFill = fillOf(static_cast<double>(s.animals.total()), s.barnCapacity);
    v.showTurnover = s.workerCount[WorkerType::Kirjanpitaja] > 0;
    v.turnover = intText(s.monthTurnover);
    v.showStable = s.animals.horses > 0 && s.buildings.stable != 0;
    return v;
}

GaugeBar gaugeBar(double fill, int h) {
    GaugeBar b;
    // Anything taller than the frame is cut off, so an overfull store only
    // needs a bar that reaches well above it; a huge fill must not overflow.
    const double tallest = 2.0 * std::max(h, 0) + 1.0;
    const double raw = fill * h / 100.0;
    const double height = std::isnan(raw) ? 0.0 : std::clamp(raw, 0.0, tallest);
    b.height = static_cast<int>(std::lround(height));
    b.top = h - b.height;
    return b;
}

}  // namespace kontio
