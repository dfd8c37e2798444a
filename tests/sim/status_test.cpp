// What the main window shows of the farm: the gauges, the turnover line, the
// stable's button; and the main window's own rules, quitting and the panels'
// random backgrounds.
#include <gtest/gtest.h>

#include "sim/navigation.h"
#include "sim/status.h"
#include "state/window_pictures.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class Status : public testing::GameTest {};

// Each good is set to 30 in turn. The gauges are percentages: 30 in a storage of 150 gives 20, and
// 30 in a silo of 50 gives 60. The zero rows are goods that fill neither gauge: Turkki, Jauho and
// Vilja.
TEST_F(Status, StorageGaugeCountsAllGoodsButFursFeedFlourAndGrain) {
    struct Case {
        Product good;
        double storage, silo;
    };
    // 30 units of one good in a storage of 150 and a silo of 50.
    for (Case c : {Case{Product::Maito, 20, 0},
                   {Product::Liha, 20, 0},
                   {Product::Villa, 20, 0},
                   {Product::Muna, 20, 0},
                   {Product::Turkki, 0, 0},
                   {Product::Rehu, 0, 60},
                   {Product::Puu, 20, 0},
                   {Product::Lauta, 20, 0},
                   {Product::Vihannes, 20, 0},
                   {Product::Juusto, 20, 0},
                   {Product::Jauho, 0, 0},
                   {Product::Vilja, 0, 0},
                   {Product::Lanta, 20, 0},
                   {Product::Leipa, 20, 0},
                   {Product::Vaate, 20, 0},
                   {Product::Makkara, 20, 0},
                   {Product::Leivos, 20, 0}}) {
        // The stock is cleared on every pass, so each case measures one good alone.
        s.stock = {};
        s.stock[c.good] = 30;
        const StatusView v = statusView(s);
        EXPECT_DOUBLE_EQ(v.storageFill, c.storage) << info(c.good).name;
        EXPECT_DOUBLE_EQ(v.siloFill, c.silo) << info(c.good).name;
    }
}

// The barn gauge is also a percentage with no cap at 100: one of each animal type, six in a barn
// with room for five, gives 6 / 5 × 100.
TEST_F(Status, BarnGaugeCountsEverySixAnimals) {
    for (std::size_t a = 0; a < kAnimalTypeCount; ++a) s.animals[AnimalType(a)] = 1;
    EXPECT_DOUBLE_EQ(statusView(s).barnFill, 120.0);  // six in a barn for five
}

TEST_F(Status, LabelsShowTheDateTheSeasonAndTheCash) {
    s.cash = 2510.5f;
    s.day = 24;
    s.month = 12;
    s.year = 1983;
    s.seasonName = "Talvi";
    const StatusView v = statusView(s);
    EXPECT_EQ(v.cash, "2510.5");
    EXPECT_EQ(v.day, "24");
    EXPECT_EQ(v.month, "12");
    EXPECT_EQ(v.year, "1983");
    EXPECT_EQ(v.season, "Talvi");
}

// Zero and negative bookkeeper counts both hide the line. When the line shows, a negative turnover
// keeps its minus sign.
TEST_F(Status, TurnoverShowsOnlyWithABookkeeper) {
    s.monthTurnover = -75;
    for (int bookkeepers : {-1, 0, 1, 3}) {
        s.workerCount[WorkerType::Kirjanpitaja] = bookkeepers;
        const StatusView v = statusView(s);
        EXPECT_EQ(v.showTurnover, bookkeepers > 0) << bookkeepers;
        if (v.showTurnover) {
            EXPECT_EQ(v.turnover, "-75");
        }
    }
}

