// The farm's buildings: what building one costs and does.
#include "assets/buildings.h"

#include <limits>

namespace kontio {

const BuildingInfo* findBuilding(std::string_view name) {
    for (const BuildingInfo& b : kBuildings)
        if (b.name == name) return &b;
    return nullptr;
}

bool isBuilt(const GameState& s, const BuildingInfo& b) {
    return b.type == BuildingType::Once && s.buildings.*b.count > 0;
}

bool isFull(const GameState& s, const BuildingInfo& b) {
    return b.type == BuildingType::Extension &&
           s.*b.capacity > std::numeric_limits<std::int16_t>::max() - b.step;
}

bool build(Game& game, const BuildingInfo& b, double price) {
    GameState& s = game.state;
    // The cash is tested first, as the panel always has; what is owned or
    // full is refused only when the price could be paid.
    if (s.cash < price) {
        game.host.message(kCannotAffordBuilding);
        return false;
    }
    if (isBuilt(s, b) || isFull(s, b)) {
        game.host.message(b.refusal);
        return false;
    }
    if (b.type == BuildingType::Once)
        s.buildings.*b.count += 1;
    else
        s.*b.capacity += b.step;
    s.cash -= price;
    return true;
}

}  // namespace kontio
