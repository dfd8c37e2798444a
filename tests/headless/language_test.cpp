// The game in English beside Finnish, played headless: the texts follow the
// language, the game and its files do not.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "career/top_ten.h"
#include "state/translation.h"
#include "tests/headless/player_support.h"
#include "tests/support/temp_dir.h"

namespace kontio::headless {
namespace {

using namespace testing;

// What one run shows, the state it leaves and the files it writes.
struct Played {
    std::vector<std::string> reportCaptions;
    std::string bankButton;
    Json state;
    std::string savedGame, lastGame;
};

// Half a year of a farm with a loan, then saved as "peli".
Played playAndSave(const fs::path& root, std::string_view language) {
    setLanguage(language);
    Played run;
    Player player(root, 11);
    player.run(newGame("Äijälä", "Miljoona"));
    player.act("click", "Kontio", "Command6");
    run.bankButton = player.textOf("Pankki", "Command2");
    player.act("click", "Pankki", "Command2");
    player.act("type", "Pankki", "Summa", {{"text", "6150"}});
    player.act("click", "Pankki", "Command8");
    player.act("click", "Pankki", "Command1");
    for (int day = 0; day < 180; ++day) {
        const Json out = player.run(R"({"do":"day"})");
        for (const Json& e : entriesWith(out["shown"], "report"))
            run.reportCaptions.push_back(e["report"]);
    }
    player.act("click", "Kontio", "Command7");
    player.act("click", "Tilanne", "Command1");
    player.act("type", "Tilanne", "Kohde", {{"text", "peli"}});
    player.act("click", "Tilanne", "Command5");
    run.state = player.state();
    run.savedGame = kontio::testing::fileBytes(root / "Data" / "peli.sav");
    run.lastGame = kontio::testing::fileBytes(root / "Data" / "Savetus.dat");
    setLanguage("fi");
    return run;
}

TEST(HeadlessLanguage, EnglishChangesTheTextsAndNeitherTheGameNorItsFiles) {
    TempInstallation finnishRoot(true), englishRoot(true);
    const Played finnish = playAndSave(finnishRoot.root(), "fi");
    const Played english = playAndSave(englishRoot.root(), "en");

    EXPECT_EQ(finnish.bankButton, "Ota lainaa");
    EXPECT_EQ(english.bankButton, "Take a loan");
    ASSERT_FALSE(finnish.reportCaptions.empty());
    ASSERT_EQ(english.reportCaptions.size(), finnish.reportCaptions.size());
    for (std::size_t i = 0; i < finnish.reportCaptions.size(); ++i) {
        const std::string date =
            finnish.reportCaptions[i].substr(std::string("Äijälä - Kuukausiraportti : ").size());
        EXPECT_EQ(finnish.reportCaptions[i], "Äijälä - Kuukausiraportti : " + date);
        EXPECT_EQ(english.reportCaptions[i], "Äijälä - Monthly report: " + date);
    }

    // The same game, and the same bytes in its files.
    EXPECT_EQ(english.state, finnish.state);
    EXPECT_FALSE(finnish.savedGame.empty());
    EXPECT_EQ(english.savedGame, finnish.savedGame);
    EXPECT_EQ(english.lastGame, finnish.lastGame);
}

TEST(HeadlessLanguage, AGameSavedInEnglishContinuesInFinnishAndTheOtherWayRound) {
    TempInstallation root(true);
    const Played english = playAndSave(root.root(), "en");
    for (std::string_view language : {"fi", "en"}) {
        setLanguage(language);
        Player next(root.root(), 5);
        const Json continued = next.run(R"({"do":"continue"})");
        ASSERT_FALSE(continued.contains("error")) << continued;
        EXPECT_EQ(next.state()["state"]["gameMode"], "Miljoona");
        EXPECT_EQ(next.state()["state"]["cash"], english.state["state"]["cash"]);
        next.act("click", "Kontio", "Command7");
        next.act("click", "Tilanne", "Command1");
        next.act("type", "Tilanne", "Kohde", {{"text", "peli"}});
        next.run(R"({"do":"answers","with":["yes"]})");
        next.act("click", "Tilanne", "Command5");
        EXPECT_EQ(kontio::testing::fileBytes(root.root() / "Data" / "peli.sav"), english.savedGame)
            << language;
        EXPECT_EQ(kontio::testing::fileBytes(root.root() / "Data" / "Savetus.dat"),
                  english.lastGame)
            << language;
    }
    setLanguage("fi");
}

// Every window's texts, whether it shows or not.
void lookAtEveryWindow(Player& p) {
    const Json all = p.run(R"({"do":"look"})");
    for (const Json& w : all["windows"])
        p.run(Json{{"do", "look"}, {"screen", w["screen"]}}.dump());
}

// A whole career in English, from the start screen to the ending program: no
// text the player meets on the way lacks an English entry. Names the player
// types are the player's own and stay as they are, also a name that is a
// Finnish word of the game ("Kana", a hen).
TEST(HeadlessLanguage, ATenYearCareerInEnglishMeetsNoTextWithoutAnEnglishEntry) {
    setLanguage("en");
    ASSERT_EQ(translate("Kana"), "Hen");
    TempInstallation install(true);
    // A farmer of an earlier career is in the table under a name that is a word of the game.
    const TopTenKind& kind = *topTenOf("10 vuotta");
    TopTenTable earlier = freshTopTen(kind);
    earlier.names[0] = "Kana";
    ASSERT_TRUE(writeTopTen(Installation(install.root()), kind, earlier));
    Player player(install.root());
    lookAtEveryWindow(player);
    player.act("type", "Alku", "Nimesi", {{"text", "Kana"}});
    player.act("select", "Alku", "lista", {{"item", translate("10 vuoden omaisuuden keruu")}});
    ASSERT_FALSE(player.act("click", "Alku", "Command1").contains("error"));
    player.run(R"({"do":"wait"})");
    ASSERT_EQ(player.state()["state"]["gameMode"], "10 vuotta");

    const std::string tenYearsText = translate("10 vuotta on kulunut");
    bool tenYears = false;
    // The season in the main window, at the first month of each season.
    const std::map<int, std::string> seasons{
        {3, "Spring"}, {5, "Summer"}, {9, "Autumn"}, {11, "Winter"}};
    std::set<std::string> seasonsSeen;
    for (int press = 0; press < 4000 && !tenYears; ++press) {
        const Json day = player.act("click", "Kontio", "Command4");
        ASSERT_FALSE(day.contains("error")) << day;
        // The farmer's name is the player's, not the word "Kana" of the game.
        for (const Json& e : entriesWith(day["shown"], "report"))
            EXPECT_EQ(e["report"].get<std::string>().rfind("Kana - Monthly report: ", 0), 0u)
                << e["report"];
        if (!entriesWith(day["shown"], "report").empty()) {
            const int month = player.state()["state"]["month"];
            if (month == 12) lookAtEveryWindow(player);
            if (const auto season = seasons.find(month); season != seasons.end()) {
                EXPECT_EQ(player.textOf("Kontio", "Vuodenaikaz"), season->second);
                seasonsSeen.insert(season->second);
            }
            player.act("click", "Raportti", "Command1");
        }
        for (const Json& e : entriesWith(day["shown"], "message"))
            if (e["message"] == tenYearsText) tenYears = true;
    }
    ASSERT_TRUE(tenYears);
    EXPECT_EQ(seasonsSeen.size(), seasons.size());

    player.act("click", "Kontio", "Command7");
    lookAtEveryWindow(player);
    player.run(R"({"do":"answers","with":["yes"]})");
    player.act("click", "Tilanne", "Command4");
    lookAtEveryWindow(player);
    player.act("click", "Tilanne", "Command7");
    lookAtEveryWindow(player);
    // The table shows the names as they were written, not as the words they are.
    std::vector<std::string> shown;
    for (int place = 1; place <= 10; ++place)
        shown.push_back(player.textOf("Topten", "n" + std::to_string(place)));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Kana"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Hen"), shown.end());
    EXPECT_EQ(player.act("click", "Topten", "Command1")["ended"], true);

