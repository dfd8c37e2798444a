// The timer rule of the ending program.
#include "ending/ending_sequence.h"

namespace loppu {

Step stepForTick(int tick) {
    Step step;
    if (tick >= kEndTick) {
        step.ends = true;
    } else if (tick >= 1) {
        step.showsLine = true;
        step.line = kLines[static_cast<std::size_t>(tick - 1)];
        if (tick == 1) step.newIntervalMs = kLineIntervalMs;
    }
    return step;
}

}  // namespace loppu
