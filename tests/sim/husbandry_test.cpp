// Animals and fields: the monthly breeding with its room and count tests, and the
// daily milk, wool, eggs, manure, grain, starvation, feeding and feed plant.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "sim/husbandry.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using P = Product;

// A draw that makes Int(n * Rnd) come out as k.
double pick(int k, int n) {
    return (k + 0.5) / n;
}

class Breeding : public GameTest {
  protected:
    void SetUp() override { s.barnCapacity = 1000; }
    // The six chance draws (hens, sheep, pigs, foxes, cows, horses) as Int values.
    void chances(int hens, int sheep, int pigs, int foxes, int cows, int horses) {
        random.add({pick(hens, 6), pick(sheep, 9), pick(pigs, 6), pick(foxes, 6), pick(cows, 10),
                    pick(horses, 12)});
    }
    // The three litter draws (hens of 8, pigs of 6, foxes of 4) as Int values.
    void litters(int hens, int pigs, int foxes) {
        random.add({pick(hens, 8), pick(pigs, 6), pick(foxes, 4)});
    }
    void everyKind(int n) {
        for (AnimalType a : {AnimalType::Lehma, AnimalType::Sika, AnimalType::Lammas,
                             AnimalType::Kana, AnimalType::Kettu, AnimalType::Hevonen})
            s.animals[a] = n;
    }
};

TEST_F(Breeding, BonusIsTheInseminatorsMotivationPlusOneWhileOneIsHired) {
    s.motivation[WorkerType::Siementaja] = 3;
    EXPECT_EQ(breedingBonus(s), 0);
    s.workerCount[WorkerType::Siementaja] = 1;
    EXPECT_EQ(breedingBonus(s), 4);
    s.motivation[WorkerType::Siementaja] = -2;
    EXPECT_EQ(breedingBonus(s), -1);
}

