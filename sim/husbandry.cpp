// Animals and fields: the monthly breeding, and each day's milk, wool, eggs,
// manure and grain, the starving and feeding of the animals and the feed plant.
#include "sim/husbandry.h"

#include "state/translation.h"

#include <array>
#include <string>
#include <string_view>

#include "state/fault_handler.h"

namespace kontio {

namespace {

// Int(n * Rnd) for any size of n: a fresh draw from 0 up to, not including, n.
double drawInt(Game& game, double n) {
    return Int(n * game.rnd());
}

// Shows the notice list and posts one notice in it.
void notify(Game& game, std::string_view text) {
    trap(game, [&] { game.host.setNoticesVisible(true); });
    trap(game, [&] { game.host.postNotice(text); });
}

// One kind's monthly breeding: its chance, its litter and its count.
struct Breeding {
    AnimalType kind;
    std::int64_t chance = 0;
    std::int64_t litter = 0;
};

// A kind's starvation: the size of its draw and the notice when one dies.
struct Starving {
    AnimalType kind;
    int sides;
    std::string_view notice;
};

constexpr std::array<Starving, kAnimalTypeCount> kStarving{{
    {AnimalType::Kana, 3, N_("Kanojasi kuoli nälkään!")},
    {AnimalType::Lammas, 4, N_("Lampaitasi kuoli nälkään!")},
    {AnimalType::Sika, 4, N_("Sikojasi kuoli nälkään!")},
    {AnimalType::Kettu, 4, N_("Kettujasi kuoli nälkään!")},
    {AnimalType::Lehma, 5, N_("Lehmiäsi kuoli nälkään!")},
    {AnimalType::Hevonen, 5, N_("Hevosiasi kuoli nälkään!")},
}};

// Milk, wool, eggs, manure and the grain of the fields.
void yieldGoods(Game& game) {
    GameState& s = game.state;
    Animals& a = s.animals;
    auto& stock = s.stock;

    if (a.cows >= 1) trap(game, [&] { stock[Product::Maito] += drawInt(game, a.cows * 3.0) + 1; });
    if (a.sheep > 0) trap(game, [&] { stock[Product::Villa] += drawInt(game, a.sheep * 2.0) + 1; });
    if (a.hens > 0) trap(game, [&] { stock[Product::Muna] += drawInt(game, a.hens * 2.0) + 1; });
    if (a.pigs > 0) trap(game, [&] { stock[Product::Lanta] += drawInt(game, a.pigs * 1.0) + 1; });

    if (s.fieldHectares > 0) {
        // Manure spread on the fields gives as much grain again, when there is
        // more than twice the amount in stock.
        double f = 0;
        double fertiliser = 0;
        double g = 0;
        trap(game, [&] { f = drawInt(game, 3) + 1; });
        if (stock[Product::Lanta] > 2 * f) {
            trap(game, [&] { stock[Product::Lanta] -= f; });
            trap(game, [&] { fertiliser = f; });
        }
        trap(game, [&] { g = fertiliser + drawInt(game, s.fieldHectares); });
        if (s.seasonName == "Talvi") g = Int(g * 0.5);
        if (s.seasonName == "Kesä") g = Int(g * 1.5);
        trap(game, [&] { stock[Product::Vilja] += g; });
    }
}

// With no feed left each kind may lose one animal.
void starve(Game& game) {
    Animals& a = game.state.animals;
    for (const Starving& k : kStarving) {
        double d = 0;
        trap(game, [&] { d = drawInt(game, k.sides) + 1; });  // drawn even for an empty kind
        if (d == 1 && a[k.kind] > 0) {
            trap(game, [&] { a[k.kind] -= 1; });
            notify(game, k.notice);
        }
    }
    trap(game, [&] { game.host.showAnimalCounts(); });
}

// The animals eat; a warning when less than a week's ration is left.
void feed(Game& game) {
    GameState& s = game.state;
    const Animals& a = s.animals;
    I32& feed = s.stock[Product::Rehu];

    const double need = double(a.cows) + 2.0 * a.horses + a.pigs + a.sheep + a.foxes + 0.5 * a.hens;
    if (a.cows > 0) trap(game, [&] { feed -= Int(a.cows * drawInt(game, 2) + 1); });
    if (a.horses > 0) trap(game, [&] { feed -= Int(a.horses * drawInt(game, 2) + 1); });
    trap(game, [&] { feed -= std::int64_t{a.sheep} + a.foxes + a.pigs; });
    if (a.hens > 0) trap(game, [&] { feed -= Int(a.hens * 0.5); });
    if (feed < 0) trap(game, [&] { feed = 0; });
    if (feed < Int(7 * need)) notify(game, fill(N_("Rehua jäljellä %1 Kg!!"), {intText(feed)}));
}

}  // namespace

int breedingBonus(const GameState& s) {
    return s.workerCount[WorkerType::Siementaja] > 0 ? s.motivation[WorkerType::Siementaja] + 1 : 0;
}

void breedAnimals(Game& game) {
    GameState& s = game.state;
    Animals& a = s.animals;

    int bonus = 0;
    trap(game, [&] { bonus = breedingBonus(s); });

    // The kinds in the order they are tested; the chances are drawn in another.
    std::array<Breeding, kAnimalTypeCount> kinds{{
        {AnimalType::Kana},
        {AnimalType::Lammas},
        {AnimalType::Sika},
        {AnimalType::Kettu},
        {AnimalType::Lehma},
        {AnimalType::Hevonen},
    }};
    // Plain references, not a structured binding: Clang 14 does not let the
    // lambdas below capture one.
    Breeding& hens = kinds[0];
    Breeding& sheep = kinds[1];
    Breeding& pigs = kinds[2];
    Breeding& foxes = kinds[3];
    Breeding& cows = kinds[4];
    Breeding& horses = kinds[5];
    trap(game, [&] { hens.chance = std::int64_t(drawInt(game, 6)) - bonus; });
    trap(game, [&] { sheep.chance = std::int64_t(drawInt(game, 9)) - bonus; });
    trap(game, [&] { pigs.chance = std::int64_t(drawInt(game, 6)) - bonus; });
    trap(game, [&] { foxes.chance = std::int64_t(drawInt(game, 6)) - bonus; });
    trap(game, [&] { cows.chance = std::int64_t(drawInt(game, 10)) - bonus; });
    trap(game, [&] { horses.chance = std::int64_t(drawInt(game, 12)) - bonus; });

    // Every room test uses the animals counted before anyone is born.
    const std::int64_t total = a.total();
    if (total >= s.barnCapacity)
        notify(game, N_("Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!"));

    trap(game, [&] { hens.litter = add32(a.hens, std::int64_t(drawInt(game, 8)) + 1); });
    trap(game, [&] { pigs.litter = add32(a.pigs, std::int64_t(drawInt(game, 6)) + 1); });
    trap(game, [&] { foxes.litter = add32(a.foxes, std::int64_t(drawInt(game, 4)) + 1); });
    sheep.litter = cows.litter = horses.litter = 1;

    for (const Breeding& k : kinds) {
        if (k.chance <= 1 && a[k.kind] > 1 - bonus && s.barnCapacity > k.litter + total) {
            trap(game, [&] { a[k.kind] += k.litter; });
            trap(game, [&] { game.host.showAnimalCounts(); });
        }
    }

    trap(game, [&] { appendHistory(game.held, History::Elaimia, intText(total)); });
}

std::int64_t yieldAnimalsAndFields(Game& game) {
    GameState& s = game.state;

    const std::int64_t stockSum = storageStockSum(s);
    if (stockSum >= s.storageCapacity)
        notify(game, N_("Varastosi on täynnä! Myy tuotteitasi."));
    else
        yieldGoods(game);

    if (s.stock[Product::Rehu] < 1) starve(game);
    feed(game);

    if (s.fieldHectares > 0 && s.buildings.feedPlant != 0)
        trap(game, [&] { s.stock[Product::Rehu] += drawInt(game, s.fieldHectares); });

    return stockSum;
}

}  // namespace kontio
