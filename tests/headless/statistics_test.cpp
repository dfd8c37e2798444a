// The statistics screen played headless by its window and control names.
#include <sstream>

#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

Json click(Player& p, const std::string& screen, const std::string& control) {
    return p.run(Json{{"do", "click"}, {"screen", screen}, {"control", control}}.dump());
}

Json look(Player& p, const std::string& screen) {
    return p.run(Json{{"do", "look"}, {"screen", screen}}.dump())["window"];
}

const Json& control(const Json& window, const std::string& name) {
    for (const Json& c : window["controls"])
        if (c["name"] == name) return c;
    static const Json none;
    ADD_FAILURE() << "no control " << name;
    return none;
}

TEST(HeadlessStatistics, OpensInTheMainWindowsPlaceAndDrawsEachChart) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    player.run(R"({"do":"day","times":61})");

    // Closed, its buttons cannot be pressed.
    EXPECT_TRUE(click(player, "Käyrät", "Command6").contains("error"));

    const Json opened = click(player, "Kontio", "Stat");
    ASSERT_FALSE(opened.contains("error")) << opened;
    Json window = look(player, "Käyrät");
    EXPECT_EQ(window["visible"], true);
    EXPECT_EQ(look(player, "Kontio")["visible"], false);
    EXPECT_EQ(control(window, "aika1")["text"], "1.6.1980");
    EXPECT_EQ(control(window, "aika2")["text"], "1980");
    EXPECT_EQ(control(window, "aika3")["text"], "2.8.1980");
    // The hidden lists hold the history: the starting cash and two month ends.
    const Json& cash = control(window, "Rahatila");
    EXPECT_EQ(cash["visible"], false);
    ASSERT_EQ(cash["items"].size(), 3u);
    EXPECT_EQ(cash["items"][0], "10000");
    EXPECT_FALSE(control(window, "Taulu").contains("lines"));

    struct Case {
        const char *button, *title, *list;
    };
    for (Case c : {Case{"Command4", "Brutto liikevaihto", "LV"},
                   {"Command5", "Netto liikevaihto", "Netto"},
                   {"Command6", "Rahatilanteesi", "Rahatila"},
                   {"Command1", "Kokonais palkat", "YHTPalkat"},
                   {"Command3", "Kaikki eläimet", "Eläimiä"},
                   {"Command7", "Rakennusten yhteis neliöt", "Rakennuksia"}}) {
        const Json out = click(player, "Käyrät", c.button);
        ASSERT_FALSE(out.contains("error")) << out;
        window = look(player, "Käyrät");
        EXPECT_EQ(control(window, "Otsikko")["text"], c.title);
        EXPECT_TRUE(control(window, "Maximi")["text"].get<std::string>().ends_with(";-"));
        // Two lines of the trace for each month of the list.
        const std::size_t months = control(window, c.list)["items"].size();
        EXPECT_EQ(control(window, "Taulu").value("lines", Json::array()).size(), 2 * months)
            << c.button;
    }

    // The cash chart: the trace starts level at the left edge, a third of the
    // chart wide, and its last line ends at the right edge.
    click(player, "Käyrät", "Command6");
    window = look(player, "Käyrät");
    EXPECT_EQ(control(window, "Minimi")["text"], "0;-");
    const Json& lines = control(window, "Taulu")["lines"];
    ASSERT_EQ(lines.size(), 6u);
    double x1, y1, x2, y2;
    std::istringstream(lines[0].get<std::string>()) >> x1 >> y1 >> x2 >> y2;
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, y2);
    EXPECT_NEAR(x2, 640.0 / 3, 1e-9);
    std::istringstream(lines[5].get<std::string>()) >> x1 >> y1 >> x2 >> y2;
    EXPECT_NEAR(x2, 640, 1e-9);

    click(player, "Käyrät", "Command2");
    EXPECT_EQ(look(player, "Käyrät")["visible"], false);
    EXPECT_EQ(look(player, "Kontio")["visible"], true);
}

}  // namespace
}  // namespace kontio::headless