TEST_F(Breeding, EachKindBreedsOnItsOwnChanceWithItsLitter) {
    everyKind(2);
    chances(1, 2, 0, 5, 1, 11);  // hens, pigs and cows pass
    litters(3, 0, 2);
    breedAnimals(game);
    EXPECT_EQ(s.animals.hens, 2 + 2 + 4);
    EXPECT_EQ(s.animals.sheep, 2);
    EXPECT_EQ(s.animals.pigs, 2 + 2 + 1);
    EXPECT_EQ(s.animals.foxes, 2);
    EXPECT_EQ(s.animals.cows, 3);
    EXPECT_EQ(s.animals.horses, 2);
    EXPECT_EQ(host.animalCountWrites, 3);
    EXPECT_EQ(game.held.history[History::Elaimia], std::vector<std::string>{"12"});
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(Breeding, FullBarnPostsTheNoticeAndNothingIsBornButEveryDrawIsMade) {
    everyKind(2);
    s.barnCapacity = 12;
    chances(0, 0, 0, 0, 0, 0);
    litters(0, 0, 0);
    breedAnimals(game);
    EXPECT_EQ(s.animals.total(), 12);
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_EQ(host.notices,
              std::vector<std::string>{"Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!"});
    EXPECT_EQ(host.animalCountWrites, 0);
    EXPECT_EQ(game.held.history[History::Elaimia], std::vector<std::string>{"12"});
}

// The room test is capacity > litter + the animals counted before breeding, so
// a litter of one needs two free places, and every kind tests against the same
// count: together they may fill the barn beyond its capacity.
TEST_F(Breeding, RoomTestsUseTheCountBeforeBreeding) {
    everyKind(2);
    s.barnCapacity = 14;
    chances(0, 0, 0, 0, 0, 0);
    litters(0, 0, 0);  // hens 3, pigs 3, foxes 3: no room for them
    breedAnimals(game);
    EXPECT_EQ(s.animals.hens, 2);
    EXPECT_EQ(s.animals.pigs, 2);
    EXPECT_EQ(s.animals.foxes, 2);
    EXPECT_EQ(s.animals.sheep, 3);
    EXPECT_EQ(s.animals.cows, 3);
    EXPECT_EQ(s.animals.horses, 3);
    EXPECT_EQ(s.animals.total(), 15);
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(Breeding, OneFreePlaceIsNotRoomForALitterOfOne) {
    everyKind(2);
    s.barnCapacity = 13;
    chances(0, 0, 0, 0, 0, 0);
    litters(0, 0, 0);
    breedAnimals(game);
    EXPECT_EQ(s.animals.total(), 12);
    EXPECT_TRUE(host.notices.empty());
}

// Sheep (litter 1) with the inseminator's motivation and the count and chance
// draw that decide whether a lamb is born.
struct BonusCase {
    const char* what;
    int inseminators;
    int motivation;
    int sheep;
    int draw;
    bool born;
};

TEST_F(Breeding, InseminatorWidensOrNarrowsTheChanceAndTheCountTest) {
    const std::vector<BonusCase> cases{
        {"a single sheep never breeds alone", 0, 0, 1, 0, false},
        {"two sheep breed on a draw of 1", 0, 0, 2, 1, true},
        {"two sheep do not on a draw of 2", 0, 0, 2, 2, false},
        {"a motivation without an inseminator counts nothing", 0, 5, 1, 0, false},
        {"motivation 0 lets a single sheep breed", 1, 0, 1, 2, true},
        {"motivation 0 widens the chance by one value only", 1, 0, 1, 3, false},
        {"motivation 1 lets a kind with no animals breed", 1, 1, 0, 0, true},
        {"motivation 0 does not", 1, 0, 0, 0, false},
        {"bonus -1 needs three animals", 1, -2, 2, 0, false},
        {"bonus -1 passes only a draw of 0", 1, -2, 3, 0, true},
        {"bonus -1 fails a draw of 1", 1, -2, 3, 1, false},
        {"bonus -2 lets nothing be born", 1, -3, 10, 0, false},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.barnCapacity = 100;
        g.state.workerCount[WorkerType::Siementaja] = c.inseminators;
        g.state.motivation[WorkerType::Siementaja] = c.motivation;
        g.state.animals.sheep = c.sheep;
        r.add({pick(5, 6), pick(c.draw, 9), pick(5, 6), pick(5, 6), pick(9, 10), pick(11, 12)});
        r.add({0.0, 0.0, 0.0});
        breedAnimals(g);
        EXPECT_EQ(g.state.animals.sheep, c.sheep + (c.born ? 1 : 0));
    }
}

TEST_F(Breeding, HensWithoutAnimalsGetTheirDrawnLitter) {
    s.workerCount[WorkerType::Siementaja] = 1;
    s.motivation[WorkerType::Siementaja] = 1;
    chances(0, 8, 5, 5, 9, 11);  // only hens pass the chance (bonus 2)
    litters(4, 0, 0);
    breedAnimals(game);
    EXPECT_EQ(s.animals.hens, 5);
    EXPECT_EQ(game.held.history[History::Elaimia], std::vector<std::string>{"0"});
}

TEST_F(Breeding, LitterThatOverflowsIsReportedAndTheMonthGoesOn) {
    s.barnCapacity = 32767;
    s.animals.hens = INT32_MAX - 3;
    s.animals.cows = 2;
    chances(0, 0, 0, 0, 0, 0);
    litters(7, 0, 0);  // hens + 8 does not fit
    breedAnimals(game);
    EXPECT_EQ(s.faultCount, 1);
    EXPECT_EQ(s.animals.hens, INT32_MAX - 3);
    EXPECT_EQ(game.held.history[History::Elaimia].size(), 1u);
}

class DailyYield : public GameTest {};

TEST_F(DailyYield, AnimalsGiveMilkWoolEggsAndManureInThatOrder) {
    s.animals.cows = 2;
    s.animals.sheep = 3;
    s.animals.hens = 4;
    s.animals.pigs = 5;
    s.stock[P::Rehu] = 1000;
    random.add({pick(4, 6), pick(5, 6), pick(0, 8), pick(2, 5)});
    random.add({pick(0, 2)});  // the cows' ration
    const std::int64_t sum = yieldAnimalsAndFields(game);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(s.stock[P::Maito], 5);
    EXPECT_EQ(s.stock[P::Villa], 6);
    EXPECT_EQ(s.stock[P::Muna], 1);
    EXPECT_EQ(s.stock[P::Lanta], 3);
}

// Grain: f of 1 to 3 as fertiliser when more than 2f manure is in stock, plus
// Int(hectares * Rnd), then the season's factor.
struct GrainCase {
    const char* season;
    int manure;
    int fDraw;      // f = fDraw + 1
    int fieldDraw;  // Int(10 * Rnd)
    int grain;
    int manureLeft;
};

TEST_F(DailyYield, FieldsGiveGrainWithFertiliserAndTheSeason) {
    const std::vector<GrainCase> cases{
        {"Kevät", 0, 1, 7, 7, 0},   {"Kevät", 5, 1, 7, 9, 3},
        {"Kevät", 4, 1, 7, 7, 4},                              // exactly 2f is not enough
        {"Syksy", 5, 1, 7, 9, 3},   {"Talvi", 5, 1, 7, 4, 3},  // Int(9 * 0.5)
        {"Kesä", 5, 1, 7, 13, 3},                              // Int(9 * 1.5)
        {"Kesä", 100, 2, 0, 4, 97},
    };
    for (const GrainCase& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " manure " + std::to_string(c.manure));
        testing::FakeHost h;
        testing::ScriptedRandom r{pick(c.fDraw, 3), pick(c.fieldDraw, 10)};
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.seasonName = c.season;
        g.state.fieldHectares = 10;
        g.state.stock[P::Lanta] = c.manure;
        yieldAnimalsAndFields(g);
        EXPECT_EQ(g.state.stock[P::Vilja], c.grain);
        EXPECT_EQ(g.state.stock[P::Lanta], c.manureLeft);
    }
}

TEST_F(DailyYield, FullStorageStopsTheYieldButNotFeedingOrTheFeedPlant) {
    s.stock[P::Maito] = 100;
    s.stock[P::Leivos] = 50;  // 150 of 150: full
    s.stock[P::Vilja] = 7;
    s.stock[P::Turkki] = 1000;  // furs, flour and grain take no storage room
    s.stock[P::Jauho] = 1000;
    s.animals.cows = 1;
    s.fieldHectares = 10;
    s.buildings.feedPlant = 1;
    s.stock[P::Rehu] = 100;
    random.add({pick(1, 2)});   // the cow eats 1 * 1 + 1
    random.add({pick(6, 10)});  // the feed plant
    EXPECT_EQ(yieldAnimalsAndFields(game), 150);
    EXPECT_EQ(s.stock[P::Maito], 100);
    EXPECT_EQ(s.stock[P::Vilja], 7);
    EXPECT_EQ(s.stock[P::Rehu], 100 - 2 + 6);
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_EQ(host.notices, std::vector<std::string>{"Varastosi on täynnä! Myy tuotteitasi."});
}

TEST_F(DailyYield, StorageOneBelowCapacityStillYields) {
    s.stock[P::Maito] = 149;
    s.animals.cows = 1;
    s.stock[P::Rehu] = 100;
    random.add({pick(0, 3), pick(0, 2)});
    EXPECT_EQ(yieldAnimalsAndFields(game), 149);
    EXPECT_EQ(s.stock[P::Maito], 150);
}

TEST_F(DailyYield, WithoutFeedEachKindMayLoseOneAnimalAndEveryKindDraws) {
    s.stock[P::Rehu] = 0;
    s.animals.hens = 1;
    s.animals.sheep = 1;
    s.animals.pigs = 1;
    s.animals.cows = 1;
    s.animals.horses = 1;
    random.add({pick(0, 3), pick(0, 2), pick(0, 2), pick(0, 1)});  // milk, wool, eggs, manure
    // Starvation: hens die, sheep live, pigs die, foxes (none) draw 1, cows die, horses live.
    random.add({pick(0, 3), pick(1, 4), pick(0, 4), pick(0, 4), pick(0, 5), pick(4, 5)});
    random.add({pick(1, 2)});  // the horse's ration
    yieldAnimalsAndFields(game);
    EXPECT_EQ(s.animals.hens, 0);
    EXPECT_EQ(s.animals.sheep, 1);
    EXPECT_EQ(s.animals.pigs, 0);
    EXPECT_EQ(s.animals.foxes, 0);
    EXPECT_EQ(s.animals.cows, 0);
    EXPECT_EQ(s.animals.horses, 1);
    EXPECT_EQ(s.stock[P::Rehu], 0);
    EXPECT_EQ(host.animalCountWrites, 1);
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_EQ(host.notices,
              (std::vector<std::string>{"Kanojasi kuoli nälkään!", "Sikojasi kuoli nälkään!",
                                        "Lehmiäsi kuoli nälkään!", "Rehua jäljellä 0 Kg!!"}));
}

TEST_F(DailyYield, StarvationNoticesOfTheOtherKinds) {
    s.stock[P::Rehu] = 0;
    s.animals.sheep = 1;
    s.animals.foxes = 1;
    s.animals.horses = 1;
    random.add({pick(0, 2)});  // wool
    random.add({pick(2, 3), pick(0, 4), pick(3, 4), pick(0, 4), pick(2, 5), pick(0, 5)});
    yieldAnimalsAndFields(game);
    EXPECT_EQ(s.animals.total(), 0);
    EXPECT_EQ(host.notices,
              (std::vector<std::string>{"Lampaitasi kuoli nälkään!", "Kettujasi kuoli nälkään!",
                                        "Hevosiasi kuoli nälkään!"}));
}

// Feeding: cows and horses eat 1 or count + 1, sheep, foxes and pigs one each,
// hens half each; a warning when less than a week's ration is left.
struct FeedCase {
    int feed;
    int cowsDraw;
    int horsesDraw;
    int left;
    bool warned;
};

TEST_F(DailyYield, FeedingTakesTheRationsAndWarnsBelowAWeeksNeed) {
    // 3 cows, 2 horses, 1 sheep, 1 fox, 1 pig, 5 hens: need 12.5, a week 87.
    const std::vector<FeedCase> cases{
        {100, 1, 0, 100 - 4 - 1 - 3 - 2, false},  // 90
        {98, 1, 0, 88, false},
        {97, 1, 0, 87, false},
        {96, 1, 0, 86, true},
        {100, 0, 1, 100 - 1 - 3 - 3 - 2, false},
        {5, 1, 1, 0, true},  // never below 0
    };
    for (const FeedCase& c : cases) {
        SCOPED_TRACE(c.feed);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.storageCapacity = 0;  // full: no yield draws
        Animals& a = g.state.animals;
        a.cows = 3;
        a.horses = 2;
        a.sheep = 1;
        a.foxes = 1;
        a.pigs = 1;
        a.hens = 5;
        g.state.stock[P::Rehu] = c.feed;
        r.add({pick(c.cowsDraw, 2), pick(c.horsesDraw, 2)});
        yieldAnimalsAndFields(g);
        EXPECT_EQ(g.state.stock[P::Rehu], c.left);
        const std::string warning = "Rehua jäljellä " + std::to_string(c.left) + " Kg!!";
        EXPECT_EQ(h.notices.back() == warning, c.warned);
        EXPECT_TRUE(h.noticesVisible);
    }
}

TEST_F(DailyYield, FeedPlantNeedsFieldsAndIgnoresTheSilo) {
    s.stock[P::Rehu] = 50;  // a full silo
    s.buildings.feedPlant = 1;
    yieldAnimalsAndFields(game);  // no fields: no draw
    EXPECT_EQ(s.stock[P::Rehu], 50);

    s.fieldHectares = 20;
    s.storageCapacity = 0;
    random.add({pick(13, 20)});
    yieldAnimalsAndFields(game);
    EXPECT_EQ(s.stock[P::Rehu], 63);
}

TEST_F(DailyYield, GrainThatOverflowsIsReportedAndTheRestOfTheDayGoesOn) {
    s.stock[P::Vilja] = INT32_MAX;
    s.fieldHectares = 10;
    s.animals.cows = 1;
    s.stock[P::Rehu] = 100;
    // Milk, the fertiliser, the field, the cow's ration.
    random.add({pick(2, 3), pick(0, 3), pick(4, 10), pick(0, 2)});
    yieldAnimalsAndFields(game);
    EXPECT_EQ(s.faultCount, 1);
    EXPECT_EQ(s.stock[P::Vilja], INT32_MAX);
    EXPECT_EQ(s.stock[P::Maito], 3);
    EXPECT_EQ(s.stock[P::Rehu], 99);
}

}  // namespace
}  // namespace kontio
