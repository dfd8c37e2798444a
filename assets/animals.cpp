// The livestock trade. Each action works its new values out first and writes
// them only when every one fits its field, so a refused or failed action
// leaves the farm as it was.
#include "assets/animals.h"

namespace kontio {

const AnimalKind& animalKind(AnimalType type) {
    for (const AnimalKind& k : kAnimalKinds)
        if (k.type == type) return k;
    return kAnimalKinds.front();  // every type has a kind; not reached
}

const AnimalKind* animalKindNamed(std::string_view name) {
    for (const AnimalKind& k : kAnimalKinds)
        if (k.name == name) return &k;
    return nullptr;
}

double slaughtererExtraMeat(double meat) {
    return Int(meat * 0.5);
}

bool buyAnimal(Game& game, AnimalType type, double price) {
    GameState& s = game.state;
    // Money first: with too little money and no room, only the money is mentioned.
    if (s.cash < price) {
        game.host.message(kNoMoney);
        return false;
    }
    if (s.animals.total() + 1 > s.barnCapacity) {
        game.host.message(kNoRoom);
        return false;
    }
    F32 cash = s.cash;
    cash -= price;
    I32 count = s.animals[type];
    count += 1;
    s.cash = cash;
    s.animals[type] = count;
    return true;
}

bool sellAnimal(Game& game, AnimalType type, double price) {
    GameState& s = game.state;
    if (s.animals[type] <= 0) return false;
    F32 cash = s.cash;
    cash += price;
    I32 count = s.animals[type];
    count -= 1;
    s.cash = cash;
    s.animals[type] = count;
    return true;
}

SlaughterResult slaughterAnimal(Game& game, AnimalType type, double meat) {
    GameState& s = game.state;
    SlaughterResult result;
    if (s.animals[type] <= 0) return result;
    if (type == AnimalType::Hevonen) {
        game.host.message(kNoHorseSlaughter);
        result.refused = true;
        return result;
    }

    const bool tanner = s.workerCount[WorkerType::Nahkuri] > 0;
    I32 count = s.animals[type];
    I32 meatStock = s.stock[Product::Liha];
    I32 furs = s.stock[Product::Turkki];
    F32 cash = s.cash;
    if (type == AnimalType::Kettu) {
        // A fur, a second one when a tanner skins it, and the fee either way.
        furs += 1;
        if (tanner) furs += 1;
        cash -= kSkinningFee;
    } else {
        meatStock += meat;
    }
    count -= 1;
    if (s.workerCount[WorkerType::Teurastaja] > 0) meatStock += slaughtererExtraMeat(meat);

    s.animals[type] = count;
    s.stock[Product::Liha] = meatStock;
    s.stock[Product::Turkki] = furs;
    s.cash = cash;
    result.slaughtered = true;
    result.tannerCharged = type == AnimalType::Kettu && tanner;
    return result;
}

}  // namespace kontio
