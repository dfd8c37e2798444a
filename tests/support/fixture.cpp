// A farm as a new game leaves it.
#include "tests/support/fixture.h"

namespace kontio::testing {

void setUpNewFarm(GameState& s) {
    // Assigning a fresh GameState first lets the case loops of the trade tests call this again
    // without values from an earlier case leaking through.
    s = GameState{};
    s.playerName = "Testi";
    s.gameMode = "Vapaa";
    s.cash = 10000;
    s.day = 1;
    s.month = 6;
    s.year = 1980;
    s.seasonName = "Kesä";
    s.barnCapacity = 5;
    s.siloCapacity = 50;
    s.storageCapacity = 150;
    s.forestStandPercent = 100;
    setNewGameWages(s);
    setStandardWages(s);
    setBasePrices(s);
    s.stock[Product::Rehu] = 20;
    s.ridingLessonPrice = 60;
}

}  // namespace kontio::testing
