// The land rules.
#include "land/land.h"

#include <cstdint>
#include <limits>

#include "state/shared.h"

namespace kontio {
namespace {

// Whether one more hectare still fits the 16-bit count.
bool roomFor(const I16& hectares) {
    return hectares.get() < std::numeric_limits<std::int16_t>::max();
}

// Field or forest for ten thousand.
bool buyHectare(Game& game, I16& hectares) {
    GameState& s = game.state;
    if (s.cash < kHectarePrice) {
        game.host.message(kNoMoneyToBuy);
        return false;
    }
    if (!roomFor(hectares)) {
        game.host.message(kLandFull);
        return false;
    }
    hectares += 1;
    s.cash -= kHectarePrice;
    refreshCashSign(game);
    return true;
}

// A hectare of wasteland turned into forest or field.
bool workWasteland(Game& game, I16& into) {
    GameState& s = game.state;
    if (s.wastelandHectares < 1) {
        game.host.message(kNoWastelandToWork);
        return false;
    }
    if (s.cash < kWastelandWork) {
        game.host.message(kNoMoneyToWork);
        return false;
    }
    if (!roomFor(into)) {
        game.host.message(kLandFull);
        return false;
    }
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
    if (s.wastelandHectares < 1) {
        game.host.message(kNoWastelandToSell);
        return false;
    }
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

std::string randomTitleStrip(Game& game) {
    const int n = game.rndInt(3) + 1;
    return "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
}

}  // namespace kontio
