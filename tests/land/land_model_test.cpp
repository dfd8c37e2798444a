// The land screen played as a player plays it: its buttons, its counts and
// the automatic planting box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "land/land_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class LandScreenModel : public testing::GameTest {
  protected:
    LandScreenModel() {
        random.add(0.5);  // the title strip of the first opening
        pellot.open();
    }
    LandModel pellot{game};
};

TEST_F(LandScreenModel, OpensWithItsTitleStripDrawnOnce) {
    EXPECT_EQ(pellot.ots.picture, "\\kuvat\\otsikko2.jpg");
    pellot.click("Command1");
    EXPECT_FALSE(pellot.visible);
    pellot.open();  // no second draw
    EXPECT_TRUE(pellot.visible);
    EXPECT_EQ(pellot.ots.picture, "\\kuvat\\otsikko2.jpg");
}

TEST_F(LandScreenModel, ShowsTheCaptionsOfTheLandButtons) {
    struct Case {
        const char* control;
        const char* caption;
    };
    for (Case c : {Case{"Label1", " Maa alueet :"},
                   {"Command2", "Osta peltoa 1h = 10.000"},
                   {"Command3", "Osta metsää 1h = 10.000"},
                   {"Label2", "Puuta/Hakkuu          %"},
                   {"Command4", "Myy joutomaata 1h = 5000"},
                   {"Command5", "Istuta metsää 5000"},
                   {"Metsitä", "Istuta automaattisesti"},
                   {"Command6", "Raivaa peltoa 5000"},
                   {"Command1", "Takaisin"}}) {
        EXPECT_EQ(pellot.at(c.control).text, c.caption) << c.control;
    }
}

// Each button deals through the land rules and the counts show the result.
TEST_F(LandScreenModel, ButtonsDealAndTheCountsFollow) {
    s.cash = 40000;
    s.wastelandHectares = 3;
    s.forestStandPercent = 82;
    pellot.click("Command2");  // field 1, cash 30000
    pellot.click("Command3");  // forest 1, cash 20000
    pellot.click("Command4");  // wasteland 2, cash 25000
    pellot.click("Command5");  // wasteland 1, forest 2, cash 20000
    pellot.click("Command6");  // wasteland 0, field 2, cash 15000
    EXPECT_EQ(s.cash, 15000);
    EXPECT_EQ(pellot.peltoz.text, "2");
    EXPECT_EQ(pellot.metsaz.text, "2");
    EXPECT_EQ(pellot.joutoz.text, "0");
    EXPECT_EQ(pellot.puutaz.text, "82");
    EXPECT_EQ(host.cashSignRefreshes, 5);
    EXPECT_TRUE(host.messages.empty());

    pellot.click("Command4");
    pellot.click("Command5");
    pellot.click("Command6");
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Sinulla ei ole Joutomaata", "Ei sinulla ole joutomaata",
                                        "Ei sinulla ole joutomaata"}));
    EXPECT_EQ(s.cash, 15000);
}

TEST_F(LandScreenModel, TheDisplayTimerWritesTheFourCounts) {
    s.fieldHectares = 7;
    s.forestHectares = 12;
    s.wastelandHectares = 1;
    s.forestStandPercent = 3;
    pellot.refreshLabels();
    EXPECT_EQ(pellot.peltoz.text, "7");
    EXPECT_EQ(pellot.metsaz.text, "12");
    EXPECT_EQ(pellot.joutoz.text, "1");
    EXPECT_EQ(pellot.puutaz.text, "3");
}

// The box is the game's automatic planting switch, which the selling run reads.
TEST_F(LandScreenModel, ThePlantingBoxIsTheGamesSwitch) {
    EXPECT_FALSE(pellot.Metsita.checked);
    pellot.tick("Metsitä", true);
    EXPECT_TRUE(game.held.plantForest);
    pellot.tick("Metsitä", false);
    EXPECT_FALSE(game.held.plantForest);
    game.held.plantForest = true;
    pellot.refreshLabels();
    EXPECT_TRUE(pellot.Metsita.checked);
}

}  // namespace
}  // namespace kontio
