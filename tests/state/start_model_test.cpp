// The start screen played as the player plays it: the name box, the careers,
// the two loaders behind the progress bar, and the windows that load, and
// draw their title strips, as the loaders first reach them.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game_screens.h"
#include "state/saved_game.h"
#include "state/start_model.h"
#include "state/translation.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

class Alku : public testing::TempDir {
  protected:
    void SetUp() override {
        TempDir::SetUp();
        std::filesystem::create_directories(dir / "Data");
        game.install = Installation(dir);
    }
    // The program starts: every window exists and the start screen shows.
    StartModel& start() {
        screens = std::make_unique<GameScreens>(game);
        screens->start.open();
        return screens->start;
    }
    std::vector<std::string> bar;  // the bar's width and the text at each redraw

    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host};
    std::unique_ptr<GameScreens> screens;
};

// Ten market offsets, each 0.
const std::initializer_list<double> kFlatMarket{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};

TEST_F(Alku, ContinueIsOfferedOnlyWhenThePointerNamesAGame) {
    struct Case {
        const char* pointer;  // null: no pointer file
        std::string viime;
    };
    for (const Case& c :
         {Case{nullptr, ""}, {"", ""}, {"\r\npeli.sav\r\n", ""}, {"peli.sav\r\n", "peli.sav"}}) {
        SCOPED_TRACE(c.pointer ? c.pointer : "(none)");
        std::filesystem::remove(dir / "Data" / "Savetus.dat");
        if (c.pointer) std::ofstream(dir / "Data" / "Savetus.dat", std::ios::binary) << c.pointer;
        StartModel& alku = start();
        EXPECT_TRUE(alku.visible);
        EXPECT_EQ(alku.Viime.text, c.viime);
        EXPECT_EQ(alku.Command2.enabled, !c.viime.empty());
        if (c.viime.empty()) {
            EXPECT_THROW(alku.click("Command2"), ScreenError);
        }
    }
}

TEST_F(Alku, OffersTheNameAndTheThreeCareersWithTheLoadingPanelHidden) {
    StartModel& alku = start();
    EXPECT_EQ(alku.ikkuna.picture, "\\Kuvat\\OhraPelto2.jpg");
    EXPECT_EQ(alku.Nimesi.text, "Piippolan Vaari");
    EXPECT_EQ(alku.lista.items,
              (std::vector<std::string>{"Vapaa ura, ei rajoituksia", "Kerää miljoonasta käteistä",
                                        "10 vuoden omaisuuden keruu"}));
    EXPECT_EQ(alku.lista.selected, 0);
    EXPECT_EQ(alku.chosenMode(), "Vapaa");
    alku.select("lista", "10 vuoden omaisuuden keruu");
    EXPECT_EQ(alku.chosenMode(), "10 vuotta");
    EXPECT_FALSE(alku.Lataus.visible);
    EXPECT_EQ(alku.palkki.value, 50);
    EXPECT_EQ(alku.Texti.text, "Ladataan uutta tilannetta");
    EXPECT_TRUE(alku.drawing());
    EXPECT_FALSE(alku.loaderArmed());
    // The draw timer draws one number a tick and drops it.
    random.add({0.1, 0.2});
    alku.drawTick();
    alku.drawTick();
}

// The language button names the other language in that language; a press
// speaks it from then on and tells the program, which remembers it. The
// player's own name and the chosen career are left as they were.
TEST_F(Alku, TheLanguageButtonSwitchesBetweenFinnishAndEnglish) {
    StartModel& s = start();
    std::vector<std::string> chosen;
    s.onLanguageChosen = [&](const std::string& language) { chosen.push_back(language); };
    s.type("Nimesi", "Kana");
    s.select("lista", std::string(kGameModes[2].listLine));
    EXPECT_EQ(s.Kieli.text, "In English");
    s.click("Kieli");
    EXPECT_EQ(currentLanguage(), "en");
    EXPECT_EQ(s.Kieli.text, "Suomeksi");
    EXPECT_EQ(translate(s.Command1.text), "Start a new game");
    s.click("Kieli");
    EXPECT_EQ(currentLanguage(), "fi");
    EXPECT_EQ(s.Kieli.text, "In English");
    EXPECT_EQ(chosen, (std::vector<std::string>{"en", "fi"}));
    EXPECT_EQ(s.Nimesi.text, "Kana");
    EXPECT_EQ(s.lista.selected, 2);
}

