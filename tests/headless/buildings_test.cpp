// The buildings screen played headless by its window and control names: every
// building built once, the capacities extended, and the refusals.
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Builds the click command by hand and sends it through Player::run.
Json click(Player& p, const std::string& screen, const std::string& control) {
    return p.run(Json{{"do", "click"}, {"screen", screen}, {"control", control}}.dump());
}

// Returns the control's text when it has one, otherwise the whole control Json. A missing control
// is recorded as a failure and yields null.
Json text(Player& p, const std::string& control) {
    const Json look = p.run(R"({"do":"look","screen":"Rakennukset"})");
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == control) return c.contains("text") ? c["text"] : c;
    ADD_FAILURE() << "no control " << control;
    return Json();
}

TEST(HeadlessBuildings, BuildsEveryBuildingOnceAndExtendsTheCapacities) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // Cash is set directly on the live state so that every building can be afforded; the prices
    // below add up to 88000.
    player.session.game().state.cash = 100000;  // a farm that has done well

    // Command2 on the main window opens the Rakennukset screen.
    ASSERT_FALSE(click(player, "Kontio", "Command2").contains("error"));
    // The panel is hidden until a building is chosen: "Rakenna" cannot be reached.
    EXPECT_TRUE(click(player, "Rakennukset", "Command2").contains("error"));

    struct Step {
        std::string picture, name;
        int price;
    };
    // Each entry pairs a picture control with the name shown in Kohde and the aihe caption, and
    // with the price shown in Hinta.
    const std::vector<Step> steps{
        {"Picture1", "Navetta", 2000},         {"Picture2", "Siilo", 1000},
        {"Picture4", "Saha", 10000},           {"Picture5", "Kasvihuone", 5000},
        {"Picture6", "Meijeri", 8000},         {"Picture7", "Mylly", 5000},
        {"Picture8", "Leipomo", 11000},        {"Picture9", "Varasto", 1000},
        {"Picture10", "Ompelimo", 13000},      {"Picture11", "Teurastamo", 12000},
        {"Picture12", "Rehuntuotanto", 10000}, {"Picture13", "Hevostalli", 10000},
    };
    // Mirrors the game's cash. Each choice must show the cash before building, and each build the
    // cash less the price, ending at 100000 - 88000 = 12000.
    int cash = 100000;
    for (const Step& s : steps) {
        const Json hover = player.run(
            Json{{"do", "hover"}, {"screen", "Rakennukset"}, {"control", s.picture}}.dump());
        ASSERT_FALSE(hover.contains("error")) << hover;
        EXPECT_EQ(text(player, "aihe"), "Rakennus : " + s.name);
        const Json chosen = click(player, "Rakennukset", s.picture);
        EXPECT_EQ(chosen["shown"][0]["cashSign"], std::to_string(cash)) << s.name;
        EXPECT_EQ(text(player, "Kohde"), s.name);
        EXPECT_EQ(text(player, "Hinta"), std::to_string(s.price));
        cash -= s.price;
        const Json built = click(player, "Rakennukset", "Command2");
        EXPECT_EQ(built["shown"][0]["cashSign"], std::to_string(cash)) << s.name;
        EXPECT_EQ(text(player, "info"), "Rakennus rakennettu...");
    }
    const Json state = player.state()["state"];
    EXPECT_EQ(state["cash"], cash);
    // One each of Navetta, Siilo and Varasto leave the capacities at 6, 100 and 200, and the
    // screen's counters show the same numbers.
    EXPECT_EQ(state["barnCapacity"], 6);
    EXPECT_EQ(state["siloCapacity"], 100);
    EXPECT_EQ(state["storageCapacity"], 200);
    // Every entry under buildings must count exactly one.
    for (const auto& [field, count] : state["buildings"].items()) EXPECT_EQ(count, 1) << field;
    EXPECT_EQ(text(player, "navettaz"), "6");
    EXPECT_EQ(text(player, "siiloz"), "100");
    EXPECT_EQ(text(player, "varastoz"), "200");

    // A standing building is offered at 0 with its owned text, and never built again.
    click(player, "Rakennukset", "Picture12");
    EXPECT_EQ(text(player, "info"), "Sinulla on jo rehuntuotantolaitos");
    EXPECT_EQ(text(player, "Hinta"), "0");
    const Json again = click(player, "Rakennukset", "Command2");
    EXPECT_EQ(again["shown"][0]["message"], "Sinulla on jo rehuntuotantolaitos");
    EXPECT_EQ(player.state()["state"], state);

    // The farm goes on with its new buildings.
    EXPECT_FALSE(player.run(R"({"do":"day","times":3})").contains("error"));
    // Command1 closes the buildings screen.
    click(player, "Rakennukset", "Command1");
    EXPECT_EQ(player.run(R"({"do":"look","screen":"Rakennukset"})")["window"]["visible"], false);
}

}  // namespace
}  // namespace kontio::headless
