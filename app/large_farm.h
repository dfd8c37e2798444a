// A large farm for the benchmarks: every building built, ten of each kind of
// help on overtime, a thousand animals, room and stock to spare, and some
// field and forest. Plain C++, for the day's benchmark and the windows' alike.
#pragma once

#include "state/game_state.h"
#include "state/tables.h"

namespace kontio {

// Grows a new game's farm into the large one.
inline void enlargeFarm(GameState& s) {
    s.cash = 5000000;
    Buildings& b = s.buildings;
    for (U8* built : {&b.sawmill, &b.greenhouse, &b.dairy, &b.mill, &b.sewingShop, &b.bakery,
                      &b.slaughterhouse, &b.feedPlant, &b.stable})
        *built = 1;
    for (const WorkerInfo& w : kWorkers) {
        s.workerCount[w.type] = 10;
        s.overtime[w.type] = kTrue;
    }
    s.animals.cows = 250;
    s.animals.pigs = 200;
    s.animals.sheep = 200;
    s.animals.hens = 250;
    s.animals.foxes = 50;
    s.animals.horses = 50;
    s.barnCapacity = 3000;
    // Barn, silo and storage together stay within the 16 bits of the
    // buildings' history point.
    s.siloCapacity = 14000;
    s.storageCapacity = 15000;
    for (const ProductInfo& p : kProducts) s.stock[p.product] = 1000;
    s.stock[Product::Rehu] = 10000;
    s.stock[Product::Turkki] = 50;
    s.fieldHectares = 200;
    s.forestHectares = 200;
    s.wastelandHectares = 20;
}

}  // namespace kontio
