// A walk through the windows in English, meeting the captions that only a
// pointer, a click or a rare turn of the game brings up: every good and
// building under the mouse, the workforce burnt out, the tanner's charge, a
// riding lesson, each chart's title, a save that fails and the top ten of the
// million career.
#include <filesystem>
#include <regex>

#include "assets/workforce.h"
#include "state/translation.h"
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

class EnglishWalk : public ::testing::Test {
  protected:
    EnglishWalk() { setLanguage("en"); }
    ~EnglishWalk() override { setLanguage("fi"); }

    Json act(const std::string& what, const std::string& screen, const std::string& control,
             const Json& extra = Json::object()) {
        const Json out = player.act(what, screen, control, extra);
        EXPECT_FALSE(out.contains("error"))
            << what << " " << screen << " " << control << " -> " << out;
        return out;
    }
    Json click(const std::string& screen, const std::string& control) {
        return act("click", screen, control);
    }
    std::string captionOf(const std::string& screen) {
        return player.run(Json{{"do", "look"}, {"screen", screen}}.dump())["window"].value(
            "caption", "");
    }

    TempInstallation install{true};
    Player player{install.root()};
};

TEST_F(EnglishWalk, EveryCaptionThatAPointerOrARareTurnBringsUpReadsInEnglish) {
    ASSERT_FALSE(player.run(newGame("Testi", "Miljoona")).contains("error"));

    // One of each kind of help, and overtime for everyone who can be asked:
    // too few rest, and the workforce burns out. A machine is a name only.
    click("Kontio", "Command8");
    for (const HelpKind& k : kHelpKinds) {
        SCOPED_TRACE(std::string(k.name));
        act("select", "Työvoima", "Lista", {{"item", std::string(k.name)}});
        click("Työvoima", "Command3");
        if (k.overtimeSettable) click("Työvoima", "Command7");
    }
    EXPECT_EQ(player.textOf("Työvoima", "Stres"), "Burnout!");
    click("Työvoima", "Command4");
    act("select", "Työvoima", "Lista", {{"item", "Tractor"}});
    EXPECT_EQ(player.textOf("Työvoima", "info"), "This machine cannot be bought for your farm.");
    click("Työvoima", "Command1");

    // The tanner skins a slaughtered fox, for a charge.
    click("Kontio", "Command1");
    act("hover", "Eläimet", "Image5");
    EXPECT_EQ(player.textOf("Eläimet", "aihe"), "Animals: Fox");
    act("hover", "Eläimet", "");
    EXPECT_EQ(player.textOf("Eläimet", "aihe"), "Animals:");
    click("Eläimet", "Image5");
    click("Eläimet", "Command4");
    click("Eläimet", "Command2");
    EXPECT_EQ(player.textOf("Eläimet", "info"), "The tanner charged you 500 for skinning");
    click("Eläimet", "Command1");

    // Each good under the mouse names itself in the heading, and a click
    // titles the trade panel with it.
    click("Kontio", "Command3");
    struct Good {
        const char *picture, *heading, *panel;
    };
    for (const Good& g : {Good{"Picture2", "Goods: Milk", "Milk"},
                          {"Picture3", "Goods: Meat", "Meat"},
                          {"Picture4", "Goods: Wool", "Wool"},
                          {"Picture1", "Goods: Eggs", "Eggs"},
                          {"Picture7", "Goods: Furs", "Furs"},
                          {"Picture6", "Goods: Feed", "Feed"},
                          {"Picture8", "Goods: Timber", "Timber"},
                          {"Picture14", "Goods: Boards", "Boards"},
                          {"Picture9", "Goods: Vegetables", "Vegetables"},
                          {"Picture10", "Goods: Cheese", "Cheese"},
                          {"Picture15", "Goods: Flour", "Flour"},
                          {"Picture13", "Goods: Grain", "Grain"},
                          {"Picture16", "Goods: Manure", "Manure"},
                          {"Picture17", "Goods: Bread", "Bread"},
                          {"Picture12", "Goods: Clothes", "Clothes"},
                          {"Picture11", "Goods: Sausages", "Sausages"},
                          {"Picture18", "Goods: Pastries", "Pastries"}}) {
        SCOPED_TRACE(g.picture);
        act("hover", "Tuotteet", g.picture);
        EXPECT_EQ(player.textOf("Tuotteet", "aihe"), g.heading);
        click("Tuotteet", g.picture);
        EXPECT_EQ(player.textOf("Tuotteet", "Tuote"), g.panel);
    }
    act("hover", "Tuotteet", "");
    EXPECT_EQ(player.textOf("Tuotteet", "aihe"), "Goods: ");
    // With a bookkeeper the goods sell by themselves, weekly or monthly.
    click("Tuotteet", "Command5");
    act("scroll", "Tuotteet", "rulla", {{"value", 0}});
    EXPECT_EQ(player.textOf("Tuotteet", "MyyntiAika"), "every month");
    click("Tuotteet", "Command1");

    // Each building under the mouse names itself in the heading.
    click("Kontio", "Command2");
    struct Building {
        const char *picture, *heading;
    };
    for (const Building& b : {Building{"Picture1", "Building: Barn"},
                              {"Picture2", "Building: Silo"},
                              {"Picture4", "Building: Sawmill"},
                              {"Picture5", "Building: Greenhouse"},
                              {"Picture6", "Building: Dairy"},
                              {"Picture7", "Building: Mill"},
                              {"Picture8", "Building: Bakery"},
                              {"Picture9", "Building: Storage"},
                              {"Picture10", "Building: Sewing shop"},
                              {"Picture11", "Building: Slaughterhouse"},
                              {"Picture12", "Building: Feed plant"},
                              {"Picture13", "Building: Horse stable"}}) {
        act("hover", "Rakennukset", b.picture);
        EXPECT_EQ(player.textOf("Rakennukset", "aihe"), b.heading);
    }
    act("hover", "Rakennukset", "");
    EXPECT_EQ(player.textOf("Rakennukset", "aihe"), "Buildings: ");
    click("Rakennukset", "Command1");

    // A horse in a stable with its stable master gives lessons on a weekday.
    GameState& s = player.session.game().state;
    s.animals.horses = 1;
    s.buildings.stable = 1;
    for (int day = 0; day < 3 && player.session.game().held.lessons.empty(); ++day)
        player.run(R"({"do":"day"})");
    click("Kontio", "Hepotalli");
    const Json lessons = player.control("Hevostalli", "Ratsastus")["items"];
    ASSERT_FALSE(lessons.empty());
    EXPECT_TRUE(std::regex_match(lessons[0].get<std::string>(),
                                 std::regex(R"(\d+\.6 - \d+ hours\. Total: \d+)")))
        << lessons[0];
    click("Hevostalli", "Command1");

    // Each chart's title.
    click("Kontio", "Stat");
    struct Chart {
        const char *button, *title;
    };
    for (const Chart& c : {Chart{"Command4", "Gross turnover"},
                           {"Command5", "Net turnover"},
                           {"Command1", "Total wages"}}) {
        click("Käyrät", c.button);
        EXPECT_EQ(player.textOf("Käyrät", "Otsikko"), c.title);
    }
    click("Käyrät", "Command2");

    // A save whose file cannot be written (a folder stands in its place)
    // leaves the earlier one as it was, and says so.
    std::filesystem::create_directories(install.root() / "Data" / "peli.sav");
    click("Kontio", "Command7");
    click("Tilanne", "Command1");
    act("type", "Tilanne", "Kohde", {{"text", "peli"}});
    player.run(R"({"do":"answers","with":["yes"]})");
    const Json saved = click("Tilanne", "Command5");
    std::vector<std::string> told;
    for (const Json& e : entriesWith(saved["shown"], "message")) told.push_back(e["message"]);
    EXPECT_EQ(told, std::vector<std::string>{
                        "The game could not be saved. The game saved before is unchanged."});
    click("Tilanne", "Command2");

    // Retiring without the million: the top ten of the million career.
    player.run(R"({"do":"answers","with":["yes"]})");
    click("Tilanne", "Command4");
    const Json table = click("Tilanne", "Command7");
    EXPECT_EQ(captionOf("Topten"), "Top ten: the fastest to a million");
    told.clear();
    for (const Json& e : entriesWith(table["shown"], "message")) told.push_back(e["message"]);
    // (after word that the new installation's table was started afresh)
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(),
              "You did not gather the million, so you take no place among the fastest "
              "millionaires.");
    EXPECT_EQ(click("Topten", "Command1")["ended"], true);

    const std::set<std::string> missed = untranslatedTexts();
    EXPECT_TRUE(missed.empty()) << [&] {
        std::string all;
        for (const std::string& m : missed) all += "\n  " + m;
        return "texts without an English entry:" + all;
    }();
}

}  // namespace
}  // namespace kontio::headless
