// The Enter and Escape keys played headless: Enter in a box presses the button
// it confirms, Escape the one that closes the open panel or window.
#include <filesystem>

#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Builds one command line with the action and screen, merges in the extra fields, and runs it. A
// key in extra that is also "do" or "screen" replaces that key, because update overwrites existing
// keys.
Json act(Player& p, const std::string& what, const std::string& screen,
         const Json& extra = Json::object()) {
    Json line{{"do", what}, {"screen", screen}};
    line.update(extra);
    return p.run(line.dump());
}

// Enter names the box that has focus. The reply's "pressed" field says which button the session
// pressed for it.
Json enter(Player& p, const std::string& screen, const std::string& control) {
    return act(p, "enter", screen, {{"control", control}});
}

// Escape names no control, so the session itself picks the button that closes the open panel or
// window.
Json escape(Player& p, const std::string& screen) {
    return act(p, "escape", screen);
}

Json click(Player& p, const std::string& screen, const std::string& control) {
    return act(p, "click", screen, {{"control", control}});
}

// Asks for a look at the screen and returns the window's "visible" flag, so the check leaves the
// game unchanged.
bool shown(Player& p, const std::string& screen) {
    return act(p, "look", screen)["window"]["visible"].get<bool>();
}

// Gathers the text of every message entry in the reply's "shown" list, in the order they appear.
std::vector<std::string> messages(const Json& out) {
    std::vector<std::string> texts;
    for (const Json& e : entriesWith(out["shown"], "message")) texts.push_back(e["message"]);
    return texts;
}

TEST(HeadlessKeys, EnterStartsAGameLendsAndSavesAsTheButtonsDo) {
    TempInstallation install(true);
    Player player(install.root());
    act(player, "type", "Alku", {{"control", "Nimesi"}, {"text", "Testi"}});
    // The name box belongs to the start button, so Enter there starts the game just as Command1
    // would.
    const Json started = enter(player, "Alku", "Nimesi");
    EXPECT_EQ(started["pressed"], "Command1") << started;
    // The main window is checked only after a wait step, which comes between pressing start and
    // seeing "Kontio".
    player.run(R"({"do":"wait"})");
    EXPECT_TRUE(shown(player, "Kontio"));
    EXPECT_EQ(player.state()["state"]["playerName"], "Testi");

    click(player, "Kontio", "Command6");
    click(player, "Pankki", "Command2");
    act(player, "type", "Pankki", {{"control", "Summa"}, {"text", "6151"}});
    // 6151 is one more than the bank will lend. The refusal names 6150 and does not lend.
    const Json refused = enter(player, "Pankki", "Summa");
    EXPECT_EQ(messages(refused), std::vector<std::string>{
                                     "Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?"});
    // The amount is not typed again, yet the second Enter lends 6150. After the refusal, the box
    // holds the offered sum.
    const Json lent = enter(player, "Pankki", "Summa");
    EXPECT_EQ(lent["pressed"], "Command8");
    EXPECT_EQ(player.state()["state"]["loanBalance"], 6150.0);
    // Lent: "Valmis" waits for a new panel, and Enter with it.
    EXPECT_TRUE(enter(player, "Pankki", "Summa").contains("error"));
    click(player, "Pankki", "Command1");

    click(player, "Kontio", "Command7");
    click(player, "Tilanne", "Command1");
    act(player, "type", "Tilanne", {{"control", "Kohde"}, {"text", "peli"}});
    // Enter in the file-name box presses the save button Command5, which writes Data/peli.sav and
    // reports it.
    const Json saved = enter(player, "Tilanne", "Kohde");
    EXPECT_EQ(saved["pressed"], "Command5");
    EXPECT_EQ(messages(saved), std::vector<std::string>{"Tilanne talletettu"});
    EXPECT_TRUE(std::filesystem::exists(install.root() / "Data" / "peli.sav"));
}