TEST_F(Alku, TheNameBoxTakesWhatTheFilesCanStoreUpToTwentyCharacters) {
    StartModel& alku = start();
    struct Case {
        const char* typed;
        const char* kept;  // null: refused, the box keeps what it had
    };
    for (const Case& c : {Case{"Äijä Öhman", "Äijä Öhman"},
                          {"Жук", nullptr},
                          {"a\x7f", nullptr},
                          {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
                          {"", ""}}) {
        SCOPED_TRACE(c.typed);
        alku.type("Nimesi", "x");
        if (c.kept) {
            alku.type("Nimesi", c.typed);
            EXPECT_EQ(alku.Nimesi.text, c.kept);
        } else {
            EXPECT_THROW(alku.type("Nimesi", c.typed), ScreenError);
            EXPECT_EQ(alku.Nimesi.text, "x");
        }
    }
}

// "Aloita uusi tilanne" shows the loading panel over the cottage and arms the
// loader; the loader runs whole on the timer's tick, with 21 steps of 190.
TEST_F(Alku, TheNewGameLoaderRunsOnTheTimersTickBehindTheBar) {
    StartModel& alku = start();
    alku.onProgress = [&] {
        bar.push_back(std::to_string(alku.palkki.value) + " " + alku.Texti.text);
    };
    alku.type("Nimesi", "Kultapata");
    alku.select("lista", "Kerää miljoonasta käteistä");
    alku.click("Command1");
    EXPECT_EQ(alku.background, "\\Kuvat\\mökki.jpg");
    EXPECT_FALSE(alku.ikkuna.visible);
    EXPECT_TRUE(alku.Lataus.visible);
    EXPECT_TRUE(alku.loaderArmed());
    EXPECT_EQ(game.state.cash, 0.0f);  // nothing has happened yet

    random.add(0.0);  // the charts' title strip
    random.add(kFlatMarket);
    random.add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});  // seven more title strips
    alku.loaderTick();
    EXPECT_FALSE(alku.loaderArmed());
    EXPECT_TRUE(alku.finished());
    EXPECT_FALSE(alku.visible);
    EXPECT_FALSE(alku.Lataus.visible);
    EXPECT_EQ(alku.palkki.value, 50);
    EXPECT_FALSE(alku.drawing());
    alku.drawTick();  // stopped: no draw
    EXPECT_TRUE(screens->main.visible);
    EXPECT_EQ(game.state.playerName, "Kultapata");
    EXPECT_EQ(game.state.gameMode, "Miljoona");
    EXPECT_EQ(game.state.cash, 1000000.0f);

    EXPECT_EQ(alku.progressSteps(), 21);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.front(), "240 Ladataan uutta tilannetta");
    EXPECT_EQ(bar[bar.size() - 2], "4040 Ladataan taustakuvat");
    EXPECT_EQ(bar.back(), "4040 Avataan uusi tilanne");
    // A new game starts once per run: the start screen is gone.
    EXPECT_THROW(alku.click("Command1"), ScreenError);
}

