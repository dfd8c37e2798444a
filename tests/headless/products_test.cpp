// The products screen played headless by its window and control names.
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Builds a command aimed at the Tuotteet window and copies each key of more over it. The default
// more is a null Json, not an object, so it adds nothing. Unlike Player::act, the control key is
// set even when it is empty.
Json act(Player& p, const std::string& what, const std::string& control, Json more = {}) {
    Json line{{"do", what}, {"screen", "Tuotteet"}, {"control", control}};
    if (more.is_object())
        for (auto& [k, v] : more.items()) line[k] = v;
    return p.run(line.dump());
}

// Reads the whole Tuotteet window back, controls included, for control() to search.
Json lookAt(Player& p) {
    return p.run(R"({"do":"look","screen":"Tuotteet"})");
}

// Returns a reference into look, so callers index the result within the same full expression that
// holds the look alive.
const Json& control(const Json& look, const std::string& name) {
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c;
    // One shared null value, so the failure path can still hand back a reference.
    static const Json none;
    ADD_FAILURE() << "no control " << name;
    return none;
}

// After the new game, stock, drift and cash are set directly on the state, so the window's figures
// follow from known numbers.
TEST(HeadlessProducts, SellsGoodsBuysFeedAndShowsEveryControl) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // A reference into the live game: later checks read what the commands did to it.
    GameState& s = player.session.game().state;
    s.stock[Product::Maito] = 10;
    s.priceDrift[Product::Maito] = 2;
    s.priceDrift[Product::Rehu] = 1;
    s.cash = 0;

    // In this test, clicking Command3 on the main window Kontio is what makes Tuotteet visible.
    const Json opened = player.run(R"({"do":"click","screen":"Kontio","control":"Command3"})");
    ASSERT_FALSE(opened.contains("error")) << opened;
    Json look = lookAt(player);
    EXPECT_EQ(look["window"]["visible"], true);
    EXPECT_EQ(control(look, "aihe")["text"], "Tuotteet : ");
    EXPECT_EQ(control(look, "Picture2")["picture"], "\\Kuvat\\Tuotteet\\Maito.jpg");
    EXPECT_EQ(control(look, "maitoz")["text"], "10");
    // Both panels start hidden. Choosing a good reveals akkuna; Command5 reveals taulu, the
    // automatic selling panel checked by the next test.
    EXPECT_EQ(control(look, "akkuna")["visible"], false);
    EXPECT_EQ(control(look, "taulu")["visible"], false);
    EXPECT_EQ(control(look, "Command5")["text"], "Autom. Myynti");
    // Matches the Tuotteet.rulla value of 1 that a new game holds.
    EXPECT_EQ(control(look, "rulla")["value"], 1);
    EXPECT_EQ(control(look, "MyyntiAika")["text"], "joka viikko");
    EXPECT_EQ(control(look, "MyyLeipä")["panel"], "taulu");

    // "Myy" lies in the hidden panel until a good is chosen.
    EXPECT_TRUE(act(player, "click", "Command2").contains("error"));
    EXPECT_EQ(s.stock[Product::Maito], 10);

    act(player, "hover", "Picture7");
    EXPECT_EQ(control(lookAt(player), "aihe")["text"], "Tuotteet : Turkikset");

    // Choosing milk repaints the cash sign, which reads 0 from the zeroed cash.
    const Json chosen = act(player, "click", "Picture2");
    EXPECT_EQ(chosen["shown"][0]["cashSign"], "0");
    look = lookAt(player);
    EXPECT_EQ(control(look, "akkuna")["visible"], true);
    EXPECT_EQ(control(look, "Tuote")["text"], "Maito");
    EXPECT_EQ(control(look, "Hinta")["text"], "5");
    EXPECT_EQ(control(look, "kurssi")["text"], "2");
    EXPECT_EQ(control(look, "vAika")["text"], "0");
    EXPECT_EQ(control(look, "kpl")["text"], "10");
    // The expected 70 equals the 10 units at 5 plus the drift of 2 set above.
    EXPECT_EQ(control(look, "Yhthinta")["text"], "70");
    EXPECT_EQ(control(look, "Kuva")["picture"], "\\Kuvat\\Tuotteet\\Maito.jpg");

    // Milk is no feed.
    const Json refused = act(player, "click", "Command3");
    EXPECT_EQ(refused["shown"][0]["message"], "Et voi ostaa kuin rehua");

    // Selling empties the milk stock. The cash sign shows the 70 it brought, and the month's
    // turnover grows by the same 70.
    const Json sold = act(player, "click", "Command2");
    EXPECT_EQ(sold["shown"][0]["cashSign"], "70");
    EXPECT_EQ(s.stock[Product::Maito], 0);
    EXPECT_EQ(s.monthTurnover, 70);
    look = lookAt(player);
    EXPECT_EQ(control(look, "Yhthinta")["text"], "0");
    EXPECT_EQ(control(look, "kpl")["text"], "10");

    // 70 does not pay the silo's free 30 at 3: all of it goes on 23 units.
    act(player, "click", "Picture6");
    EXPECT_EQ(control(lookAt(player), "kpl")["text"], "30");
    act(player, "click", "Command3");
    // The 20 units of feed a new game starts with, plus the 23 bought.
    EXPECT_EQ(s.stock[Product::Rehu], 43);
    EXPECT_EQ(s.cash, 0.0f);
    // Once the cash is gone, a second purchase is refused with a message, not an error.
    const Json broke = act(player, "click", "Command3");
    EXPECT_EQ(broke["shown"][0]["message"], "Ei ole varaa.");
}

// Runs the panel first with no bookkeeper and then with one written straight into workerCount.
TEST(HeadlessProducts, AutomaticSellingPanelNeedsABookkeeperAndHoldsTheChoices) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    player.run(R"({"do":"click","screen":"Kontio","control":"Command3"})");

    const Json refused = act(player, "click", "Command5");
    EXPECT_EQ(refused["shown"][0]["message"], "Tarvitset kirjanpitäjän hoitaakseen myyntiä.");
    // Ticking a box inside the refused panel is an error and leaves the held choice false.
    EXPECT_TRUE(act(player, "tick", "MyyMaito", {{"on", true}}).contains("error"));
    EXPECT_FALSE(player.session.game().held.autoTrade[Product::Maito]);

    player.session.game().state.workerCount[WorkerType::Kirjanpitaja] = 1;
    act(player, "click", "Command5");
    EXPECT_EQ(control(lookAt(player), "taulu")["visible"], true);
    EXPECT_EQ(act(player, "tick", "MyyMaito", {{"on", true}})["checked"], true);
    // Scrolling rulla from 1 to 0 switches the period text from weekly to monthly. The test
    // expects 2 to be refused.
    EXPECT_EQ(act(player, "scroll", "rulla", {{"value", 0}})["value"], 0);
    EXPECT_EQ(control(lookAt(player), "MyyntiAika")["text"], "joka kuukausi");
    EXPECT_TRUE(act(player, "scroll", "rulla", {{"value", 2}}).contains("error"));
    // The state command's held section keeps the tick and the scroll under the keys MyyMaito and
    // Tuotteet.rulla.
    const Json held = player.state()["held"];
    EXPECT_EQ(held["MyyMaito"], true);
    EXPECT_EQ(held["Tuotteet.rulla"], 0);
    // Command4 hides only the panel. Command1 then hides the whole window.
    act(player, "click", "Command4");
    EXPECT_EQ(control(lookAt(player), "taulu")["visible"], false);
    act(player, "click", "Command1");
    EXPECT_EQ(lookAt(player)["window"]["visible"], false);
}

}  // namespace
}  // namespace kontio::headless
