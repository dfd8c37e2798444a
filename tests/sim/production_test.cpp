// The workers' day: forest cutting, riding lessons, the exhausted forest and the
// seven processing buildings with their efforts, tests, overtime and weekend pay.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim/production.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using P = Product;
using W = WorkerType;

// A draw that makes Int(n * Rnd) come out as k.
double pick(int k, int n) {
    // Returns the middle of the k-th of n equal slices of [0, 1), so the scripted draw stays clear
    // of both slice edges: pick(2, 3) is 2.5 / 3 ≈ 0.833, and Int(3 × 0.833) = Int(2.5) = 2.
    return (k + 0.5) / n;
}

// Cutting fixture: three hectares of forest worked by two lumberjacks, on GameTest's farm, whose
// stand starts at 100 percent as the untouched expectations below show.
class Forest : public GameTest {
  protected:
    void SetUp() override {
        s.forestHectares = 3;
        s.workerCount[W::Metsuri] = 2;
    }
};

// Each lumberjack takes one draw of Int(3 × Rnd) and brings in 1 plus it, so draws 2 and 0 give 3
// + 1 = 4 wood. Two lumberjacks take 2 × 2 = 4 points off the stand, from 100 to 96, and the
// hectares stay because the stand is not used up.
TEST_F(Forest, EachLumberjackCutsWoodAndTheStandFallsByTheSquareOfTheirNumber) {
    random.add({pick(2, 3), pick(0, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], (1 + 2) + (1 + 0));
    EXPECT_EQ(s.forestStandPercent, 96);
    EXPECT_EQ(s.overtimePay, 0);
    EXPECT_EQ(s.forestHectares, 3);
}

// Motivation is added to each lumberjack's wood: draws 1 and 1 give (1 + 1 + 2) per worker, 8 in
// all.
TEST_F(Forest, MotivationAddsToTheWood) {
    s.motivation[W::Metsuri] = 2;
    random.add({pick(1, 3), pick(1, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], 2 * (1 + 1 + 2));
}

// Both runs share one state, so the final checks cover the run without forest and the run without
// lumberjacks together.
TEST_F(Forest, NoForestOrNoLumberjackCutsNothing) {
    s.forestHectares = 0;
    runProduction(game, 0);
    s.forestHectares = 3;
    s.workerCount[W::Metsuri] = 0;
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], 0);
    EXPECT_EQ(s.forestStandPercent, 100);
}

// The weekend flag alone stops the cutting and adds no overtime pay.
TEST_F(Forest, WeekendWithoutOvertimeIsIdleAndUnpaid) {
    s.isWeekend = kTrue;
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], 0);
    EXPECT_EQ(s.overtimePay, 0);
}