    const std::set<std::string> missed = untranslatedTexts();
    EXPECT_TRUE(missed.empty()) << [&] {
        std::string all;
        for (const std::string& m : missed) all += "\n  " + m;
        return "texts without an English entry:" + all;
    }();
    setLanguage("fi");
}

// The time of the month end's day, with a farmer whose name is sixteen
// megabytes long (a saved game can hold one), and the report's caption.
std::pair<std::chrono::steady_clock::duration, std::string> monthEndWithAHugeName(
    std::string_view language, const std::string& name) {
    setLanguage(language);
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Kana"));
    for (int press = 0; press < 40 && player.state()["state"]["day"] != 30; ++press)
        player.run(R"({"do":"day"})");
    player.session.game().state.playerName = name;
    const auto start = std::chrono::steady_clock::now();
    const Json day = player.run(R"({"do":"day"})");
    const auto took = std::chrono::steady_clock::now() - start;
    std::string caption;
    for (const Json& e : entriesWith(day["shown"], "report")) caption = e["report"];
    setLanguage("fi");
    return {took, caption};
}

// The player's words are never looked up, and a lookup costs time in
// proportion to its text: the month end takes no longer in English.
TEST(HeadlessLanguage, AMonthEndWithAHugeNameTakesNoLongerInEnglishThanInFinnish) {
    const std::string name(std::size_t{16} << 20, 'K');
    const auto [finnishTime, finnish] = monthEndWithAHugeName("fi", name);
    const auto [englishTime, english] = monthEndWithAHugeName("en", name);
    ASSERT_EQ(finnish.rfind(name, 0), 0u);
    ASSERT_EQ(english.rfind(name, 0), 0u);
    EXPECT_EQ(finnish.substr(name.size(), 22), " - Kuukausiraportti : ");
    EXPECT_EQ(english.substr(name.size(), 19), " - Monthly report: ");
    EXPECT_LT(englishTime, 3 * finnishTime + std::chrono::seconds(3))
        << std::chrono::duration<double>(englishTime).count() << " s in English, "
        << std::chrono::duration<double>(finnishTime).count() << " s in Finnish";
}

}  // namespace
}  // namespace kontio::headless
