// The career's end played headless: the summary on the situation screen,
// retiring with the life story, and the top ten that ends the program.
#include "career/top_ten.h"
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

Json click(Player& p, const std::string& screen, const std::string& control) {
    return p.act("click", screen, control);
}

Json look(Player& p, const std::string& screen) {
    return p.run(Json{{"do", "look"}, {"screen", screen}}.dump());
}

const Json& control(const Json& look, const std::string& name) {
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return c;
    static const Json none;
    ADD_FAILURE() << "no control " << name;
    return none;
}

bool hasMessage(const Json& out, const std::string& text) {
    for (const Json& e : entriesWith(out["shown"], "message"))
        if (e["message"] == text) return true;
    return false;
}

// A whole career, from the start screen to the ending program, played by
// clicks and typing alone: no shortcut starts the game or moves the days.
TEST(HeadlessCareer, ATenYearCareerIsPlayedFromTheStartScreenByClicksAndTyping) {
    TempInstallation install(true);
    Player player(install.root());

    // Before a game only the start screen shows, and only it takes actions.
    const Json windows = player.run(R"({"do":"look"})");
    ASSERT_FALSE(windows["windows"].empty());
    EXPECT_EQ(windows["windows"][0], (Json{{"screen", "Alku"}, {"visible", true}}));
    for (const Json& w : windows["windows"])
        if (w["screen"] != "Alku") {
            EXPECT_EQ(w["visible"], false) << w;
        }
    EXPECT_TRUE(click(player, "Kontio", "Command4").contains("error"));
    Json alku = look(player, "Alku");
    EXPECT_EQ(control(alku, "Viime")["text"], "");
    EXPECT_EQ(control(alku, "Command2")["enabled"], false);
    EXPECT_TRUE(click(player, "Alku", "Command2").contains("error"));
    EXPECT_EQ(control(alku, "lista")["selected"], 0);

    EXPECT_TRUE(player.act("type", "Alku", "Nimesi", {{"text", "Жук"}}).contains("error"));
    ASSERT_FALSE(player.act("type", "Alku", "Nimesi", {{"text", "Testi"}}).contains("error"));
    ASSERT_FALSE(player.act("select", "Alku", "lista", {{"item", "10 vuoden omaisuuden keruu"}})
                     .contains("error"));
    ASSERT_FALSE(click(player, "Alku", "Command1").contains("error"));

    // The loader is armed: the loading panel shows over the cottage.
    alku = look(player, "Alku");
    EXPECT_EQ(alku["window"]["visible"], true);
    EXPECT_EQ(alku["window"]["background"], "\\Kuvat\\mökki.jpg");
    EXPECT_EQ(control(alku, "ikkuna")["visible"], false);
    EXPECT_EQ(control(alku, "Lataus")["visible"], true);
    EXPECT_EQ(control(alku, "palkki")["value"], 50);
    EXPECT_EQ(control(alku, "Texti")["text"], "Ladataan uutta tilannetta");

    // Time passes: the loader runs behind its bar and the main window takes over.
    const Json loaded = player.run(R"({"do":"wait"})");
    const auto steps = entriesWith(loaded["shown"], "loading");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (Json{{"loading", "Avataan uusi tilanne"}, {"bar", 4040}}));
    EXPECT_EQ(entriesWith(loaded["shown"], "picture").size(), kNewGamePictures.size());
    EXPECT_EQ(look(player, "Alku")["window"]["visible"], false);
    EXPECT_EQ(look(player, "Kontio")["window"]["visible"], true);
    EXPECT_EQ(player.state()["state"]["gameMode"], "10 vuotta");
    EXPECT_EQ(player.state()["state"]["playerName"], "Testi");

    // Ten years of days, each monthly report closed before the next press.
    bool tenYears = false;
    int reports = 0;
    for (int press = 0; press < 4000 && !tenYears; ++press) {
        const Json day = click(player, "Kontio", "Command4");
        ASSERT_FALSE(day.contains("error")) << day;
        if (!entriesWith(day["shown"], "report").empty()) {
            ++reports;
            ASSERT_FALSE(click(player, "Raportti", "Command1").contains("error"));
        }
        tenYears = hasMessage(day, "10 vuotta on kulunut");
    }
    ASSERT_TRUE(tenYears);
    EXPECT_EQ(reports, 115);
    EXPECT_EQ(player.state()["state"]["year"], 1990);

    // Retiring: the summary, the story, the table, and the ending program.
    ASSERT_FALSE(click(player, "Kontio", "Command7").contains("error"));
    // Ten years' work is not ended by one stray click: the player is asked.
    player.run(R"({"do":"answers","with":["yes"]})");
    const Json retired = click(player, "Tilanne", "Command4");
    ASSERT_EQ(entriesWith(retired["shown"], "question").size(), 1u) << retired;
    EXPECT_EQ(entriesWith(retired["shown"], "question")[0]["title"], "Siirry eläkkeelle");
    EXPECT_EQ(entriesWith(retired["shown"], "question")[0]["preselected"], "no");
    EXPECT_EQ(control(look(player, "Tilanne"), "Tarina")["visible"], true);
    ASSERT_FALSE(click(player, "Tilanne", "Command7").contains("error"));
    EXPECT_EQ(look(player, "Topten")["window"]["visible"], true);
    const Json closed = click(player, "Topten", "Command1");
    EXPECT_EQ(closed["ended"], true);
    EXPECT_EQ(entriesWith(closed["shown"], "endingProgram").size(), 1u);
}