// With overtime on a weekend, each lumberjack first draws a bonus Int(2 × Rnd) that is added to
// the wood: (1 + 1 + 0) + (1 + 0 + 2) = 5. The pay is Int(7000 / 50) for each bonus of 1 and
// Int(7000 / 15) for each worker, so 140 + 466 + 466.
TEST_F(Forest, WeekendOvertimeEarnsTheBonusAndTheWeekendPay) {
    s.isWeekend = kTrue;
    s.overtime[W::Metsuri] = kTrue;
    // Each worker: bonus, then wood.
    random.add({pick(1, 2), pick(0, 3), pick(0, 2), pick(2, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], (1 + 1 + 0) + (1 + 0 + 2));
    EXPECT_EQ(s.overtimePay, 7000 / 50 + 7000 / 15 + 7000 / 15);
    EXPECT_EQ(s.forestStandPercent, 96);
}

// On a weekday the bonus is still drawn and paid at Int(7000 / 50) each, but the per-worker
// weekend share is not added. Bonuses 1 and 1 with wood draws 0 and 0 give 2 + 2 = 4 wood and 280
// pay.
TEST_F(Forest, WeekdayOvertimeDrawsTheBonusWithoutWeekendPay) {
    s.overtime[W::Metsuri] = kTrue;
    random.add({pick(1, 2), pick(0, 3), pick(1, 2), pick(0, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], 4);
    EXPECT_EQ(s.overtimePay, 2 * (7000 / 50));
}

// A lumberjack paid far below the standard wage brings in no wood, and never
// takes wood away from the stock; the stand still falls.
TEST_F(Forest, BadlyPaidLumberjacksBringNoWoodButTakeNoneAway) {
    // Each worker's result is 1 + draw − 3, so draws 0 and 2 give −2 and 0. Neither result is
    // taken from the five in stock.
    s.motivation[W::Metsuri] = -3;
    s.stock[P::Puu] = 5;
    random.add({pick(0, 3), pick(2, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Puu], 5);
    EXPECT_EQ(s.forestStandPercent, 96);
}

// Four points off a stand of 3 leave −1. The used-up stand is reset to 100, one hectare moves from
// forest to wasteland, and the notice window shows the single notice.
TEST_F(Forest, UsedUpStandTurnsOneHectareIntoWasteland) {
    s.forestStandPercent = 3;
    s.wastelandHectares = 1;
    random.add({pick(0, 3), pick(0, 3)});
    runProduction(game, 0);
    EXPECT_EQ(s.forestStandPercent, 100);
    EXPECT_EQ(s.forestHectares, 2);
    EXPECT_EQ(s.wastelandHectares, 2);
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_EQ(host.notices, std::vector<std::string>{"Kaadoit hehtaarin metsästäsi joutomaaksi."});
}

// Ten lumberjacks take 10 × 10 = 100 points, driving the stand from 5 to −95. The loss is still
// one hectare and one notice, not one for each 100 points.
TEST_F(Forest, StandFarBelowZeroCostsStillOneHectare) {
    s.workerCount[W::Metsuri] = 10;
    s.forestStandPercent = 5;
    // One wood draw for each of the ten lumberjacks.
    for (int i = 0; i < 10; ++i) random.add(pick(0, 3));
    runProduction(game, 0);
    EXPECT_EQ(s.forestStandPercent, 100);
    EXPECT_EQ(s.forestHectares, 2);
    EXPECT_EQ(host.notices.size(), 1u);
}

// With nobody cutting, the stand keeps its value of 1 and no hectare is lost.
TEST_F(Forest, StandOfOneIsNotUsedUp) {
    s.workerCount[W::Metsuri] = 0;
    s.forestStandPercent = 1;
    runProduction(game, 0);
    EXPECT_EQ(s.forestStandPercent, 1);
    EXPECT_EQ(s.forestHectares, 3);
}

// Lesson fixture: three horses, a stable and one stable master on day 5 of month 7, with 100
// already in the month's turnover.
class RidingLessons : public GameTest {
  protected:
    void SetUp() override {
        s.animals.horses = 3;
        s.buildings.stable = 1;
        s.workerCount[W::Tallimestari] = 1;
        s.day = 5;
        s.month = 7;
        s.monthTurnover = 100;
    }
};

// Draws of 2 and 1 make 3 hours. At the 60 an hour that 180 / 3 implies, that is 180, listed under
// "day.month" and added both to the riding income and to the turnover (100 + 180 = 280).
TEST_F(RidingLessons, HoursAreSoldAndListedAndCreditedToTheMonth) {
    // Summer 2 + 4 - position 2 + motivation 0 + 2: Int(6 * Rnd) twice.
    random.add({pick(2, 6), pick(1, 6)});
    runProduction(game, 0);
    EXPECT_EQ(game.held.lessons, std::vector<std::string>{"5.7 - 3 tuntia. Summa:180"});
    EXPECT_EQ(s.ridingIncome, 180);
    EXPECT_EQ(s.monthTurnover, 280);
}

// The season's base and the cheapness of the lessons set the range of hours:
// a draw just below 1 gives the largest number of hours.
struct LessonCase {
    const char* season;
    // Index into the lesson prices; each step up takes one hour off the range.
    int position;
    // Added to the range one for one.
    int motivation;
    // Hours that each of the two draws of 0.999 sells; the expected income is 20 × 2 × this.
    int hoursPerDraw;
};

// A range n with a draw of 0.999 gives Int(n × 0.999) = n − 1 hours. Traced through the cases, n
// is a season base (Kesä 2, Kevät 1, Syksy 1, Talvi 0), plus 4, minus the position, plus the
// motivation, plus 2. For example, Syksy at position 1 gives 1 + 4 − 1 + 0 + 2 = 6, which is 5
// hours a draw.
TEST_F(RidingLessons, SeasonPriceAndMotivationSetTheRangeOfHours) {
    const std::vector<LessonCase> cases{
        {"Kesä", 0, 0, 7},   {"Kesä", 4, 0, 3},  {"Kevät", 2, 0, 4}, {"Syksy", 1, 0, 5},
        {"Talvi", 4, 0, 1},  {"Talvi", 0, 0, 5}, {"Kesä", 2, 2, 7},  {"Talvi", 4, -2, 0},
        {"Talvi", 4, -9, 0},  // a negative range sells no hours
    };
    for (const LessonCase& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.position) + " " +
                     std::to_string(c.motivation));
        // Each case builds its own host, draws and game on a new farm, so nothing carries over
        // from the fixture or from the previous case.
        testing::FakeHost h;
        // Two draws just below 1, one for each of the two counted draws that two horses and one
        // master make.
        testing::ScriptedRandom r{0.999, 0.999};
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.animals.horses = 2;
        g.state.buildings.stable = 1;
        g.state.workerCount[W::Tallimestari] = 1;
        g.state.motivation[W::Tallimestari] = c.motivation;
        g.state.seasonName = c.season;
        // The price position is held in game.held rather than in the state, while the price itself
        // is set in the state.
        g.held.lessonPricePosition = c.position;
        g.state.ridingLessonPrice = 20;
        runProduction(g, 0);
        EXPECT_EQ(g.state.ridingIncome, 20 * 2 * c.hoursPerDraw);
    }
}

// With two masters, four draws are scripted. The 3 from the first draw is the whole sale, and the
// three draws of 5 add nothing.
TEST_F(RidingLessons, WithOneHorseOnlyTheFirstStableMastersFirstDrawCounts) {
    s.animals.horses = 1;
    s.workerCount[W::Tallimestari] = 2;
    random.add({pick(3, 6), pick(5, 6), pick(5, 6), pick(5, 6)});
    runProduction(game, 0);
    EXPECT_EQ(game.held.lessons, std::vector<std::string>{"5.7 - 3 tuntia. Summa:180"});
}

// With two horses and two masters, four draws are made and the first three count, so 60 × (1 + 2 +
// 3) = 360. The draw of 5 is left out.
TEST_F(RidingLessons, TwoMastersAndTwoHorsesCountThreeDraws) {
    s.animals.horses = 2;
    s.workerCount[W::Tallimestari] = 2;
    random.add({pick(1, 6), pick(2, 6), pick(3, 6), pick(5, 6)});
    runProduction(game, 0);
    EXPECT_EQ(s.ridingIncome, 60 * (1 + 2 + 3));
}

// Draws of 0 give 0 hours. The line is still listed with a sum of 0, and the turnover stays at
// 100.
TEST_F(RidingLessons, ADayWithoutHoursStillGetsItsLine) {
    random.add({0.0, 0.0});
    runProduction(game, 0);
    EXPECT_EQ(game.held.lessons, std::vector<std::string>{"5.7 - 0 tuntia. Summa:0"});
    EXPECT_EQ(s.ridingIncome, 0);
    EXPECT_EQ(s.monthTurnover, 100);
}

// Lessons are skipped on weekends outright: overtime for the stable master adds neither a line nor
// any pay.
TEST_F(RidingLessons, NoLessonsOnWeekendsEvenWithOvertime) {
    s.isWeekend = kTrue;
    s.overtime[W::Tallimestari] = kTrue;
    runProduction(game, 0);
    EXPECT_TRUE(game.held.lessons.empty());
    EXPECT_EQ(s.overtimePay, 0);
}

TEST_F(RidingLessons, NeedHorsesAStableAndAStableMaster) {
    for (int missing = 0; missing < 3; ++missing) {
        // SetUp restores only what the fixture sets, so each pass removes one requirement from an
        // otherwise complete setup. The lesson list is shared between passes, so a line from any
        // pass would also fail the later ones.
        SetUp();
        if (missing == 0) s.animals.horses = 0;
        if (missing == 1) s.buildings.stable = 0;
        if (missing == 2) s.workerCount[W::Tallimestari] = 0;
        runProduction(game, 0);
        EXPECT_TRUE(game.held.lessons.empty()) << missing;
    }
}

// One worker of a processing building on a weekday, motivation 0: the stocks
// before, the draws, and the stocks after.
struct BuildingCase {
    const char* what;
    // Pointer to the building's counter inside Buildings, set to 1 through s.buildings.*building.
    U8 Buildings::*building;
    WorkerType kind;
    int workers;
    // Effort draws in order, one for each worker; the sawmill takes none.
    std::vector<double> draws;
    // Products left out of before and after keep the new farm's values and are not checked.
    std::vector<std::pair<Product, int>> before;
    std::vector<std::pair<Product, int>> after;
};

// The expectations trace as follows. The sawmill turns 3 wood into 5 boards per worker, and two
// workers pass with 8 wood because the 4 is not doubled. The dairy at effort 2 turns 6 milk into 4
// cheese. One seamstress turns 3 wool into 2 clothes, and two use 12 for 8. Millers at efforts 1
// and 2 turn 12 grain into 9 flour. A baker at effort 3 uses 9 flour for 9 bread, and 6 flour with
// 9 eggs for 9 pastries.
std::vector<BuildingCase> buildingCases() {
    return {
        {"sawmill: boards from more than 4e wood",
         &Buildings::sawmill,
         W::Kirvesmies,
         1,
         {},
         {{P::Puu, 5}},
         {{P::Puu, 2}, {P::Lauta, 5}}},
        {"sawmill: 4e wood is not enough",
         &Buildings::sawmill,
         W::Kirvesmies,
         1,
         {},
         {{P::Puu, 4}},
         {{P::Puu, 4}, {P::Lauta, 0}}},
        {"sawmill: two workers, tests not scaled",
         &Buildings::sawmill,
         W::Kirvesmies,
         2,
         {},
         {{P::Puu, 8}},
         {{P::Puu, 2}, {P::Lauta, 10}}},
        {"greenhouse in summer",
         &Buildings::greenhouse,
         W::Puutarhuri,
         1,
         {pick(3, 5)},
         {},
         {{P::Vihannes, 4}}},
        {"dairy: effort 2",
         &Buildings::dairy,
         W::Meijerityontekija,
         1,
         {pick(1, 2)},
         {{P::Maito, 9}},
         {{P::Maito, 3}, {P::Juusto, 4}}},
        {"dairy: 4e milk is not enough",
         &Buildings::dairy,
         W::Meijerityontekija,
         1,
         {pick(1, 2)},
         {{P::Maito, 8}},
         {{P::Maito, 8}, {P::Juusto, 0}}},
        {"mill: two millers, input scaled by their number",
         &Buildings::mill,
         W::Myllari,
         2,
         {pick(0, 2), pick(1, 2)},
         {{P::Vilja, 20}},
         {{P::Vilja, 8}, {P::Jauho, 9}}},
        {"mill: n x 3e grain is not enough",
         &Buildings::mill,
         W::Myllari,
         2,
         {pick(0, 2), pick(0, 2)},
         {{P::Vilja, 6}},
         {{P::Vilja, 6}, {P::Jauho, 0}}},
        {"sewing shop: one seamstress",
         &Buildings::sewingShop,
         W::Ompelija,
         1,
         {pick(0, 2)},
         {{P::Villa, 5}},
         {{P::Villa, 2}, {P::Vaate, 2}}},
        {"sewing shop: two, output scaled too",
         &Buildings::sewingShop,
         W::Ompelija,
         2,
         {pick(0, 2), pick(0, 2)},
         {{P::Villa, 20}},
         {{P::Villa, 8}, {P::Vaate, 8}}},
        {"bakery: bread and pastries",
         &Buildings::bakery,
         W::Leipuri,
         1,
         {pick(2, 4)},
         {{P::Jauho, 30}, {P::Muna, 13}},
         {{P::Jauho, 15}, {P::Muna, 4}, {P::Leipa, 9}, {P::Leivos, 9}}},
        {"bakery: too little flour for bread, pastries still",
         &Buildings::bakery,
         W::Leipuri,
         1,
         {pick(2, 4)},
         {{P::Jauho, 12}, {P::Muna, 13}},
         {{P::Jauho, 6}, {P::Muna, 4}, {P::Leipa, 0}, {P::Leivos, 9}}},
        {"bakery: bread, too few eggs for pastries",
         &Buildings::bakery,
         W::Leipuri,
         1,
         {pick(0, 4)},
         {{P::Jauho, 10}, {P::Muna, 4}},
         {{P::Jauho, 7}, {P::Muna, 4}, {P::Leipa, 3}, {P::Leivos, 0}}},
        {"slaughterhouse: effort without the leading 1",
         &Buildings::slaughterhouse,
         W::Teurastaja,
         1,
         {pick(2, 8)},
         {{P::Liha, 7}},
         {{P::Liha, 3}, {P::Makkara, 12}}},
        {"slaughterhouse: effort 0 still makes n x 2 sausages",
         &Buildings::slaughterhouse,
         W::Teurastaja,
         1,
         {pick(0, 8)},
         {{P::Liha, 1}},
         {{P::Liha, 1}, {P::Makkara, 2}}},
        {"slaughterhouse: two, n x 3e meat needed",
         &Buildings::slaughterhouse,
         W::Teurastaja,
         2,
         {pick(1, 8), pick(1, 8)},
         {{P::Liha, 7}},
         {{P::Liha, 3}, {P::Makkara, 9}}},
    };
}

TEST(ProcessingBuildings, EachTurnsItsInputIntoItsOutput) {
    for (const BuildingCase& c : buildingCases()) {
        SCOPED_TRACE(c.what);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        for (double d : c.draws) r.add(d);
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        GameState& s = g.state;
        // Sets the building named by the case through its pointer-to-member.
        s.buildings.*c.building = 1;
        s.workerCount[c.kind] = c.workers;
        for (auto [p, n] : c.before) s.stock[p] = n;
        runProduction(g, 0);
        // The product's name is streamed into any failure so the wrong stock can be identified.
        for (auto [p, n] : c.after) EXPECT_EQ(s.stock[p], n) << info(p).name;
    }
}

// The pay of one worker on a weekend day with overtime and a bonus of 1:
// Int(wage / d) + Int(wage / w); the dairy's divisors are 55 and 20.
struct PayCase {
    U8 Buildings::*building;
    WorkerType kind;
    int draws;  // after the bonus
    // The wages 5000, 4000 and 3000 are the new farm's wages for these kinds, since the cases set
    // no others.
    int pay;
};

TEST(ProcessingBuildings, WeekendOvertimePaysTheBonusAndTheWeekendPay) {
    const std::vector<PayCase> cases{
        {&Buildings::sawmill, W::Kirvesmies, 0, 5000 / 50 + 5000 / 15},
        {&Buildings::greenhouse, W::Puutarhuri, 1, 4000 / 50 + 4000 / 15},
        {&Buildings::dairy, W::Meijerityontekija, 1, 5000 / 55 + 5000 / 20},
        {&Buildings::mill, W::Myllari, 1, 3000 / 50 + 3000 / 15},
        {&Buildings::sewingShop, W::Ompelija, 1, 5000 / 50 + 5000 / 15},
        {&Buildings::bakery, W::Leipuri, 1, 5000 / 50 + 5000 / 15},
        {&Buildings::slaughterhouse, W::Teurastaja, 1, 5000 / 50 + 5000 / 15},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(info(c.kind).name);
        testing::FakeHost h;
        // The first draw makes the bonus 1. The zero draws that follow feed the building's own
        // effort draw, which the sawmill does not make.
        testing::ScriptedRandom r{pick(1, 2)};
        for (int i = 0; i < c.draws; ++i) r.add(0.0);
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        GameState& s = g.state;
        s.buildings.*c.building = 1;
        s.workerCount[c.kind] = 1;
        s.isWeekend = kTrue;
        s.overtime[c.kind] = kTrue;
        runProduction(g, 0);
        EXPECT_EQ(s.overtimePay, c.pay);
    }
}

// Fixture: a dairy with two workers and 100 milk, enough for any effort the cases draw.
class BuildingWork : public GameTest {
  protected:
    void SetUp() override {
        s.buildings.dairy = 1;
        s.workerCount[W::Meijerityontekija] = 2;
        s.stock[P::Maito] = 100;
    }
};

TEST_F(BuildingWork, WeekendWithoutOvertimeNobodyWorksOrIsPaid) {
    s.isWeekend = kTrue;
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Maito], 100);
    EXPECT_EQ(s.overtimePay, 0);
}

