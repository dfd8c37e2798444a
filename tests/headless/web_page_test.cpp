// The browser page's own words and its upload of a saved game, on the
// desktop: the same code as the page's module, over a headless session.
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "state/translation.h"
#include "tests/headless/player_support.h"
#include "tests/support/temp_dir.h"
#include "web/bridge/page_words.h"
#include "web/bridge/web_host.h"

namespace kontio::headless {
namespace {

using namespace testing;

// The page's buttons and notes speak the player's language.
TEST(WebPage, TheWordsOfThePageAreInThePlayersLanguage) {
    setLanguage("en");
    const Json english = web::pageTexts();
    setLanguage("fi");
    const Json finnish = web::pageTexts();
    EXPECT_EQ(english["cancel"], "Cancel");
    EXPECT_EQ(english["download"], "Download a saved game as a file");
    EXPECT_EQ(english["upload"], "Upload a saved game from a file");
    EXPECT_EQ(english["noSaves"], "No saved games");
    EXPECT_EQ(finnish["noSaves"], "Ei tallennettuja pelejä");
    ASSERT_EQ(english.size(), finnish.size());
    for (const auto& [key, text] : english.items()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(text.get<std::string>().empty());
        // Every word but the game's name and the OK differs from the Finnish.
        if (key != "title" && key != "ok" && key != "savedGameFiles") {
            EXPECT_NE(text, finnish[key]);
        }
    }
    EXPECT_EQ(english["storageRefused"].get<std::string>().rfind("Games cannot be saved", 0), 0u);
}

// An upload is stored under its name after the checks of saving and opening,
// and each outcome is told in English.
TEST(WebPage, AnUploadIsCheckedStoredAndToldInEnglish) {
    setLanguage("en");
    TempInstallation install(true);
    const fs::path data = install.root() / "Data";
    Player player(install.root());
    player.run(newGame("Äijälä"));
    for (const auto& [screen, control] : {std::pair{"Kontio", "Command7"}, {"Tilanne", "Command1"}})
        player.run(Json{{"do", "click"}, {"screen", screen}, {"control", control}}.dump());
    player.run(R"({"do":"type","screen":"Tilanne","control":"Kohde","text":"peli"})");
    player.run(R"({"do":"click","screen":"Tilanne","control":"Command5"})");
    const std::string game = kontio::testing::fileBytes(data / "peli.sav");
    ASSERT_FALSE(game.empty());
    player.session.host().takeShown();

    struct Upload {
        const char* what;
        const char* file;
        std::string bytes;
        std::vector<bool> answers;  // to the question of writing over a game
        const char* stored;         // the name it is stored under, or nullptr
        std::string told;           // the end of the message shown
    };
    const std::vector<Upload> uploads{
        {"a whole game", "tuotu.sav", game, {}, "tuotu.sav", "Game \"tuotu.sav\" was imported."},
        {"an empty file", "tyhja.sav", "", {}, nullptr, " The file was not imported."},
        {"a damaged file", "rikki.sav", "ei peli\r\n", {}, nullptr, " The file was not imported."},
        {"over a game, refused", "tuotu.sav", game, {false}, nullptr, ""},
        {"over a game, agreed",
         "tuotu.sav",
         game,
         {true},
         "tuotu.sav",
         "Game \"tuotu.sav\" was imported."},
    };
    for (const Upload& u : uploads) {
        SCOPED_TRACE(u.what);
        for (bool yes : u.answers) player.session.host().queueAnswer(yes);
        const Json out = web::importSave(player.session.game(), u.file, u.bytes);
        const Json shown = player.session.host().takeShown();
        EXPECT_EQ(out.contains("imported"), u.stored != nullptr) << out;
        const std::vector<Json> messages = entriesWith(shown, "message");
        if (u.told.empty()) {
            EXPECT_TRUE(messages.empty()) << shown;
        } else {
            ASSERT_EQ(messages.size(), 1u) << shown;
            const std::string text = messages[0]["message"];
            ASSERT_GE(text.size(), u.told.size());
            EXPECT_EQ(text.substr(text.size() - u.told.size()), u.told);
        }
        if (u.stored) {
            EXPECT_EQ(kontio::testing::fileBytes(data / u.stored), u.bytes);
        } else if (u.answers.empty()) {
            EXPECT_FALSE(fs::exists(data / u.file)) << u.file;
        }
    }
    setLanguage("fi");
}

// What the page draws each window from: the game says how the windows lie
// over one another and in which one the player saves and opens games, so the
// page knows no window by its name.
TEST(WebPage, TheLookSaysEachWindowsLayerAndWhereGamesAreSaved) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Äijälä"));
    const std::map<std::string, std::string> layers{
        {"Alku", "base"},    {"Kontio", "base"},      {"Raportti", "small"},
        {"Topten", "small"}, {"RahaKyltti", "small"},
    };
    const Json windows = player.run(R"({"do":"look"})")["windows"];
    ASSERT_GE(windows.size(), 10u);
    for (const Json& w : windows) {
        const std::string name = w["screen"];
        SCOPED_TRACE(name);
        const Json look = player.run(Json{{"do", "look"}, {"screen", name}}.dump())["window"];
        const auto layer = layers.find(name);
        EXPECT_EQ(look["layer"], layer == layers.end() ? "screen" : layer->second);
        EXPECT_EQ(look.value("keepsSavedGames", false), name == "Tilanne");
    }
    // The shown windows in one look carry the same.
    const Json shown = player.run(R"({"do":"look","shown":true})");
    for (const Json& w : shown["windows"]) {
        if (w["visible"] == true) {
            EXPECT_TRUE(w.contains("layer")) << w;
        }
    }
}

// A gauge says its fill as the desktop's screen reader says it, overfull too,
// and its bar covers the frame as far as the main window draws it.
TEST(WebPage, AGaugeSaysItsFillAndHowFarItsBarCoversItsFrame) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Äijälä"));
    struct Case {
        int fill;
        const char* spoken;
        int max;
        int covers;
    };
    const Case cases[] = {
        {0, "0 %", 100, 0},       {57, "57 %", 100, 57},       {100, "100 %", 100, 100},
        {250, "250 %", 250, 100}, {1000, "1000 %", 1000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        player.session.screens().main.Mittari2.value = c.fill;
        const Json look = player.run(R"({"do":"look","screen":"Kontio"})")["window"];
        std::map<std::string, Json> byName;
        for (const Json& k : look["controls"]) byName[k["name"]] = k;
        const Json meter = byName["mit2"]["meter"];
        EXPECT_EQ(meter["value"], c.fill);
        EXPECT_EQ(meter["min"], 0);
        EXPECT_EQ(meter["max"], c.max);
        EXPECT_EQ(meter["spoken"], c.spoken);
        EXPECT_EQ(byName["Mittari2"]["covers"], c.covers);
        // The bar is no gauge of its own, and the frame covers nothing.
        EXPECT_FALSE(byName["Mittari2"].contains("meter"));
        EXPECT_FALSE(byName["mit2"].contains("covers"));
    }
    for (const char* frame : {"mit1", "mit3"}) {
        const Json look = player.run(R"({"do":"look","screen":"Kontio"})")["window"];
        bool found = false;
        for (const Json& k : look["controls"])
            if (k["name"] == frame) found = k.contains("meter");
        EXPECT_TRUE(found) << frame;
    }
}

// A picture with words on it is shown in the player's language where the
// installation (or the site, for the page) has a version of it; the look
// names that file beside the game's own path.
TEST(WebPage, APictureWithWordsIsShownInThePlayersLanguage) {
    TempInstallation install(true);
    install.addPicture("\\Kuvat\\en\\pankki.jpg");
    struct Case {
        const char* what;
        bool served;  // the page's host, which knows the pictures the site serves
    };
    for (const Case& c : {Case{"the headless player", false}, Case{"the page", true}}) {
        SCOPED_TRACE(c.what);
        Options options{7, install.root()};
        if (c.served)
            options.host = [](const Installation& in) {
                return std::make_unique<web::WebHost>(
                    in, [](std::string_view, const Json&) { return std::string("yes"); },
                    std::set<std::string>{"Kuvat/pankki.jpg", "Kuvat/en/pankki.jpg",
                                          "Kuvat/Kesä.jpg"});
            };
        Session session(options);
        const auto look = [&](const char* screen) {
            return Json::parse(
                *session.handleLine(Json{{"do", "look"}, {"screen", screen}}.dump()))["window"];
        };
        ASSERT_FALSE(Json::parse(*session.handleLine(newGame("Äijälä"))).contains("error"));
        for (const char* language : {"fi", "en"}) {
            SCOPED_TRACE(language);
            setLanguage(language);
            const Json bank = look("Pankki");
            EXPECT_EQ(bank["background"], "\\Kuvat\\pankki.jpg");
            if (std::string_view(language) == "en") {
                EXPECT_EQ(bank.value("shownBackground", ""), "Kuvat/en/pankki.jpg");
            } else {
                EXPECT_FALSE(bank.contains("shownBackground"));
            }
            // A picture without words is the same in every language.
            session.screens().event.Kuva.picture = "\\Kuvat\\Kesä.jpg";
            EXPECT_FALSE(look("ikkuna")["controls"][0].contains("shownPicture"));
            session.screens().event.Kuva.picture = "\\kuvat\\PANKKI.jpg";
            const Json kuva = look("ikkuna")["controls"][0];
            EXPECT_EQ(kuva["name"], "Kuva");
            EXPECT_EQ(kuva.value("shownPicture", "") == "Kuvat/en/pankki.jpg",
                      std::string_view(language) == "en");
        }
        setLanguage("fi");
    }
}

}  // namespace
}  // namespace kontio::headless
