// The browser page's own words and its upload of a saved game, on the
// desktop: the same code as the page's module, over a headless session.
#include <fstream>
#include <iterator>

#include "state/translation.h"
#include "tests/headless/player_support.h"
#include "tests/support/temp_dir.h"
#include "web/bridge/page_words.h"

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
        if (key != "title" && key != "ok") {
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

}  // namespace
}  // namespace kontio::headless
