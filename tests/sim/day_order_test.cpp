// The day's steps in their order, pinned on one busy farm: a selling day on
// which the animals, the fields, every building with its workers, the forest,
// the stable, the ticked goods, the million goal and a random event all have
// something to do, so that any two steps changing places changes the day.
#include <gtest/gtest.h>

#include "sim/day_advance.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

using DayOrder = testing::GameTest;

// The farm on 28 June, the evening before the monthly selling day 29.
void setUpBusyFarm(Game& game) {
    GameState& s = game.state;
    s.gameMode = "Miljoona";
    s.day = 28;
    s.cash = 999000;

    s.animals.cows = 2;
    s.animals.pigs = 2;
    s.animals.sheep = 2;
    s.animals.hens = 2;
    s.animals.foxes = 1;
    s.animals.horses = 1;
    s.barnCapacity = 20;
    s.fieldHectares = 4;
    s.forestHectares = 2;
    s.wastelandHectares = 1;
    s.forestStandPercent = 1;  // today's cutting exhausts the hectare
    s.siloCapacity = 100;

    Buildings& b = s.buildings;
    b.sawmill = b.greenhouse = b.dairy = b.mill = b.sewingShop = b.bakery = b.slaughterhouse =
        b.feedPlant = b.stable = 1;
    for (WorkerType w : {WorkerType::Metsuri, WorkerType::Tallimestari, WorkerType::Kirvesmies,
                         WorkerType::Puutarhuri, WorkerType::Meijerityontekija, WorkerType::Myllari,
                         WorkerType::Ompelija, WorkerType::Leipuri, WorkerType::Teurastaja,
                         WorkerType::Kirjanpitaja})
        s.workerCount[w] = 1;

    // The storage goods left after the sale sum to 149 of the storage's 150, so
    // today's yield fills it past its capacity.
    auto& st = s.stock;
    st[Product::Maito] = 30;  // sold
    st[Product::Juusto] = 4;  // sold
    st[Product::Turkki] = 4;  // sold
    st[Product::Rehu] = 40;   // bought up to 100
    st[Product::Liha] = 20;
    st[Product::Villa] = 20;
    st[Product::Muna] = 20;
    st[Product::Puu] = 10;
    st[Product::Lauta] = 10;
    st[Product::Vihannes] = 10;
    st[Product::Lanta] = 20;
    st[Product::Leipa] = 10;
    st[Product::Vaate] = 10;
    st[Product::Makkara] = 10;
    st[Product::Leivos] = 9;
    st[Product::Jauho] = 10;
    st[Product::Vilja] = 20;

    HeldValues& h = game.held;
    h.tradeInterval = 0;
    for (Product p : {Product::Maito, Product::Turkki, Product::Rehu, Product::Juusto})
        h.autoTrade[p] = true;
    h.plantForest = true;
}