TEST(HeadlessCareer, SummaryStoryAndTopTenEndTheProgram) {
    TempInstallation install(true);
    ASSERT_TRUE(ensureTopTenTables(Installation(install.root())));
    Player player(install.root());
    // The golden name starts with a million: a score for the top of the table.
    player.run(newGame("Kultapata"));

    ASSERT_FALSE(click(player, "Kontio", "Command7").contains("error"));
    Json tilanne = look(player, "Tilanne");
    EXPECT_EQ(tilanne["window"]["visible"], true);
    const Json& lines = control(tilanne, "Lines")["items"];
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "      Tämänhetkinen tilanteesi");
    EXPECT_EQ(lines[8], "      Tämänhetkiset pisteesi : 990000");
    EXPECT_EQ(control(tilanne, "Tarina")["visible"], false);
    // The story's "Sulje" lies in the hidden panel.
    EXPECT_TRUE(click(player, "Tilanne", "Command7").contains("error"));

    // Answering No keeps the game going.
    player.run(R"({"do":"answers","with":["no"]})");
    Json retired = click(player, "Tilanne", "Command4");
    EXPECT_EQ(retired["shown"][0]["title"], "Siirry eläkkeelle");
    EXPECT_EQ(control(look(player, "Tilanne"), "Tarina")["visible"], false);

    retired = click(player, "Tilanne", "Command4");
    tilanne = look(player, "Tilanne");
    EXPECT_EQ(control(tilanne, "Tarina")["visible"], true);
    EXPECT_TRUE(control(tilanne, "Lines")["items"].empty());
    const Json& story = control(tilanne, "TarinaLines")["items"];
    ASSERT_EQ(story.size(), 16u);
    EXPECT_EQ(story[4], "   eläkkeelle vuonna 1980. Tavoitteenasi oli ");
    EXPECT_EQ(story[13],
              "Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!");
    // The screen's "Sulje" does nothing while the story shows.
    click(player, "Tilanne", "Command3");
    EXPECT_EQ(look(player, "Tilanne")["window"]["visible"], true);

    player.run(R"({"do":"answers","with":["Kulta-Jussi"]})");
    const Json entered = click(player, "Tilanne", "Command7");
    ASSERT_FALSE(entered.contains("error")) << entered;
    EXPECT_EQ(entered["shown"][0]["prompt"],
              "Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi");
    EXPECT_EQ(entered["shown"][0]["defaultText"], "Kultapata");
    const Json topten = look(player, "Topten");
    EXPECT_EQ(topten["window"]["visible"], true);
    EXPECT_EQ(topten["window"]["caption"], "Vapaan uran parhaat 10 maajussia");
    EXPECT_EQ(topten["window"]["background"], "\\Kuvat\\OhraPelto2.jpg");
    EXPECT_EQ(control(topten, "n1")["text"], "Kulta-Jussi");
    EXPECT_EQ(control(topten, "p1")["text"], "990000");
    EXPECT_EQ(control(topten, "p0")["value"], 1);
    EXPECT_EQ(look(player, "Tilanne")["window"]["enabled"], false);

    const Json closed = click(player, "Topten", "Command1");
    EXPECT_EQ(closed["ended"], true);
    EXPECT_EQ(entriesWith(closed["shown"], "endingProgram").size(), 1u);
    const auto table = readTopTen(Installation(install.root()), *topTenOf("Vapaa"));
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->names[0], "Kulta-Jussi");
    EXPECT_TRUE(player.run(R"({"do":"look","screen":"Topten"})").contains("error"));
}

TEST(HeadlessCareer, MillionRetiresByItselfOnceAndEntersByTheDay) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Kultapata", "Miljoona"));
    // The million goes on deposit; its first interest takes the farm past the goal.
    click(player, "Kontio", "Command6");
    click(player, "Pankki", "Command4");
    player.run(R"({"do":"type","screen":"Pankki","control":"Summa","text":"900000"})");
    click(player, "Pankki", "Command8");
    click(player, "Pankki", "Command1");
    const Json month = player.run(R"({"do":"day","times":30})");
    EXPECT_TRUE(entriesWith(month["shown"], "retire").empty());
    const Json day = player.run(R"({"do":"day"})");
    EXPECT_EQ(entriesWith(day["shown"], "retire").size(), 1u);
    Json tilanne = look(player, "Tilanne");
    EXPECT_EQ(tilanne["window"]["visible"], true);
    EXPECT_EQ(control(tilanne, "Tarina")["visible"], true);
    const Json story = control(tilanne, "TarinaLines")["items"];
    EXPECT_EQ(story[7], "  aikana Ehdit kerätä miljoonan todella nopeasti kasaan!");

    // The next press leaves the story as it was.
    player.run(R"({"do":"day"})");
    EXPECT_EQ(control(look(player, "Tilanne"), "TarinaLines")["items"], story);

    // No table yet: a fresh one, in which the day of entry, 3 July 1980, takes
    // the first place.
    player.run(R"({"do":"answers","with":["Nopea"]})");
    const Json entered = click(player, "Tilanne", "Command7");
    EXPECT_EQ(entered["shown"][0]["message"], std::string(kTableRenewedMessage));
    const Json topten = look(player, "Topten");
    EXPECT_EQ(control(topten, "n1")["text"], "Nopea");
    EXPECT_EQ(control(topten, "p1")["text"], "1767");
}

}  // namespace
}  // namespace kontio::headless