// Both counts must be positive: a built stable without a horse hides the button, and so does a
// negative horse count.
TEST_F(Status, StableButtonShowsWithAHorseInABuiltStable) {
    struct Case {
        int horses, stables;
        bool shown;
    };
    for (Case c : {Case{0, 0, false},
                   {1, 0, false},
                   {0, 1, false},
                   {1, 1, true},
                   {-1, 1, false},
                   {4, 2, true}}) {
        s.animals.horses = c.horses;
        s.buildings.stable = c.stables;
        EXPECT_EQ(statusView(s).showStable, c.shown) << c.horses << " " << c.stables;
    }
}

// The bar is anchored at the frame's bottom: height is fill percent of the frame and top is frame
// minus height. With a frame of 100, fill 40 gives height 40 and top 60, and fill 150 gives top
// −50. A negative fill clamps to height 0 with top at the bottom.
TEST(GaugeBar, RisesFromTheBottomAndAnOverfullBarReachesAboveTheFrame) {
    struct Case {
        double fill;
        int top, height;
    };
    for (Case c : {Case{0, 100, 0}, {40, 60, 40}, {100, 0, 100}, {150, -50, 150}, {-30, 100, 0}}) {
        const GaugeBar b = gaugeBar(c.fill, 100);
        EXPECT_EQ(b.top, c.top) << c.fill;
        EXPECT_EQ(b.height, c.height) << c.fill;
    }
}

// The fill here is about 1.9e10 percent, so a height taken straight from it would not fit in an
// int. The checks demand only a bar taller than the frame whose bottom still sits at 300.
TEST(GaugeBar, AHugeFillStillShowsFullWithoutOverflowing) {
    // A storage of 150 holding 13 goods at their 32-bit limit.
    const double fill = 13.0 * 2147483647.0 / 150.0 * 100.0;
    const GaugeBar b = gaugeBar(fill, 300);
    EXPECT_GT(b.height, 300);
    EXPECT_LT(b.top, 0);
    EXPECT_EQ(b.top + b.height, 300);
}

class Quit : public testing::GameTest {};

// The answer No makes quitGame ask exactly one question and return without starting the ending
// program or ending the game.
TEST_F(Quit, NoLeavesTheGameRunning) {
    host.answers = {false};
    quitGame(game);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].title, "Lopeta peli");
    // A stray Enter must not end the game.
    EXPECT_EQ(host.questions[0].preselected, Preselected::No);
    EXPECT_EQ(host.questions[0].text,
              "Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?");
    EXPECT_FALSE(host.endingStarted);
    EXPECT_FALSE(host.ended);
}

// A Yes leaves quitGame through the thrown testing::ProgramEnded. The host has recorded that the
// ending program started and that the game ended.
TEST_F(Quit, YesStartsTheEndingProgramAndEndsTheGame) {
    host.answers = {true};
    EXPECT_THROW(quitGame(game), testing::ProgramEnded);
    EXPECT_TRUE(host.endingStarted);
    EXPECT_TRUE(host.ended);
}

// The draw picks one of five pictures by fifths of [0, 1), and a boundary goes to the higher
// picture. For example 0.2 gives picture 2, 0.5 falls in the third fifth and gives picture 3, and
// 0.9999 gives picture 5.
TEST_F(Status, RandomBackgroundIsOneOfTheFiveLightPictures) {
    struct Case {
        double draw;
        const char* picture;
    };
    for (Case c : {Case{0.0, "\\Kuvat\\Valotausta1.jpg"},
                   {0.1999, "\\Kuvat\\Valotausta1.jpg"},
                   {0.2, "\\Kuvat\\Valotausta2.jpg"},
                   {0.5, "\\Kuvat\\Valotausta3.jpg"},
                   {0.7999, "\\Kuvat\\Valotausta4.jpg"},
                   {0.9999, "\\Kuvat\\Valotausta5.jpg"}}) {
        // Each draw is queued just before its call, so every randomBackground call uses exactly
        // one draw.
        random.add(c.draw);
        EXPECT_EQ(randomBackground(game), c.picture) << c.draw;
    }
}

}  // namespace
}  // namespace kontio
