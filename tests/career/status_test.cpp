// The farm's worth and the score that the situation screen prints.
#include <gtest/gtest.h>

#include <functional>

#include "career/situation_model.h"
#include "career/status.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

class Score : public testing::GameTest {};

// Every expected score is the change from a new farm, which scores 0; zeroing its cash gives
// -10000. The cases fix the unit prices: 13000 for one cow and one field hectare together, 8000
// per forest or wasteland hectare (5 × 8000 = 40000), 10000 per production building (nine make
// 90000), nothing for barn, silo or storage capacity, and a loan or deposit at its face value.
TEST_F(Score, CountsMoneyLandBuildingsHelpAndAnimalsAtTheirPrices) {
    struct Case {
        const char* farm;
        std::function<void(GameState&)> change;
        float score;
    };
    const std::vector<Case> cases{
        {"a new farm", [](GameState&) {}, 0},
        {"a cow and a hectare of field",
         [](GameState& s) {
             s.animals.cows = 1;
             s.fieldHectares = 1;
         },
         13000},
        {"forest and wasteland are land too",
         [](GameState& s) {
             s.forestHectares = 2;
             s.wastelandHectares = 3;
         },
         40000},
        {"a greenhouse", [](GameState& s) { s.buildings.greenhouse = 1; }, 10000},
        {"every production building",
         [](GameState& s) {
             Buildings& b = s.buildings;
             b.sawmill = b.greenhouse = b.dairy = b.mill = b.sewingShop = 1;
             b.bakery = b.slaughterhouse = b.feedPlant = b.stable = 1;
         },
         90000},
        {"a bigger barn, silo and storage",
         [](GameState& s) {
             s.barnCapacity = 50;
             s.siloCapacity = 500;
             s.storageCapacity = 1500;
         },
         0},
        {"a loan", [](GameState& s) { s.loanBalance = 2500.5f; }, -2500.5f},
        {"a deposit", [](GameState& s) { s.depositBalance = 4000; }, 4000},
        {"a hen, a sheep, a pig, a fox and a horse",
         [](GameState& s) {
             s.animals.hens = 1;
             s.animals.sheep = 1;
             s.animals.pigs = 1;
             s.animals.foxes = 1;
             s.animals.horses = 1;
         },
         500 + 3 * 3000 + 7000},
        {"no cash at all", [](GameState& s) { s.cash = 0; }, -10000},
    };
    for (const Case& c : cases) {
        setUpNewFarm(s);
        // A value other than 0 before each case shows that computeScore overwrites the score
        // rather than adding to it.
        s.score = 123;
        c.change(s);
        computeScore(s, farmWorth(s));
        EXPECT_FLOAT_EQ(s.score, c.score) << c.farm;
    }
}

// Two of each worker type giving 2000 sets help at 1000 a head, the same for every type.
TEST_F(Score, EveryKindOfHelpAddsAThousand) {
    for (std::size_t k = 0; k < kWorkerTypeCount; ++k) {
        setUpNewFarm(s);
        s.workerCount[WorkerType(k)] = 2;
        computeScore(s, farmWorth(s));
        EXPECT_FLOAT_EQ(s.score, 2000) << info(WorkerType(k)).name;
    }
}

TEST_F(Score, RunningTotalIsRoundedToThirtyTwoBitsAfterEveryStep) {
    // Near 2^30 a float keeps multiples of 128 above and of 64 below. Rounded
    // at each step, 2^30 + 1000 becomes 2^30 + 1024 and then, less 10000,
    // 2^30 - 8960; rounded once at the end it would be 2^30 - 9024.
    s.cash = 1073741824.0f;
    s.workerCount[WorkerType::Metsuri] = 1;
    computeScore(s, farmWorth(s));
    // 1073732864 is 2^30 - 8960: the single Metsuri adds 1000, and the 10000 taken off is the same
    // amount that brings a new farm to 0.
    EXPECT_EQ(s.score, 1073732864.0f);
}

// Each value fits on its own, but each pair sums past the signed range of its width: 40000
// hectares is past 32767, and 4000000000 animals or workers is past 2147483647. farmWorth itself
// must throw, before any score is computed.
TEST_F(Score, CountThatDoesNotFitItsWidthIsTheOverflowFault) {
    struct Case {
        const char* farm;
        std::function<void(GameState&)> change;
    };
    const std::vector<Case> cases{
        {"land past 16 bits",
         [](GameState& s) {
             s.fieldHectares = 20000;
             s.forestHectares = 20000;
         }},
        {"animals past 32 bits",
         [](GameState& s) {
             s.animals.hens = 2000000000;
             s.animals.cows = 2000000000;
         }},
        {"help past 32 bits",
         [](GameState& s) {
             s.workerCount[WorkerType::Metsuri] = 2000000000;
             s.workerCount[WorkerType::Leipuri] = 2000000000;
         }},
    };
    for (const Case& c : cases) {
        setUpNewFarm(s);
        c.change(s);
        try {
            farmWorth(s);
            // Reached only when farmWorth returns, so a case that raises nothing fails under its
            // own name.
            ADD_FAILURE() << c.farm << ": no fault";
        } catch (const Fault& f) {
            EXPECT_EQ(f.number(), faults::Overflow) << c.farm;
        }
    }
}