TEST(HeadlessKeys, EscapeClosesThePanelFirstThenTheScreen) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // The bank's amount panel, the situation screen's save panel, the
    // products screen's board of automatic selling.
    struct Case {
        const char* button;
        const char* screen;
        const char* opensPanel;
        const char* closesPanel;
        const char* closesScreen;
    };
    const Case cases[] = {
        {"Command6", "Pankki", "Command2", "Command7", "Command1"},
        {"Command7", "Tilanne", "Command1", "Command2", "Command3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        click(player, "Kontio", c.button);
        click(player, c.screen, c.opensPanel);
        // The first Escape closes only the inner panel and leaves the screen visible. The order of
        // these checks is what the test is about.
        EXPECT_EQ(escape(player, c.screen)["pressed"], c.closesPanel);
        EXPECT_TRUE(shown(player, c.screen));
        // With no panel left open, the second Escape presses the screen's own close button.
        EXPECT_EQ(escape(player, c.screen)["pressed"], c.closesScreen);
        EXPECT_FALSE(shown(player, c.screen));
        EXPECT_TRUE(shown(player, "Kontio"));
    }
}

// The panel of a chosen animal, building, good or kind of help has no close
// button: Escape hides it as opening the screen does, and the next Escape
// closes the screen.
TEST(HeadlessKeys, EscapeHidesAChosenItemsPanelBeforeItClosesTheScreen) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    struct Case {
        const char* button;
        const char* screen;
        // Each case is a raw command line, because selecting a kind of help needs an index where
        // the others click a picture.
        std::string choose;   // the command that opens the item's panel
        const char* picture;  // the panel's picture, gone with it ("" for none)
    };
    const Case cases[] = {
        {"Command1", "Eläimet", R"({"do":"click","screen":"Eläimet","control":"Image1"})",
         "Elukka"},
        {"Command2", "Rakennukset", R"({"do":"click","screen":"Rakennukset","control":"Picture4"})",
         "Kuva"},
        {"Command3", "Tuotteet", R"({"do":"click","screen":"Tuotteet","control":"Picture1"})",
         "Kuva"},
        {"Command8", "Työvoima",
         R"({"do":"select","screen":"Työvoima","control":"Lista","index":1})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        click(player, "Kontio", c.button);
        player.run(c.choose);
        // This is a reference into the live screen models, so the checks after Escape see what
        // Escape changed. at() throws if the screen is missing.
        ScreenModel& w = player.session.screens().all.at(c.screen);
        ASSERT_TRUE(w.at("akkuna").visible);
        const Json hidden = escape(player, c.screen);
        // The item panel has no button of its own, so the reply reports it under "closed" and not
        // under "pressed".
        EXPECT_EQ(hidden["closed"], "akkuna") << hidden;
        EXPECT_FALSE(w.at("akkuna").visible);
        // An empty picture name means the case has no picture to check, as for the kinds of help.
        if (*c.picture) {
            EXPECT_TRUE(w.at(c.picture).picture.empty());
        }
        EXPECT_TRUE(shown(player, c.screen));
        EXPECT_EQ(escape(player, c.screen)["pressed"], "Command1");
        EXPECT_FALSE(shown(player, c.screen));
    }
    // The same kind of help can be chosen again at once.
    click(player, "Kontio", "Command8");
    player.run(R"({"do":"select","screen":"Työvoima","control":"Lista","index":1})");
    escape(player, "Työvoima");
    // The same index is selected a second time. The panel must show again, so hiding it cannot
    // leave the selection in a state where choosing it again does nothing.
    player.run(R"({"do":"select","screen":"Työvoima","control":"Lista","index":1})");
    EXPECT_TRUE(player.session.screens().all.at("Työvoima").at("akkuna").visible);
}

