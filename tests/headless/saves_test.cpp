// Saving, opening and continuing a game, played headless by the situation
// screen's control names on an installation folder of its own.
#include <fstream>

#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Unlike the products helper, the screen is a parameter. The extra fields are merged with update,
// so a key in extra replaces the base one.
Json act(Player& p, const std::string& what, const std::string& screen, const std::string& control,
         const Json& extra = Json::object()) {
    Json line{{"do", what}, {"screen", screen}, {"control", control}};
    line.update(extra);
    return p.run(line.dump());
}

Json click(Player& p, const std::string& screen, const std::string& control) {
    return act(p, "click", screen, control);
}

// Returns a copy, so the look can go out of scope. A missing control records a failure and gives a
// null Json.
Json situationControl(Player& p, const std::string& name) {
    const Json look = p.run(R"({"do":"look","screen":"Tilanne"})");
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c;
    ADD_FAILURE() << "no control " << name;
    return Json();
}

// Keeps only the message entries of a reply's shown list, in order. Questions, pictures and other
// entries are dropped.
std::vector<std::string> messages(const Json& out) {
    std::vector<std::string> texts;
    for (const Json& e : entriesWith(out["shown"], "message")) texts.push_back(e["message"]);
    return texts;
}

// The fields a saved game carries, as the state command shows them.
Json savedPart(Player& p) {
    // Removes the state fields a save does not carry, so a continued or opened game can be
    // compared with the saved one as whole Json. An absent key is simply not removed.
    Json s = p.state();
    for (const char* notSaved : {"score", "faultCount", "totalWages", "overtimePay", "seasonName",
                                 "isWeekend", "basePrice", "standardWage", "motivation"})
        s["state"].erase(notSaved);
    return s;
}

// The first player lives in its own scope, so its session is gone before the second player opens
// the same folder.
TEST(HeadlessSaves, SaveQuitContinueAndOpenByTheSituationScreen) {
    TempInstallation install(true);
    Json saved;
    {
        Player player(install.root());
        player.run(newGame("Äijälä"));
        player.run(R"({"do":"day","times":45})");
        ASSERT_FALSE(click(player, "Kontio", "Command7").contains("error"));
        EXPECT_EQ(situationControl(player, "akkuna")["visible"], false);
        click(player, "Tilanne", "Command1");
        EXPECT_EQ(situationControl(player, "akkuna")["visible"], true);
        // Avaa is Command6. It starts disabled because no file has been chosen from the list yet.
        EXPECT_EQ(situationControl(player, "Command6")["enabled"], false);
        act(player, "type", "Tilanne", "Kohde", {{"text", "peli"}});
        // Command5 saves under the typed name. The test expects .sav to be added both to Kohde and
        // to the file list.
        const Json out = click(player, "Tilanne", "Command5");
        EXPECT_EQ(messages(out), std::vector<std::string>{"Tilanne talletettu"});
        EXPECT_EQ(situationControl(player, "Kohde")["text"], "peli.sav");
        EXPECT_EQ(situationControl(player, "File")["items"], Json::array({"peli.sav"}));
        saved = savedPart(player);
        // The second press saves the same game again, after the question.
        player.run(R"({"do":"answers","with":["yes"]})");
        const Json again = click(player, "Tilanne", "Command5");
        // The repeat save asks exactly one question, takes the queued yes, and leaves one entry in
        // the list rather than a duplicate.
        EXPECT_EQ(entriesWith(again["shown"], "question").size(), 1u);
        EXPECT_EQ(situationControl(player, "File")["items"], Json::array({"peli.sav"}));
        click(player, "Tilanne", "Command3");
    }
    // The save is written into the Data folder, not the installation root.
    EXPECT_TRUE(fs::is_regular_file(install.root() / "Data" / "peli.sav"));

    // A new run continues the game saved last.
    Player next(install.root(), 99);
    const Json continued = next.run(R"({"do":"continue"})");
    ASSERT_FALSE(continued.contains("error")) << continued;
    // Continuing reports 18 progress steps, where a new game reports 21.
    EXPECT_EQ(continued["progressSteps"], 18);
    EXPECT_EQ(continued["game"], "peli.sav");
    EXPECT_EQ(savedPart(next), saved);
    EXPECT_EQ(next.state()["state"]["seasonName"], "Kesä");
    EXPECT_EQ(situationControl(next, "Kohde")["text"], "peli.sav");

    // Opening it from the list: the click names it, "Avaa" opens it.
    next.run(R"({"do":"day","times":3})");
    click(next, "Kontio", "Command7");
    click(next, "Tilanne", "Command1");
    // Selecting the file fills Kohde with its name without .sav and enables Avaa.
    act(next, "select", "Tilanne", "File", {{"item", "peli.sav"}});
    EXPECT_EQ(situationControl(next, "Kohde")["text"], "peli");
    EXPECT_EQ(situationControl(next, "Command6")["enabled"], true);
    const Json opened = click(next, "Tilanne", "Command6");
    EXPECT_TRUE(messages(opened).empty()) << opened;
    // Three more days have passed since the save, yet opening brings back the saved fields
    // exactly, and Avaa is disabled again.
    EXPECT_EQ(savedPart(next), saved);
    EXPECT_EQ(situationControl(next, "Command6")["enabled"], false);
}

