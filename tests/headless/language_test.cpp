// The game in English beside Finnish, played headless: the texts follow the
// language, the game and its files do not.
#include <fstream>
#include <iterator>

#include "state/translation.h"
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json act(Player& p, const std::string& what, const std::string& screen, const std::string& control,
         const Json& extra = Json::object()) {
    Json line{{"do", what}, {"screen", screen}, {"control", control}};
    line.update(extra);
    return p.run(line.dump());
}

std::string textOf(Player& p, const std::string& screen, const std::string& name) {
    const Json look = p.run(Json{{"do", "look"}, {"screen", screen}}.dump());
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c.value("text", "");
    ADD_FAILURE() << "no control " << name;
    return {};
}

// What one run shows, the state it leaves and the files it writes.
struct Run {
    std::vector<std::string> reportCaptions;
    std::string bankButton;
    Json state;
    std::string savedGame, lastGame;
};

// Half a year of a farm with a loan, then saved as "peli".
Run playAndSave(const fs::path& root, std::string_view language) {
    setLanguage(language);
    Run run;
    Player player(root, 11);
    player.run(newGame("Äijälä", "Miljoona"));
    act(player, "click", "Kontio", "Command6");
    run.bankButton = textOf(player, "Pankki", "Command2");
    act(player, "click", "Pankki", "Command2");
    act(player, "type", "Pankki", "Summa", {{"text", "6150"}});
    act(player, "click", "Pankki", "Command8");
    act(player, "click", "Pankki", "Command1");
    for (int day = 0; day < 180; ++day) {
        const Json out = player.run(R"({"do":"day"})");
        for (const Json& e : entriesWith(out["shown"], "report"))
            run.reportCaptions.push_back(e["report"]);
    }
    act(player, "click", "Kontio", "Command7");
    act(player, "click", "Tilanne", "Command1");
    act(player, "type", "Tilanne", "Kohde", {{"text", "peli"}});
    act(player, "click", "Tilanne", "Command5");
    run.state = player.state();
    run.savedGame = bytesOf(root / "Data" / "peli.sav");
    run.lastGame = bytesOf(root / "Data" / "Savetus.dat");
    setLanguage("fi");
    return run;
}

TEST(HeadlessLanguage, EnglishChangesTheTextsAndNeitherTheGameNorItsFiles) {
    TempInstallation finnishRoot(true), englishRoot(true);
    const Run finnish = playAndSave(finnishRoot.root(), "fi");
    const Run english = playAndSave(englishRoot.root(), "en");

    EXPECT_EQ(finnish.bankButton, "Ota lainaa");
    EXPECT_EQ(english.bankButton, "Take a loan");
    ASSERT_FALSE(finnish.reportCaptions.empty());
    ASSERT_EQ(english.reportCaptions.size(), finnish.reportCaptions.size());
    for (std::size_t i = 0; i < finnish.reportCaptions.size(); ++i) {
        const std::string date =
            finnish.reportCaptions[i].substr(std::string("Äijälä - Kuukausiraportti : ").size());
        EXPECT_EQ(finnish.reportCaptions[i], "Äijälä - Kuukausiraportti : " + date);
        EXPECT_EQ(english.reportCaptions[i], "Äijälä - Monthly report : " + date);
    }

    // The same game, and the same bytes in its files.
    EXPECT_EQ(english.state, finnish.state);
    EXPECT_FALSE(finnish.savedGame.empty());
    EXPECT_EQ(english.savedGame, finnish.savedGame);
    EXPECT_EQ(english.lastGame, finnish.lastGame);
}

TEST(HeadlessLanguage, AGameSavedInEnglishContinuesInFinnishAndTheOtherWayRound) {
    TempInstallation root(true);
    const Run english = playAndSave(root.root(), "en");
    for (std::string_view language : {"fi", "en"}) {
        setLanguage(language);
        Player next(root.root(), 5);
        const Json continued = next.run(R"({"do":"continue"})");
        ASSERT_FALSE(continued.contains("error")) << continued;
        EXPECT_EQ(next.state()["state"]["gameMode"], "Miljoona");
        EXPECT_EQ(next.state()["state"]["cash"], english.state["state"]["cash"]);
        act(next, "click", "Kontio", "Command7");
        act(next, "click", "Tilanne", "Command1");
        act(next, "type", "Tilanne", "Kohde", {{"text", "peli"}});
        next.run(R"({"do":"answers","with":["yes"]})");
        act(next, "click", "Tilanne", "Command5");
        EXPECT_EQ(bytesOf(root.root() / "Data" / "peli.sav"), english.savedGame) << language;
        EXPECT_EQ(bytesOf(root.root() / "Data" / "Savetus.dat"), english.lastGame) << language;
    }
    setLanguage("fi");
}

}  // namespace
}  // namespace kontio::headless
