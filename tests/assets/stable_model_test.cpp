// The horse stable played as a player plays it: the price bar and its price,
// the price panel with its two pictures, the lessons and the month's income.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/stable_model.h"
#include "sim/production.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class StableScreenModel : public testing::GameTest {
  protected:
    StableScreenModel() {
        s.animals.horses = 2;
        s.buildings.stable = 1;
        game.held.lessonPricePosition = 2;
        random.add(0.0);  // the price panel's background at the opening
        talli.open();
    }
    StableModel talli{game};
};

TEST_F(StableScreenModel, OpensWithThePanelHiddenOnAFreshBackground) {
    EXPECT_TRUE(talli.visible);
    EXPECT_FALSE(talli.Hinnasto.visible);
    EXPECT_EQ(talli.Hinnasto.picture, "\\Kuvat\\Valotausta1.jpg");
    EXPECT_EQ(talli.rulla.value, 2);
    EXPECT_EQ(talli.summa.text, "60");  // the start position's price, before any move

    talli.click("Command3");
    talli.click("Command1");
    EXPECT_FALSE(talli.visible);
    random.add(0.99);
    talli.open();
    EXPECT_FALSE(talli.Hinnasto.visible);
    EXPECT_EQ(talli.Hinnasto.picture, "\\Kuvat\\Valotausta5.jpg");
}

TEST_F(StableScreenModel, EachBarPositionSetsItsPrice) {
    talli.click("Command3");
    for (int p : {0, 1, 2, 3, 4}) {
        talli.scroll("rulla", p);
        const int price = 20 * (p + 1);
        EXPECT_EQ(s.ridingLessonPrice, price) << p;
        EXPECT_EQ(game.held.lessonPricePosition, p);
        EXPECT_EQ(talli.summa.text, std::to_string(price));
    }
    EXPECT_THROW(talli.scroll("rulla", 5), ScreenError);
    EXPECT_EQ(s.ridingLessonPrice, 100);
}

// Cheaper lessons sell more hours: at position 0 a summer day's range is eight.
TEST_F(StableScreenModel, TheCheapestPriceSellsTheMostHours) {
    s.workerCount[WorkerType::Tallimestari] = 1;
    s.day = 5;
    s.month = 7;
    talli.click("Command3");
    talli.scroll("rulla", 0);
    random.add({0.999, 0.999});
    runProduction(game, 0);
    talli.refreshLabels();
    EXPECT_EQ(talli.Ratsastus.items, std::vector<std::string>{"5.7 - 14 tuntia. Summa:280"});
    EXPECT_EQ(talli.tunnitz.text, "280");
}

TEST_F(StableScreenModel, ThePriceButtonTogglesThePanelAndItsPicturesComeOnce) {
    EXPECT_THROW(talli.scroll("rulla", 1), ScreenError);  // in the hidden panel
    EXPECT_TRUE(talli.kuva1.picture.empty());
    EXPECT_TRUE(talli.kuva2.picture.empty());
    talli.click("Command3");
    EXPECT_TRUE(talli.Hinnasto.visible);
    EXPECT_EQ(talli.kuva1.picture, "\\Kuvat\\ihmiset\\Tallimestari.jpg");
    EXPECT_EQ(talli.kuva2.picture, "\\Kuvat\\Eläimet\\Hevonen.jpg");
    talli.click("Command3");
    EXPECT_FALSE(talli.Hinnasto.visible);
    talli.kuva1.picture = "kept";
    talli.click("Command3");
    EXPECT_EQ(talli.kuva1.picture, "kept");
}

TEST_F(StableScreenModel, TheRaceButtonIsAlwaysDisabled) {
    EXPECT_EQ(talli.Command2.text, "Osallistu raveihin");
    EXPECT_FALSE(talli.Command2.enabled);
    EXPECT_THROW(talli.click("Command2"), ScreenError);
}

TEST_F(StableScreenModel, TheIncomeShowsOnlyWhileTheStableStands) {
    s.ridingIncome = 540;
    talli.refreshLabels();
    EXPECT_EQ(talli.tunnitz.text, "540");
    s.buildings.stable = 0;
    s.ridingIncome = 0;
    talli.refreshLabels();
    EXPECT_EQ(talli.tunnitz.text, "540");
}

// A position set by a new or opened game moves the bar, and the moved bar sets
// the price from it, whatever price came with it.
TEST_F(StableScreenModel, APositionSetElsewhereMovesTheBarAndItsPrice) {
    game.held.lessonPricePosition = 4;
    s.ridingLessonPrice = 60;
    talli.refreshLabels();
    EXPECT_EQ(talli.rulla.value, 4);
    EXPECT_EQ(s.ridingLessonPrice, 100);
    EXPECT_EQ(talli.summa.text, "100");
}

TEST_F(StableScreenModel, TheListFollowsTheMonthsLessonsAndEmptiesWithThem) {
    game.held.lessons = {"1.6 - 2 tuntia. Summa:120", "2.6 - 0 tuntia. Summa:0"};
    talli.refreshLabels();
    EXPECT_EQ(talli.Ratsastus.items, game.held.lessons);
    talli.selectIndex("Ratsastus", 1);
    game.held.lessons.clear();
    talli.refreshLabels();
    EXPECT_TRUE(talli.Ratsastus.items.empty());
    EXPECT_EQ(talli.Ratsastus.selected, -1);
}

}  // namespace
}  // namespace kontio