// Every window that the loader first reaches loads then, drawing its title
// strip where it has one: the charts (their cash list) before the market;
// then the main window, the first of the pictures, which loads the windows
// not loaded yet in the order it turns them black.
TEST_F(Alku, WindowsLoadAndDrawTheirTitleStripsAsTheNewGameLoaderReachesThem) {
    StartModel& alku = start();
    for (ScreenModel* w : screens->all.all())
        if (w != &alku) {
            EXPECT_FALSE(w->loaded()) << w->name();
        }
    random.add(0.0);   // Käyrät: otsikko1
    random.add(0.99);  // Maito's offset: 2
    random.add({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    random.add({0.4, 0.9, 0.0, 0.4, 0.9, 0.0, 0.4});
    alku.click("Command1");
    alku.loaderTick();
    EXPECT_EQ(game.state.priceDrift[Product::Maito], 2);
    struct Strip {
        const char* window;
        const char* control;
        const char* picture;
    };
    for (const Strip& s : {Strip{"Käyrät", "ots", "\\kuvat\\otsikko1.jpg"},
                           {"Eläimet", "ots(0)", "\\kuvat\\otsikko2.jpg"},
                           {"Pankki", "ots", "\\kuvat\\otsikko3.jpg"},
                           {"Pellot", "ots", "\\kuvat\\otsikko1.jpg"},
                           {"Työvoima", "ots", "\\kuvat\\otsikko2.jpg"},
                           {"Rakennukset", "ots(0)", "\\kuvat\\otsikko3.jpg"},
                           {"Tilanne", "ots", "\\kuvat\\otsikko1.jpg"},
                           {"Tuotteet", "ots(0)", "\\kuvat\\otsikko2.jpg"}}) {
        ScreenModel& w = screens->all.at(s.window);
        EXPECT_TRUE(w.loaded()) << s.window;
        EXPECT_EQ(w.at(s.control).picture, s.picture) << s.window;
    }
    for (const char* window : {"Kontio", "Raportti", "Hevostalli", "Topten"})
        EXPECT_TRUE(screens->all.at(window).loaded()) << window;
    // Opening a loaded window draws no strip again: only the panel's background.
    random.add(0.0);
    screens->main.click("Command2");
    EXPECT_EQ(screens->buildings.at("ots(0)").picture, "\\kuvat\\otsikko3.jpg");
}

// "Jatka tilannetta" runs the continue loader in the click, 18 steps of 175;
// the situation screen loads first (the name box), then the stable, the
// charts and the goods as the game is read, then the pictures' windows.
TEST_F(Alku, TheContinueLoaderRunsInTheClickAndLoadsTheWindowsItReaches) {
    {
        testing::FakeHost savingHost;
        testing::ScriptedRandom none;
        Game saving{none, savingHost, Installation(dir)};
        testing::setUpBusyFarm(saving);
        ASSERT_EQ(saveGame(saving, "peli.sav"), SaveResult::Written);
    }
    StartModel& alku = start();
    ASSERT_EQ(alku.Viime.text, "peli.sav");
    alku.onProgress = [&] { bar.push_back(std::to_string(alku.palkki.value)); };
    random.add({0.0, 0.4, 0.9, 0.0, 0.4, 0.9, 0.0, 0.4});
    alku.click("Command2");
    EXPECT_EQ(alku.progressSteps(), 18);
    EXPECT_EQ(bar[bar.size() - 1], "3200");
    EXPECT_TRUE(alku.finished());
    EXPECT_FALSE(alku.visible);
    EXPECT_TRUE(alku.drawing());  // the draw timer goes on for the rest of the run
    EXPECT_TRUE(screens->main.visible);
    EXPECT_EQ(screens->situation.Kohde.text, "peli.sav");
    struct Strip {
        const char* window;
        const char* control;
        const char* picture;
    };
    for (const Strip& s : {Strip{"Tilanne", "ots", "\\kuvat\\otsikko1.jpg"},
                           {"Käyrät", "ots", "\\kuvat\\otsikko2.jpg"},
                           {"Tuotteet", "ots(0)", "\\kuvat\\otsikko3.jpg"},
                           {"Eläimet", "ots(0)", "\\kuvat\\otsikko1.jpg"},
                           {"Rakennukset", "ots(0)", "\\kuvat\\otsikko2.jpg"},
                           {"Pellot", "ots", "\\kuvat\\otsikko3.jpg"},
                           {"Pankki", "ots", "\\kuvat\\otsikko1.jpg"},
                           {"Työvoima", "ots", "\\kuvat\\otsikko2.jpg"}})
        EXPECT_EQ(screens->all.at(s.window).at(s.control).picture, s.picture) << s.window;
}

// A game that cannot be read at all leaves the start screen as it was.
TEST_F(Alku, AnUnreadableGameLeavesTheStartScreenForANewGame) {
    std::ofstream(dir / "Data" / "Savetus.dat", std::ios::binary) << "poissa.sav\r\n";
    StartModel& alku = start();
    // The message stands over the start screen as it was, no loading panel.
    host.whileMessageShows = [&] {
        EXPECT_TRUE(alku.ikkuna.visible);
        EXPECT_FALSE(alku.Lataus.visible);
        EXPECT_EQ(alku.palkki.value, 50);
    };
    alku.click("Command2");
    host.whileMessageShows = nullptr;
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(alku.finished());
    EXPECT_TRUE(alku.visible);
    EXPECT_FALSE(alku.Lataus.visible);
    EXPECT_EQ(alku.palkki.value, 50);
    EXPECT_FALSE(screens->main.visible);
    random.add(0.0);
    random.add(kFlatMarket);
    random.add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    alku.click("Command1");
    alku.loaderTick();
    EXPECT_TRUE(alku.finished());
}

}  // namespace
}  // namespace kontio
