// The land rules: buying field and forest, selling wasteland, and planting
// forest on wasteland or clearing it into field, each at a fixed price.
#pragma once

#include <string_view>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

inline constexpr int kHectarePrice = 10000;   // a hectare of field or forest
inline constexpr int kWastelandPrice = 5000;  // what a hectare of wasteland sells for
inline constexpr int kWastelandWork = 5000;   // planting or clearing a hectare

inline constexpr std::string_view kNoMoneyToBuy = N_("Sinulla ei ole varaa.");
inline constexpr std::string_view kNoMoneyToWork = N_("Sinulla ei ole varaa..");
inline constexpr std::string_view kNoWastelandToSell = N_("Sinulla ei ole Joutomaata");
inline constexpr std::string_view kNoWastelandToWork = N_("Ei sinulla ole joutomaata");
// A hectare count already at the top of what the farm's books hold.
inline constexpr std::string_view kLandFull =
    N_("Tilasi maat ovat jo niin laajat, ettei hehtaareja voi enää lisätä.");

// Each operation checks its conditions in order; the first that fails shows
// its message and nothing changes. A success refreshes the cash sign.
// Each returns whether the land changed hands.
bool buyField(Game& game);
bool buyForest(Game& game);
bool sellWasteland(Game& game);
bool plantForest(Game& game);
bool clearField(Game& game);

}  // namespace kontio