TEST(HeadlessKeys, EveryScreenOfTheMainWindowClosesWithEscapeAsItsOwnButtonDoes) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    GameState& s = player.session.game().state;
    s.animals.horses = 1;
    s.buildings.stable = 1;
    player.run(R"({"do":"look"})");  // the display timer shows "Hevostalli"
    // Each entry is a button on "Kontio", the screen it opens, and the button Escape should press
    // there. "Tilanne" closes with Command3 and "Käyrät" with Command2, not Command1.
    const std::tuple<const char*, const char*, const char*> screens[] = {
        {"Command1", "Eläimet", "Command1"},  {"Command2", "Rakennukset", "Command1"},
        {"Command3", "Tuotteet", "Command1"}, {"Command5", "Pellot", "Command1"},
        {"Command6", "Pankki", "Command1"},   {"Command7", "Tilanne", "Command3"},
        {"Command8", "Työvoima", "Command1"}, {"Hepotalli", "Hevostalli", "Command1"},
        {"Stat", "Käyrät", "Command2"},
    };
    for (const auto& [button, screen, close] : screens) {
        SCOPED_TRACE(screen);
        ASSERT_FALSE(click(player, "Kontio", button).contains("error"));
        ASSERT_TRUE(shown(player, screen));
        const Json out = escape(player, screen);
        EXPECT_EQ(out["pressed"], close) << out;
        EXPECT_FALSE(shown(player, screen));
        EXPECT_TRUE(shown(player, "Kontio"));
    }
    // The stable's price list closes with the button that opened it.
    click(player, "Kontio", "Hepotalli");
    click(player, "Hevostalli", "Command3");
    // While the price list is open, Escape presses Command3, the same button that showed it. The
    // stable screen itself stays open.
    EXPECT_EQ(escape(player, "Hevostalli")["pressed"], "Command3");
    EXPECT_TRUE(shown(player, "Hevostalli"));
}

TEST(HeadlessKeys, EscapeClosesTheMonthlyReportAndTheEventWindow) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // Days are pressed until a monthly report appears. The cap of 40 presses stops the loop if no
    // report ever comes.
    for (int i = 0; i < 40 && !shown(player, "Raportti"); ++i) click(player, "Kontio", "Command4");
    ASSERT_TRUE(shown(player, "Raportti"));
    // While the report shows, the day button is refused.
    EXPECT_TRUE(click(player, "Kontio", "Command4").contains("error"));  // waits for the report
    EXPECT_EQ(escape(player, "Raportti")["pressed"], "Command1");
    EXPECT_FALSE(shown(player, "Raportti"));
    EXPECT_FALSE(click(player, "Kontio", "Command4").contains("error"));

    // The event window is opened straight through the host, with no game turn needed to bring it
    // up.
    player.session.game().host.showEvent("\\Kuvat\\sattumat\\joulu.jpg", "Hyvää joulua");
    ASSERT_TRUE(shown(player, "ikkuna"));
    EXPECT_EQ(escape(player, "ikkuna")["pressed"], "Command1");
    EXPECT_FALSE(shown(player, "ikkuna"));
}

TEST(HeadlessKeys, KeysThatPressNothingAreErrorsAndChangeNothing) {
    TempInstallation install(true);
    Player player(install.root());
    // Before a game: Escape on the start screen, Enter in the career list.
    for (const char* line : {R"({"do":"escape","screen":"Alku"})",
                             R"({"do":"enter","screen":"Alku","control":"lista"})",
                             R"({"do":"enter","screen":"Alku"})"}) {
        const Json out = player.run(line);
        EXPECT_TRUE(out.contains("error")) << line;
    }
    EXPECT_TRUE(shown(player, "Alku"));
    player.run(newGame("Testi"));
    // The whole state is saved here, so it can be compared after the refused keys below and show
    // that an error changes nothing.
    const Json before = player.state();
    for (const char* line :
         {R"({"do":"escape","screen":"Kontio"})", R"({"do":"escape","screen":"Pankki"})",
          R"({"do":"enter","screen":"Pankki","control":"Summa"})",
          R"({"do":"enter","screen":"Kontio","control":"Command4"})",
          R"({"do":"escape","screen":"Kontio","control":"Command4"})",
          R"({"do":"enter","screen":"Eiole","control":"Summa"})"}) {
        const Json out = player.run(line);
        EXPECT_TRUE(out.contains("error")) << line;
    }
    EXPECT_EQ(player.state(), before);
    EXPECT_TRUE(shown(player, "Kontio"));
}

}  // namespace
}  // namespace kontio::headless
