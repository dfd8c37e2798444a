// The thank-you lines of the ending program and the timer rule that shows them.
#pragma once

#include <array>
#include <string_view>

#include "state/translation.h"

namespace loppu {

// The picture shown behind the lines, beside the program (any letter case).
inline constexpr const char* kPictureName = "Loppu.jpg";

// The picture stays blank this long before the first line.
inline constexpr int kFirstIntervalMs = 1000;
// Each further line, and finally the end, comes this long after the one before.
inline constexpr int kLineIntervalMs = 2500;

// The lines shown on ticks 1 to 7 (UTF-8), in Finnish; the window shows them
// in the player's language.
inline constexpr std::array<std::string_view, 7> kLines = {
    N_("Kiitos kun pelasit Kontio maatalous yritys peliä."),
    N_("Pelin tekemiseen on aikaa kulunut noin 2 kk."),
    N_("joten pelistä saattaa löytyä vielä virheitä."),
    N_("Kokeile myös Kontio-tiimin muita pelejä."),
    N_("Lisää pelejä löydät osoitteesta www.kontio.example"),
    N_("Pelin teki Kontio-tiimi vuonna 2026."),
    N_("Hyviä peli-iltoja jatkossakin..."),
};

// The tick on which the program ends: the one after the last line.
inline constexpr int kEndTick = static_cast<int>(kLines.size()) + 1;

// What one tick of the line timer does, once the tick counter has been raised.
struct Step {
    bool ends = false;       // end the program now
    bool showsLine = false;  // replace the shown line with `line`
    std::string_view line;   // the new line when `showsLine`
    int newIntervalMs = 0;   // the timer's new interval, 0 to keep it
};

// The step for the tick counter's new value. The first tick shows the first
// line and slows the timer down to the line pace; ticks 2 to 7 show their
// lines; tick 8 (and anything past it) ends the program.
Step stepForTick(int tick);

// A rectangle in pixels of the window.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the lines sit in a window of the given size: the main line and its
// shadow, a little to the left and below, in a bold serif font of
// `fontPixels`. The lines were laid out for a 600 pixel high window; larger
// windows scale all of it.
struct Placement {
    Box text1;
    Box text2;
    int fontPixels = 0;
};
Placement placementFor(int width, int height);

}  // namespace loppu
