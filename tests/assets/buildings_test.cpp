// Building on the farm: prices, what each building raises, and the purchases
// that are turned away with nothing changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/buildings.h"
#include "tests/support/english.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using testing::setUpNewFarm;

// Every field a purchase may touch, to show that exactly one of them moved.
std::vector<int> farmFields(const GameState& s) {
    const Buildings& b = s.buildings;
    return {s.barnCapacity, s.siloCapacity, s.storageCapacity, b.sawmill,    b.greenhouse,
            b.dairy,        b.mill,         b.bakery,          b.sewingShop, b.slaughterhouse,
            b.feedPlant,    b.stable};
}

struct Expected {
    std::string name;
    int price;
    std::size_t field;  // index into farmFields
    int step;
};

const std::vector<Expected> kExpected{
    {"Navetta", 2000, 0, 1},     {"Siilo", 1000, 1, 50},          {"Varasto", 1000, 2, 50},
    {"Saha", 10000, 3, 1},       {"Kasvihuone", 5000, 4, 1},      {"Meijeri", 8000, 5, 1},
    {"Mylly", 5000, 6, 1},       {"Leipomo", 11000, 7, 1},        {"Ompelimo", 13000, 8, 1},
    {"Teurastamo", 12000, 9, 1}, {"Rehuntuotanto", 10000, 10, 1}, {"Hevostalli", 10000, 11, 1},
};

class Build : public GameTest {};

TEST_F(Build, EachBuildingCostsItsPriceAndRaisesOnlyItsOwnField) {
    for (const Expected& e : kExpected) {
        setUpNewFarm(s);
        const BuildingInfo* b = findBuilding(e.name);
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->price, e.price) << e.name;
        s.cash = e.price;  // exactly the price is enough
        std::vector<int> expected = farmFields(s);
        expected[e.field] += e.step;
        EXPECT_TRUE(build(game, *b, b->price)) << e.name;
        EXPECT_EQ(farmFields(s), expected) << e.name;
        EXPECT_EQ(s.cash, 0.0f) << e.name;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Build, ExtensionsCanBeBoughtAgainAndAgain) {
    const BuildingInfo& barn = *findBuilding("Navetta");
    EXPECT_TRUE(build(game, barn, 2000));
    EXPECT_TRUE(build(game, barn, 2000));
    EXPECT_EQ(s.barnCapacity, 7);
    EXPECT_EQ(s.cash, 6000.0f);
}

TEST_F(Build, TooLittleCashIsRefusedAndChangesNothing) {
    s.cash = 9999;
    const std::vector<int> before = farmFields(s);
    EXPECT_FALSE(build(game, *findBuilding("Saha"), 10000));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ei sinulla ole varaa."});
    EXPECT_EQ(farmFields(s), before);
    EXPECT_EQ(s.cash, 9999.0f);
}

// A once building that already stands is never built again, at any price and
// however much cash there is. The cash is tested first: with too little of it
// the player reads that, and the owned text only when the price could be paid.
TEST_F(Build, AStandingOnceBuildingIsNeverBuiltAgain) {
    struct Case {
        int count;
        double price;
        float cash;
        std::string refusal;
    };
    for (const Case& c : {Case{1, 10000, 50000, "Sinulla on jo saha"},
                          {1, 0, 50000, "Sinulla on jo saha"},
                          {1, 10000, 0, "Ei sinulla ole varaa."},
                          {1, 10000, 9999, "Ei sinulla ole varaa."},
                          {255, 0, 50000, "Sinulla on jo saha"}}) {
        setUpNewFarm(s);
        host.messages.clear();
        s.buildings.sawmill = c.count;
        s.cash = c.cash;
        const std::vector<int> before = farmFields(s);
        EXPECT_FALSE(build(game, *findBuilding("Saha"), c.price)) << c.count << " " << c.price;
        EXPECT_EQ(host.messages, std::vector<std::string>{c.refusal}) << c.cash;
        EXPECT_EQ(farmFields(s), before);
        EXPECT_EQ(s.cash, c.cash);
    }
}

TEST_F(Build, EachOnceBuildingTestsItsOwnCount) {
    s.buildings.slaughterhouse = 1;
    s.cash = 50000;
    EXPECT_FALSE(isBuilt(s, *findBuilding("Rehuntuotanto")));
    EXPECT_TRUE(build(game, *findBuilding("Rehuntuotanto"), 10000));
    EXPECT_EQ(s.buildings.feedPlant, 1);
    EXPECT_FALSE(build(game, *findBuilding("Rehuntuotanto"), 10000));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Sinulla on jo rehuntuotantolaitos"});
    EXPECT_EQ(s.cash, 40000.0f);
}

// Each once building that stands turns a purchase away with its own text,
// which reads in English too.
TEST_F(Build, EveryStandingOnceBuildingIsRefusedWithItsOwnText) {
    for (const BuildingInfo& b : kBuildings) {
        testing::expectEnglish(b.name);
        if (!b.count) continue;
        SCOPED_TRACE(std::string(b.name));
        host.messages.clear();
        s.cash = 1e6f;
        s.buildings.*(b.count) = 1;
        EXPECT_FALSE(build(game, b, b.price));
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(b.refusal)});
        testing::expectEnglish(b.refusal);
    }
}

// A capacity stops at the largest value its field holds: the extension that
// would pass it is refused before any cash is taken, never wrapped or faulted.
TEST_F(Build, ACapacityAtTheEdgeOfItsFieldIsRefused) {
    struct Case {
        std::string name;
        int capacity;
        bool built;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"Navetta", 32766, true, ""}, {"Navetta", 32767, false, "Navettaa ei voi enää laajentaa."},
        {"Siilo", 32717, true, ""},   {"Siilo", 32718, false, "Siiloa ei voi enää laajentaa."},
        {"Varasto", 32717, true, ""}, {"Varasto", 32767, false, "Varastoa ei voi enää laajentaa."},
    };
    for (const Case& c : cases) {
        setUpNewFarm(s);
        host.messages.clear();
        const BuildingInfo& b = *findBuilding(c.name);
        s.*b.capacity = c.capacity;
        EXPECT_EQ(build(game, b, b.price), c.built) << c.name << " " << c.capacity;
        EXPECT_EQ(s.*b.capacity, c.built ? 32767 : c.capacity) << c.name;
        EXPECT_EQ(s.cash, c.built ? 10000.0f - b.price : 10000.0f) << c.name;
        EXPECT_EQ(host.messages,
                  c.built ? std::vector<std::string>{} : std::vector<std::string>{c.refusal});
    }
}

TEST_F(Build, NamesThatAreNoBuildingFindNothing) {
    for (const char* name : {"Rakennus", "", "saha", "Rehuntuotantolaitos"})
        EXPECT_EQ(findBuilding(name), nullptr) << name;
}

}  // namespace
}  // namespace kontio
