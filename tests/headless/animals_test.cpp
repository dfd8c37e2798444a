// The animals screen played headless by its window and control names: buying,
// selling and slaughtering, and what the player is shown on the way.
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

class HeadlessAnimals : public ::testing::Test {
  protected:
    // Each test starts from a fresh game named Testi, so cash and herd counts begin from the same
    // values in every test.
    HeadlessAnimals() { player.run(newGame("Testi")); }

    // Every action is addressed to the Eläimet screen, and the reply is the full JSON answer, with
    // any error or "shown" entries.
    Json act(const std::string& what, const std::string& control) {
        return player.run(Json{{"do", what}, {"screen", "Eläimet"}, {"control", control}}.dump());
    }
    // Chooses a kind by its picture, then takes one of the panel's actions.
    Json onKind(const std::string& image, const std::string& action) {
        // Only the action's reply is returned; the reply to the picture click, with its cash sign,
        // is dropped.
        act("click", image);
        return act("click", action);
    }
    Json look() { return player.run(R"({"do":"look","screen":"Eläimet"})")["window"]; }
    // On a miss the failure is recorded but the test goes on with a null Json, so later
    // comparisons against it simply fail.
    Json control(const std::string& name) {
        const Json window = look();
        for (const Json& c : window["controls"])
            if (c["name"] == name) return c;
        ADD_FAILURE() << "no control " << name;
        return Json();
    }
    Json animals() { return player.state()["state"]["animals"]; }
    double cash() { return player.state()["state"]["cash"].get<double>(); }
    std::vector<std::string> messages(const Json& out) {
        std::vector<std::string> found;
        for (const Json& e : entriesWith(out["shown"], "message")) found.push_back(e["message"]);
        return found;
    }

    // install is declared before player, so it is constructed first and its root exists when
    // player is built from it.
    TempInstallation install{true};
    Player player{install.root()};
};

TEST_F(HeadlessAnimals, OpensFromTheMainWindowWithEveryPictureAndThePanelHidden) {
    // Command1 on the main window Kontio opens the animals screen.
    const Json opened = player.run(R"({"do":"click","screen":"Kontio","control":"Command1"})");
    ASSERT_FALSE(opened.contains("error")) << opened;
    const Json window = look();
    EXPECT_EQ(window["visible"], true);
    EXPECT_EQ(window["background"], "\\Kuvat\\Heinäpelto.jpg");
    EXPECT_EQ(control("akkuna")["visible"], false);
    EXPECT_EQ(control("Image1")["picture"], "\\Kuvat\\Eläimet\\Lehmä.jpg");
    EXPECT_EQ(control("Image6")["picture"], "\\Kuvat\\Eläimet\\Hevonen.jpg");
    EXPECT_EQ(control("lehmäz")["text"], "0");
    // Otsikko belongs to the akkuna panel, so its text is checked only after a kind is chosen
    // below.
    EXPECT_EQ(control("Otsikko")["panel"], "akkuna");

    // The actions lie in the hidden panel until a kind is chosen.
    for (const char* action : {"Command4", "Command3", "Command2"})
        EXPECT_TRUE(act("click", action).contains("error")) << action;

    // Hovering only changes the aihe caption; the click after it opens the panel and reports the
    // cash.
    act("hover", "Image4");
    EXPECT_EQ(control("aihe")["text"], "Eläimet : Kana");
    const Json chosen = act("click", "Image4");
    EXPECT_EQ(entriesWith(chosen["shown"], "cashSign").at(0)["cashSign"], "10000");
    EXPECT_EQ(control("akkuna")["visible"], true);
    EXPECT_EQ(control("Otsikko")["text"], "Kana");
    EXPECT_EQ(control("ostohinta")["text"], "500");
    EXPECT_EQ(control("Elukka")["picture"], "\\Kuvat\\Eläimet\\Kana.jpg");

    act("click", "Command1");
    EXPECT_EQ(look()["visible"], false);
}

TEST_F(HeadlessAnimals, BuysSellsAndSlaughtersOneAtATime) {
    player.run(R"({"do":"click","screen":"Kontio","control":"Command1"})");
    onKind("Image4", "Command4");
    // With the hen panel open, Command4 buys one hen: two hens at 500 take the 10000 shown before
    // to 9000.
    const Json bought = act("click", "Command4");
    EXPECT_EQ(entriesWith(bought["shown"], "cashSign").at(0)["cashSign"], "9000");
    EXPECT_EQ(control("kanaz")["text"], "2");

    // A horse costs 7000 here, so 9000 falls to 2000. Command2 slaughters and refuses horses, and
    // Command3 sells, bringing 6000 back to reach 8000.
    onKind("Image6", "Command4");
    EXPECT_EQ(cash(), 2000);
    const Json refused = act("click", "Command2");
    EXPECT_EQ(messages(refused),
              std::vector<std::string>{"Hevosia ei oteta vastaan teurastamolla."});
    EXPECT_EQ(animals()["horses"], 1);
    act("click", "Command3");
    EXPECT_EQ(cash(), 8000);
    EXPECT_EQ(control("hevonenz")["text"], "0");

    // A hen is slaughtered without any message, leaving one hen and 10 Liha in stock.
    const Json slaughtered = onKind("Image4", "Command2");
    EXPECT_TRUE(messages(slaughtered).empty());
    EXPECT_EQ(animals()["hens"], 1);
    EXPECT_EQ(player.state()["state"]["stock"]["Liha"], 10);
    EXPECT_EQ(control("kanaz")["text"], "1");

    // Four more hens fill the barn for five; the money is told of before the room.
    for (int i = 0; i < 4; ++i) act("click", "Command4");
    EXPECT_EQ(animals()["hens"], 5);
    EXPECT_EQ(messages(act("click", "Command4")),
              std::vector<std::string>{"Sinulla ei ole tilaa navetassasi."});
    // The barn is full and 6000 is short of the horse's 7000, yet only the money message appears,
    // and neither cash nor horses change.
    EXPECT_EQ(messages(onKind("Image6", "Command4")), std::vector<std::string>{"Ei ole varaa."});
    EXPECT_EQ(cash(), 6000);
    EXPECT_EQ(animals()["horses"], 0);
}

TEST_F(HeadlessAnimals, ADayWithoutFeedWritesTheCountsIntoTheOpenScreen) {
    player.run(R"({"do":"click","screen":"Kontio","control":"Command1"})");
    // The live game state is changed directly, past the screen, so the count shown on the open
    // screen is stale until a day passes.
    GameState& s = player.session.game().state;
    s.animals.pigs = 3;  // not shown yet
    s.stock[Product::Rehu] = 0;
    player.run(R"({"do":"day"})");
    // With no feed, at least two of the three pigs remain, and the open screen's sikaz must then
    // show the new count.
    EXPECT_GE(s.animals.pigs, 2);
    EXPECT_EQ(control("sikaz")["text"], std::to_string(s.animals.pigs));
}

}  // namespace
}  // namespace kontio::headless
