// The game record and the values the screens hold, as the headless player
// prints them: every field under its name in the code, the indexed fields as
// objects keyed by the Finnish names of the goods and kinds of help.
#pragma once

#include "headless/recording_host.h"
#include "state/game_state.h"

namespace kontio::headless {

// A 32-bit float as a JSON number that reads back as the same float: the
// digits of floatText ("2510.5"), null for a value that is not finite.
Json floatJson(float v);

Json stateJson(const GameState& s);

// The history lists by their names (LV ... Rakennuksia), the automatic-trade
// boxes by their box names (MyyMaito ... OstaRehu), the two scroll bars
// ("Tuotteet.rulla", "Hevostalli.rulla"), "Metsitä" and the lesson list "Ratsastus".
Json heldJson(const HeldValues& h);

}  // namespace kontio::headless
