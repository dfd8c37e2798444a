// The timer rule of the ending program.
#include "ending/ending_sequence.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The design: a 600 pixel high window, a 15.75 point (21 pixel) font with a
// 25 twip shadow.
constexpr double kDesignHeight = 600.0;
constexpr double kDesignFontPixels = 21.0;
constexpr double kShadowPerFontPixel = 25.0 / 315.0;  // 25 twips of a 315 twip font

int rounded(double x) {
    return static_cast<int>(std::lround(x));
}

}  // namespace

Placement placementFor(int width, int height) {
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    Placement p;
    p.fontPixels = std::max(static_cast<int>(kDesignFontPixels),
                            rounded(h * kDesignFontPixels / kDesignHeight));
    const int shadow = std::max(2, rounded(p.fontPixels * kShadowPerFontPixel));
    // Room for two lines should a line not fit a small window on one.
    const int lineHeight = p.fontPixels * 5 / 2;
    const int lineWidth = std::max(w * 9 / 10, 1);
    const int centreY = h * 3 / 4;
    p.text1 = {(w - lineWidth) / 2, centreY - lineHeight / 2, lineWidth, lineHeight};
    p.text2 = {p.text1.x - shadow, p.text1.y + shadow, lineWidth, lineHeight};
    return p;
}

}  // namespace loppu
