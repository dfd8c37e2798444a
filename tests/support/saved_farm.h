// A farm in the middle of a career, with every saved value set apart from the
// others, for the tests of saved games.
#pragma once

#include <string>
#include <string_view>

#include "state/game.h"

namespace kontio::testing {

// Fills every value that a saved game carries. The farm is in December 1983;
// its history lists hold two, none, two, one, one and one items.
void setUpBusyFarm(Game& game);

// Opens a game file of Data/ as "Avaa" reads it: whole first, then line by
// line. A file that cannot be read at all fails the test.
void openGameFile(Game& game, std::string_view fileName);

// What the player is told after a game was read with 1 to 4 faults, and with 5
// or more.
inline const std::string kOpeningProblem =
    "Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. Uudelleen lataaminen "
    "saattaa korjata tilanteen";
inline const std::string kOpeningTroubles =
    "Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. Pelin "
    "uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa.";

}  // namespace kontio::testing