// Like situationControl, but for any screen.
Json controlOf(Player& p, const std::string& screen, const std::string& name) {
    const Json look = p.run(Json{{"do", "look"}, {"screen", screen}}.dump());
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c;
    ADD_FAILURE() << "no control " << name << " on " << screen;
    return Json();
}

// A deposit through the bank, which shows the cash sign.
void deposit(Player& p, const std::string& amount) {
    click(p, "Kontio", "Command6");
    click(p, "Pankki", "Command4");
    act(p, "type", "Pankki", "Summa", {{"text", amount}});
    click(p, "Pankki", "Command8");
    click(p, "Pankki", "Command1");
}

// After a day or an opened game every window shows the game as it now is.
TEST(HeadlessSaves, OpenedGameLeavesNoFigureOfTheGameBefore) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    deposit(player, "2000");
    click(player, "Kontio", "Command7");
    click(player, "Tilanne", "Command1");
    act(player, "type", "Tilanne", "Kohde", {{"text", "peli"}});
    click(player, "Tilanne", "Command5");
    click(player, "Tilanne", "Command3");

    deposit(player, "3000");
    EXPECT_EQ(controlOf(player, "RahaKyltti", "Rahatilaz")["text"], "5000");
    click(player, "Kontio", "Command7");
    // Read before opening so it can be compared after.
    const Json score = player.state()["state"]["score"];
    // The situation screen holds summary lines for the running game when it opens.
    ASSERT_FALSE(controlOf(player, "Tilanne", "Lines")["items"].empty());
    click(player, "Tilanne", "Command1");
    act(player, "select", "Tilanne", "File", {{"item", "peli.sav"}});
    const Json opened = click(player, "Tilanne", "Command6");
    ASSERT_TRUE(messages(opened).empty()) << opened;

    EXPECT_EQ(controlOf(player, "Kontio", "Rahaz")["text"], "8000");
    EXPECT_EQ(controlOf(player, "RahaKyltti", "Rahatilaz")["text"], "8000");
    // The summary of the other game is gone; the score retiring reads is not
    // worked out anew by opening.
    EXPECT_TRUE(controlOf(player, "Tilanne", "Lines")["items"].empty());
    EXPECT_EQ(player.state()["state"]["score"], score);
    click(player, "Tilanne", "Command2");
    click(player, "Tilanne", "Command3");

    // Nor does a day: the month's end pays the bills, and the sign follows.
    const Json month = player.run(R"({"do":"day","times":30})");
    ASSERT_FALSE(month.contains("error")) << month;
    EXPECT_NE(controlOf(player, "Kontio", "Rahaz")["text"], "8000");
    EXPECT_EQ(controlOf(player, "RahaKyltti", "Rahatilaz")["text"],
              controlOf(player, "Kontio", "Rahaz")["text"]);
}

// Neither a continue with nothing saved nor a save under a bad name writes any file.
TEST(HeadlessSaves, RefusalsChangeNothing) {
    TempInstallation install(true);
    Player player(install.root());
    const Json nothingSaved = player.run(R"({"do":"continue"})");
    EXPECT_TRUE(nothingSaved.contains("error")) << nothingSaved;

    player.run(newGame("Testi"));
    // Once a game is running, continue is refused as well.
    EXPECT_TRUE(player.run(R"({"do":"continue"})").contains("error"));
    click(player, "Kontio", "Command7");
    click(player, "Tilanne", "Command1");
    EXPECT_TRUE(click(player, "Tilanne", "Command6").contains("error"));  // "Avaa" disabled
    // A name that climbs out of Data is refused before anything is written.
    act(player, "type", "Tilanne", "Kohde", {{"text", "../peli"}});
    const Json refused = click(player, "Tilanne", "Command5");
    ASSERT_EQ(messages(refused).size(), 1u);
    // rfind with position 0 checks that the message starts with the refusal text. Only that prefix
    // is fixed.
    EXPECT_EQ(messages(refused)[0].rfind("Tiedostonimi ei kelpaa!", 0), 0u);
    EXPECT_FALSE(fs::exists(install.root() / "peli.sav"));
    // Savetus.dat is the file continue reads to find the last game. A refused save creates neither
    // it nor the .sav.
    EXPECT_FALSE(fs::exists(install.root() / "Data" / "Savetus.dat"));
}

TEST(HeadlessSaves, ADamagedGameIsToldOfAfterContinuing) {
    TempInstallation install(true);
    // Savetus.dat names rikki.sav, whose content is not a saved game.
    std::ofstream(install.root() / "Data" / "Savetus.dat", std::ios::binary) << "rikki.sav\r\n";
    std::ofstream(install.root() / "Data" / "rikki.sav", std::ios::binary) << "ei peli\r\n";
    Player player(install.root());
    const Json out = player.run(R"({"do":"continue"})");
    ASSERT_FALSE(out.contains("error")) << out;
    // Continue still runs its 18 steps and is not an error. It shows eight questions and one
    // warning message, and faultCount reads 0 afterwards.
    EXPECT_EQ(out["progressSteps"], 18);
    EXPECT_EQ(entriesWith(out["shown"], "question").size(), 8u);
    EXPECT_EQ(messages(out),
              std::vector<std::string>{"Tilanteen avauksessa syntyi pahoja ongelmia, jotka "
                                       "vaikuttavat pelaamiseen. Pelin uudelleen käynnistäminen "
                                       "ja jopa asentaminen on suositeltavaa."});
    EXPECT_EQ(player.state()["state"]["faultCount"], 0);
}

}  // namespace
}  // namespace kontio::headless
