// The land screen and the horse stable played headless by their window and
// control names.
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Every line this helper sends names a control; looks without one are built by hand instead.
Json act(Player& p, const char* what, const std::string& screen, const std::string& control) {
    return p.run(Json{{"do", what}, {"screen", screen}, {"control", control}}.dump());
}

// Returns a reference into the given look, so the result is valid only while that Json lives.
const Json& control(const Json& look, const std::string& name) {
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c;
    // A missing control is recorded as a failure, and a static null is returned so the test can go
    // on.
    ADD_FAILURE() << "no control " << name;
    static const Json none;
    return none;
}

std::vector<std::string> messages(const Json& out) {
    std::vector<std::string> found;
    for (const Json& e : entriesWith(out["shown"], "message")) found.push_back(e["message"]);
    return found;
}

TEST(HeadlessLand, BuysSellsPlantsAndClearsByControlName) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    ASSERT_FALSE(act(player, "click", "Kontio", "Command5").contains("error"));

    Json look = player.run(R"({"do":"look","screen":"Pellot"})");
    EXPECT_EQ(look["window"]["visible"], true);
    EXPECT_EQ(control(look, "Command4")["text"], "Myy joutomaata 1h = 5000");
    EXPECT_EQ(control(look, "Metsitä")["checked"], false);

    // The buy button sets the shown cash sign to "0".
    const Json bought = act(player, "click", "Pellot", "Command2");
    EXPECT_EQ(entriesWith(bought["shown"], "cashSign").at(0)["cashSign"], "0");
    // The new game cannot afford to buy more land and has no wasteland to sell or clear, so each
    // of these buttons only gives a message.
    EXPECT_EQ(messages(act(player, "click", "Pellot", "Command3")),
              std::vector<std::string>{"Sinulla ei ole varaa."});
    EXPECT_EQ(messages(act(player, "click", "Pellot", "Command4")),
              std::vector<std::string>{"Sinulla ei ole Joutomaata"});
    EXPECT_EQ(messages(act(player, "click", "Pellot", "Command6")),
              std::vector<std::string>{"Ei sinulla ole joutomaata"});

    // Wasteland left by the forest: sold, then planted and cleared with the money.
    player.session.game().state.wastelandHectares = 3;
    act(player, "click", "Pellot", "Command4");
    act(player, "click", "Pellot", "Command5");
    EXPECT_EQ(messages(act(player, "click", "Pellot", "Command6")),
              std::vector<std::string>{"Sinulla ei ole varaa.."});
    look = player.run(R"({"do":"look","screen":"Pellot"})");
    EXPECT_EQ(control(look, "peltoz")["text"], "1");
    EXPECT_EQ(control(look, "metsäz")["text"], "1");
    EXPECT_EQ(control(look, "joutoz")["text"], "1");
    EXPECT_EQ(player.state()["state"]["cash"], 0.0);

    const Json ticked =
        player.run(R"({"do":"tick","screen":"Pellot","control":"Metsitä","on":true})");
    EXPECT_EQ(ticked["checked"], true);
    // The tick is kept in the held state under the checkbox's own name.
    EXPECT_EQ(player.state()["held"]["Metsitä"], true);

    act(player, "click", "Pellot", "Command1");
    look = player.run(R"({"do":"look","screen":"Pellot"})");
    EXPECT_EQ(look["window"]["visible"], false);
    // Once the land screen is closed, its buttons are refused.
    EXPECT_TRUE(act(player, "click", "Pellot", "Command2").contains("error"));
}

TEST(HeadlessStable, OpensOnlyWithAHorseInABuiltStableAndSetsThePrice) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // With no horse and no stable, the stable button is refused.
    EXPECT_TRUE(act(player, "click", "Kontio", "Hepotalli").contains("error"));

    GameState& s = player.session.game().state;
    s.animals.horses = 1;
    s.buildings.stable = 1;
    s.ridingIncome = 240;
    player.session.game().held.lessons = {"2.6 - 4 tuntia. Summa:240"};
    // The stable button becomes usable only after the display timer has run, which needs one more
    // action.
    player.run(R"({"do":"look"})");  // the display timer runs between actions
    ASSERT_FALSE(act(player, "click", "Kontio", "Hepotalli").contains("error"));

    Json look = player.run(R"({"do":"look","screen":"Hevostalli"})");
    EXPECT_EQ(look["window"]["visible"], true);
    EXPECT_EQ(control(look, "Hinnasto")["visible"], false);
    EXPECT_EQ(control(look, "Ratsastus")["items"], Json::array({"2.6 - 4 tuntia. Summa:240"}));
    // "tunnitz" shows ridingIncome, 240. The bar's value 2 gives the price 60, and the value 4
    // below gives 100, a step of 20 for each notch.
    EXPECT_EQ(control(look, "tunnitz")["text"], "240");
    EXPECT_EQ(control(look, "Command2")["enabled"], false);
    EXPECT_EQ(control(look, "rulla")["value"], 2);
    EXPECT_EQ(control(look, "summa")["text"], "60");

    // The bar lies in the hidden panel until "Määritä hinnasto" shows it.
    EXPECT_TRUE(player.run(R"({"do":"scroll","screen":"Hevostalli","control":"rulla","value":4})")
                    .contains("error"));
    act(player, "click", "Hevostalli", "Command3");
    const Json moved =
        player.run(R"({"do":"scroll","screen":"Hevostalli","control":"rulla","value":4})");
    EXPECT_EQ(moved["value"], 4);
    look = player.run(R"({"do":"look","screen":"Hevostalli"})");
    EXPECT_EQ(control(look, "summa")["text"], "100");
    EXPECT_EQ(control(look, "kuva1")["picture"], "\\Kuvat\\ihmiset\\Tallimestari.jpg");
    EXPECT_EQ(control(look, "kuva2")["picture"], "\\Kuvat\\Eläimet\\Hevonen.jpg");
    const Json state = player.state();
    // The new price is written to the game state, and the bar's position is kept under
    // "Hevostalli.rulla".
    EXPECT_EQ(state["state"]["ridingLessonPrice"], 100);
    EXPECT_EQ(state["held"]["Hevostalli.rulla"], 4);
    // The bar's top is 4, so 5 is refused. Command2 is disabled, so clicking it is refused too.
    EXPECT_TRUE(player.run(R"({"do":"scroll","screen":"Hevostalli","control":"rulla","value":5})")
                    .contains("error"));
    EXPECT_TRUE(act(player, "click", "Hevostalli", "Command2").contains("error"));

    act(player, "click", "Hevostalli", "Command1");
    look = player.run(R"({"do":"look","screen":"Hevostalli"})");
    EXPECT_EQ(look["window"]["visible"], false);
}

}  // namespace
}  // namespace kontio::headless
