// The land rules.
#include "land/land.h"

#include <cstdint>
#include <limits>

#include "state/shared.h"

namespace kontio {
namespace {

// Shows why a deal is off; nothing has changed.
bool refuse(Game& game, std::string_view message) {
    game.host.message(message);
    return false;
}

// Whether one more hectare still fits the 16-bit count.
bool roomFor(const I16& hectares) {
    return hectares.get() < std::numeric_limits<std::int16_t>::max();
}

// Field or forest for ten thousand.
bool buyHectare(Game& game, I16& hectares) {
    GameState& s = game.state;
    if (s.cash < kHectarePrice) return refuse(game, kNoMoneyToBuy);
    if (!roomFor(hectares)) return refuse(game, kLandFull);
    hectares += 1;
    s.cash -= kHectarePrice;
    refreshCashSign(game);
    return true;
}

// A hectare of wasteland turned into forest or field.
bool workWasteland(Game& game, I16& into) {
    GameState& s = game.state;
    if (s.wastelandHectares < 1) return refuse(game, kNoWastelandToWork);
    if (s.cash < kWastelandWork) return refuse(game, kNoMoneyToWork);
    if (!roomFor(into)) return refuse(game, kLandFull);
    s.wastelandHectares -= 1;
    into += 1;
    s.cash -= kWastelandWork;
    refreshCashSign(game);
    return true;
}

}  // namespace

bool buyField(Game& game) {
    return buyHectare(game, game.state.fieldHectares);
}

bool buyForest(Game& game) {
    return buyHectare(game, game.state.forestHectares);
}

bool sellWasteland(Game& game) {
    GameState& s = game.state;
    if (s.wastelandHectares < 1) return refuse(game, kNoWastelandToSell);
    s.cash += kWastelandPrice;  // first: it is the only step that could fail
    s.wastelandHectares -= 1;
    refreshCashSign(game);
    return true;
}

bool plantForest(Game& game) {
    return workWasteland(game, game.state.forestHectares);
}

bool clearField(Game& game) {
    return workWasteland(game, game.state.fieldHectares);
}

}  // namespace kontio