// Each worker draws a bonus of 0 and then an effort draw of 0 (effort 1), making 2 cheese each and
// 4 in all. Without a bonus, only Int(5000 / 20) is paid per worker.
TEST_F(BuildingWork, WeekendOvertimeWithoutBonusStillPaysEachWorkersWeekendPay) {
    s.isWeekend = kTrue;
    s.overtime[W::Meijerityontekija] = kTrue;
    random.add({pick(0, 2), pick(0, 2), pick(0, 2), pick(0, 2)});
    runProduction(game, 0);
    EXPECT_EQ(s.stock[P::Juusto], 4);
    EXPECT_EQ(s.overtimePay, 2 * (5000 / 20));
}

TEST_F(BuildingWork, StorageExactlyFullStillProcessesOverFullDoesNot) {
    random.add({pick(0, 2), pick(0, 2)});
    // With 150 passed, the storage counts as exactly full and the dairy still makes 4 cheese. With
    // 151 it makes none, so the total stays 4 and the two scripted draws are enough for both runs.
    runProduction(game, 150);
    EXPECT_EQ(s.stock[P::Juusto], 4);
    runProduction(game, 151);
    EXPECT_EQ(s.stock[P::Juusto], 4);
}

// A worker paid so far below the standard wage that the effort is negative does
// nothing: no stock is given back, taken away or driven below zero.
TEST(ProcessingBuildings, NegativeEffortProcessesNothingButDrawsAndIsPaid) {
    struct Case {
        U8 Buildings::*building;
        WorkerType kind;
        int draws;  // after the bonus
    };
    const std::vector<Case> cases{
        {&Buildings::sawmill, W::Kirvesmies, 0},        {&Buildings::greenhouse, W::Puutarhuri, 1},
        {&Buildings::dairy, W::Meijerityontekija, 1},   {&Buildings::mill, W::Myllari, 1},
        {&Buildings::sewingShop, W::Ompelija, 1},       {&Buildings::bakery, W::Leipuri, 1},
        {&Buildings::slaughterhouse, W::Teurastaja, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(info(c.kind).name);
        testing::FakeHost h;
        testing::ScriptedRandom r{pick(0, 2)};
        for (int i = 0; i < c.draws; ++i) r.add(0.0);
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        GameState& s = g.state;
        s.seasonName = "Talvi";
        s.buildings.*c.building = 1;
        s.workerCount[c.kind] = 1;
        s.motivation[c.kind] = -3;
        s.isWeekend = kTrue;
        s.overtime[c.kind] = kTrue;
        runProduction(g, 0);
        for (const auto& p : kProducts)
            EXPECT_EQ(s.stock[p.product], p.product == P::Rehu ? 20 : 0) << p.name;
        EXPECT_GT(s.overtimePay, 0);
    }
}

// A draw of 0.999 gives Int(growth × 0.999) = growth − 1, and one more is added, so the vegetables
// equal the season's growth: from Talvi 2 up to Syksy 6.
TEST(ProcessingBuildings, GreenhouseGrowsMostInAutumnAndLeastInWinter) {
    const std::vector<std::pair<const char*, int>> seasons{
        {"Talvi", 2}, {"Kevät", 3}, {"Kesä", 5}, {"Syksy", 6}};
    for (auto [season, growth] : seasons) {
        SCOPED_TRACE(season);
        testing::FakeHost h;
        testing::ScriptedRandom r{0.999};
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.seasonName = season;
        g.state.buildings.greenhouse = 1;
        g.state.workerCount[W::Puutarhuri] = 1;
        runProduction(g, 0);
        EXPECT_EQ(g.state.stock[P::Vihannes], 1 + growth - 1);
    }
}

// The sawmill takes 3 of the 10 wood and then adds boards to a stock already at INT32_MAX. That
// faults and is counted once, and the dairy worker at effort 1 still makes 2 cheese.
TEST_F(BuildingWork, BoardsThatOverflowAreReportedAndTheDayGoesOn) {
    s.workerCount[W::Meijerityontekija] = 1;
    s.buildings.sawmill = 1;
    s.workerCount[W::Kirvesmies] = 1;
    s.stock[P::Puu] = 10;
    s.stock[P::Lauta] = INT32_MAX;
    random.add({pick(0, 2)});  // the dairy's effort
    runProduction(game, 0);
    EXPECT_EQ(s.faultCount, 1);
    EXPECT_EQ(s.stock[P::Puu], 7);  // the wood was taken before the boards faulted
    EXPECT_EQ(s.stock[P::Lauta], INT32_MAX);
    EXPECT_EQ(s.stock[P::Juusto], 2);
}

}  // namespace
}  // namespace kontio