TEST_F(DayOrder, ASellingDayOnABusyFarmRunsEveryStepInItsOrder) {
    setUpBusyFarm(game);
    random.add({
        // Wage unrest: 7, no negotiations. An event day: event 28, the tax
        // collector (the relative is drawn but not used), who takes a tenth.
        0.5,
        0.0,
        0.64,
        0.0,
        0.1000005,
        // Milk 5, wool 2, eggs 3, manure 2; fertiliser 2, grain (2 + 3) x 1.5.
        0.7,
        0.3,
        0.6,
        0.9,
        0.4,
        0.8,
        // Feeding: the cows 1, the horse 2; the feed plant 2.
        0.2,
        0.6,
        0.55,
        // Lumberjack 3 wood; the stable master's two draws, 3 hours and an unused 5.
        0.9,
        0.5,
        0.95,
        // Greenhouse 3; efforts: dairy 1, mill 2, sewing 1, bakery 2, slaughterhouse 4.
        0.45,
        0.3,
        0.75,
        0.1,
        0.3,
        0.5,
    });
    advanceDay(game);

    // The calendar moved first: a weekday, and the monthly selling day.
    EXPECT_EQ(s.day, 29);
    EXPECT_EQ(s.isWeekend, kFalse);

    // The sale (milk 150, furs 6000, cheese 200, feed -180 and a hectare
    // planted for 5000) lifted the cash past a million before the goal test;
    // then the tax collector took Int(1000170 x 0.1000005) + 1.
    EXPECT_EQ(host.retirements, 1);
    EXPECT_EQ(s.cash, 900152.0f);
    EXPECT_EQ(host.eventText,
              "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :100018");
    EXPECT_EQ(s.monthTurnover, 150 + 6000 - 180 + 200 + 180);

    // The stocks: what the sale left, today's yield, then the workers' day on
    // it, every building working because the storage was not full before the yield.
    const std::vector<std::pair<Product, int>> want{
        {Product::Maito, 2},      // 5 milked, 3 made into cheese
        {Product::Liha, 12},      // 8 into sausages
        {Product::Villa, 19},     // + 2 shorn - 3 sewn
        {Product::Muna, 17},      // + 3 gathered - 6 baked
        {Product::Turkki, 0},     //
        {Product::Rehu, 93},      // filled to 100, 9 eaten, 2 from the feed plant
        {Product::Puu, 10},       // + 3 cut - 3 sawn
        {Product::Lauta, 15},     //
        {Product::Vihannes, 13},  //
        {Product::Juusto, 2},     // today's cheese, after the sale
        {Product::Jauho, 6},      // + 6 milled - 6 bread - 4 pastries
        {Product::Vilja, 23},     // + 7 grown - 4 milled
        {Product::Lanta, 20},     // + 2 - 2 spread on the fields
        {Product::Leipa, 16},     //
        {Product::Vaate, 12},     //
        {Product::Makkara, 32},   // 2 + 5 x 4
        {Product::Leivos, 15},    //
    };
    for (auto [p, n] : want) EXPECT_EQ(s.stock[p], n) << info(p).name;

    // The planted hectare, then the lumberjack's exhausted one.
    EXPECT_EQ(s.forestHectares, 2);
    EXPECT_EQ(s.wastelandHectares, 1);
    EXPECT_EQ(s.forestStandPercent, 100);
    EXPECT_EQ(s.ridingIncome, 180);
    EXPECT_EQ(game.held.lessons, std::vector<std::string>{"29.6 - 3 tuntia. Summa:180"});

    // What the player saw, in order: the old news hidden, the goal, the event,
    // the forest's notice, and last the day shown with its newest notice.
    EXPECT_EQ(host.log, (std::vector<std::string>{
                            "hide notices",
                            "hide event",
                            "retire",
                            "show notices",
                            "notice Verokarhun kosto",
                            "event \\Kuvat\\sattumat\\tuomari.jpg",
                            "show notices",
                            "notice Kaadoit hehtaarin metsästäsi joutomaaksi.",
                            "status",
                            "select last notice",
                        }));
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_TRUE(host.eventVisible);
}

// The goal test sees the cash after the Christmas gift and before the month's
// bills and wages.
TEST_F(DayOrder, MillionGoalComesAfterTheGiftAndBeforeTheMonthEnd) {
    struct Case {
        const char* what;
        int day, month;
        float cash;
    };
    for (Case c : {Case{"Christmas gift of 1500", 23, 12, 998600},
                   {"month end paying a bookkeeper", 30, 6, 1000100}}) {
        setUpNewFarm(s);
        host.retirements = 0;
        s.gameMode = "Miljoona";
        s.day = c.day;
        s.month = c.month;
        s.cash = c.cash;
        s.workerCount[WorkerType::Kirjanpitaja] = 1;
        if (c.day == 23) random.add(0.4);  // the gift: Int(3000 x 0.4) + 300
        random.add({0.5, 0.5});            // no unrest, no event
        if (c.day == 30)
            for (int i = 0; i < 9; ++i) random.add(0.99);  // breeding on an empty farm
        advanceDay(game);
        EXPECT_EQ(host.retirements, 1) << c.what;
        if (c.day == 30) {
            EXPECT_LT(s.cash, 1000000.0f) << c.what;
        }
    }
}

}  // namespace
}  // namespace kontio