// The net cash is a float rounded after each step: a deposit too small to
// change a large cash is lost before the loan is taken off.
TEST_F(Score, NetCashIsRoundedToAFloatAfterEachStep) {
    struct Case {
        float cash, deposit, loan;
        std::string net;
    };
    // Floats step by 2 from 2^24 = 16777216. Adding 1 rounds back to 2^24, so taking 1 off gives
    // 16777215. Adding 2 gives 16777218, and taking 1 off that lands halfway and rounds to even,
    // 16777216. The last case needs no rounding: 2510.5 + 1000 - 0.5 = 3510.
    for (const Case& c : {Case{16777216, 1, 1, "16777215"},
                          {16777216, 1, 0, "16777216"},
                          {16777216, 2, 1, "16777216"},
                          {2510.5f, 1000, 0.5f, "3510"}}) {
        s.cash = c.cash;
        s.depositBalance = c.deposit;
        s.loanBalance = c.loan;
        const FarmWorth w = farmWorth(s);
        EXPECT_EQ(floatText(w.netCash), c.net) << c.cash << " " << c.deposit << " " << c.loan;
        // Index 2 of the summary is the net cash line; the score passed as 0 plays no part in it.
        EXPECT_EQ(statusSummary(w, 0)[2], "      Nettokäteinen : " + c.net);
    }
}

// The score traced: net cash 3510.5, 3 field hectares at 8000 make 24000, 2 cows 10000, 5 hens at
// 500 make 2500, the dairy 10000 and one worker 1000, a total of 51010.5; less 10000 that is
// 41010.5. The animal count adds cows and hens, 7.
TEST_F(Score, SummaryPrintsTheFarmAndTheScore) {
    s.cash = 2510.5f;
    s.depositBalance = 1000;
    s.fieldHectares = 3;
    s.animals.cows = 2;
    s.animals.hens = 5;
    s.buildings.dairy = 1;
    s.workerCount[WorkerType::Meijerityontekija] = 1;
    const FarmWorth w = farmWorth(s);
    computeScore(s, w);
    EXPECT_EQ(statusSummary(w, s.score), (std::vector<std::string>{
                                             "      Tämänhetkinen tilanteesi",
                                             "",
                                             "      Nettokäteinen : 3510.5",
                                             "      Maaomistukset : 3",
                                             "      Eläimet : 7",
                                             "      Rakennuksia : 1",
                                             "      Työntekijöitä : 1",
                                             "",
                                             "      Tämänhetkiset pisteesi : 41010.5",
                                             "",
                                         }));
}

TEST_F(Score, OpeningTheSituationPrintsTheSummaryOnceAndDrawsThePanelBackground) {
    SituationModel tilanne(game);
    s.animals.cows = 1;
    random.add({0.0, 0.5});  // the title strip at the first load, then the panel
    tilanne.open();
    EXPECT_TRUE(tilanne.visible);
    // The second draw, 0.5, gives the third background; the 0.0 drawn before the second opening
    // gives the first.
    EXPECT_EQ(tilanne.akkuna.picture, "\\Kuvat\\Valotausta3.jpg");
    // One cow at 5000 is the whole score above a new farm.
    EXPECT_FLOAT_EQ(s.score, 5000);
    // Ten lines, laid out as in the summary test, with the score at index 8.
    ASSERT_EQ(tilanne.Lines.items.size(), 10u);
    EXPECT_EQ(tilanne.Lines.items[8], "      Tämänhetkiset pisteesi : 5000");

    // The second opening clears the first summary and prints the new one.
    s.animals.cows = 2;
    // One draw is enough this time, as the title strip is drawn only at the first load.
    random.add(0.0);
    tilanne.open();
    EXPECT_EQ(tilanne.akkuna.picture, "\\Kuvat\\Valotausta1.jpg");
    ASSERT_EQ(tilanne.Lines.items.size(), 10u);
    EXPECT_EQ(tilanne.Lines.items[8], "      Tämänhetkiset pisteesi : 10000");
}

}  // namespace
}  // namespace kontio
