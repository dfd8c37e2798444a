// The bank played headless by its window and control names.
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// Clicks go through Player::act rather than a hand-built JSON line.
Json click(Player& p, const std::string& screen, const std::string& control) {
    return p.act("click", screen, control);
}

// The returned pointer points into the given look object, so it is valid only while that object
// lives unchanged. Each new look is therefore searched again. The pointer is nullptr when no
// control has the name.
const Json* control(const Json& look, const std::string& name) {
    for (const Json& c : look["window"]["controls"])
        if (c["name"] == name) return &c;
    return nullptr;
}

TEST(HeadlessBank, LendsDepositsAndShowsEveryControl) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));

    // Command6 on the main window opens the bank, Pankki.
    const Json opened = click(player, "Kontio", "Command6");
    ASSERT_FALSE(opened.contains("error")) << opened;
    Json look = player.run(R"({"do":"look","screen":"Pankki"})");
    EXPECT_EQ(look["window"]["visible"], true);
    ASSERT_NE(control(look, "Lappu"), nullptr);
    EXPECT_EQ((*control(look, "Lappu"))["visible"], false);
    // The amount field Summa starts at 1000 and sits inside the hidden Lappu panel.
    EXPECT_EQ((*control(look, "Summa"))["text"], "1000");
    EXPECT_EQ((*control(look, "Summa"))["panel"], "Lappu");

    // "Valmis" lies in the hidden panel: refused, nothing changes.
    const Json refused = click(player, "Pankki", "Command8");
    EXPECT_TRUE(refused.contains("error")) << refused;

    // Command2 opens the panel for a loan. 6151 is one more than the bank will lend here, so it is
    // refused with a counter-offer.
    click(player, "Pankki", "Command2");
    player.run(R"({"do":"type","screen":"Pankki","control":"Summa","text":"6151"})");
    const Json tooMuch = click(player, "Pankki", "Command8");
    EXPECT_EQ(tooMuch["shown"][0]["message"],
              "Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?");
    // A second press with no new typing lends the offered 6150, and the 16150 cash sign means
    // 10000 was on hand before.
    const Json granted = click(player, "Pankki", "Command8");
    EXPECT_EQ(granted["shown"][0]["cashSign"], "16150");
    look = player.run(R"({"do":"look","screen":"Pankki"})");
    EXPECT_EQ((*control(look, "lainaz"))["text"], "6150");
    EXPECT_EQ((*control(look, "info"))["text"], "Pankki lainasi sinulle juuri 6150 rahaa.");
    // After the loan, the panel's Valmis button is disabled.
    EXPECT_EQ((*control(look, "Command8"))["enabled"], false);

    click(player, "Pankki", "Command7");
    // Command4 starts a deposit, and the typed 600,5 ends as a balance of 600.0.
    click(player, "Pankki", "Command4");
    player.run(R"({"do":"type","screen":"Pankki","control":"Summa","text":"600,5"})");
    click(player, "Pankki", "Command8");
    EXPECT_EQ(player.state()["state"]["depositBalance"], 600.0);

    // The price list opens over the bank and closes with its own button.
    click(player, "Pankki", "Command6");
    look = player.run(R"({"do":"look","screen":"Raportti"})");
    EXPECT_EQ(look["window"]["visible"], true);
    click(player, "Raportti", "Command1");
    look = player.run(R"({"do":"look","screen":"Pankki"})");
    EXPECT_EQ(look["window"]["visible"], true);
    click(player, "Pankki", "Command1");
    look = player.run(R"({"do":"look","screen":"Pankki"})");
    EXPECT_EQ(look["window"]["visible"], false);
}

TEST(HeadlessBank, BadWindowCommandsAreErrorsAndChangeNothing) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    const Json before = player.state();
    // Each line is bad in one way: the bank is clicked before it is opened, the screen or control
    // does not exist, a button is typed into, a scroll has a non-numeric value, a button is
    // ticked, or the screen name is a number.
    for (const char* line : {R"({"do":"click","screen":"Pankki","control":"Command2"})",
                             R"({"do":"click","screen":"Eiole","control":"Command2"})",
                             R"({"do":"click","screen":"Kontio","control":"Eiole"})",
                             R"({"do":"type","screen":"Kontio","control":"Command6","text":"x"})",
                             R"({"do":"scroll","screen":"Kontio","control":"Lista","value":"x"})",
                             R"({"do":"tick","screen":"Kontio","control":"Command6"})",
                             R"({"do":"look","screen":7})"}) {
        const Json out = player.run(line);
        EXPECT_TRUE(out.contains("error")) << line;
    }
    // The whole state part must be unchanged after all seven errors.
    EXPECT_EQ(player.state()["state"], before["state"]);
}

TEST(HeadlessMainWindow, NextDayAndTheMonthlyReportByTheirButtons) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // 29 days plus the next-day press of Command4 cross into a new month and open the monthly
    // report.
    player.run(R"({"do":"day","times":29})");
    const Json monthEnd = click(player, "Kontio", "Command4");
    ASSERT_FALSE(monthEnd.contains("error")) << monthEnd;
    Json look = player.run(R"({"do":"look","screen":"Kontio"})");
    // While the report is open, the main window is disabled and another next-day press is an
    // error. Closing the report enables it again, and the month counter reads 7.
    EXPECT_EQ(look["window"]["enabled"], false);
    EXPECT_TRUE(click(player, "Kontio", "Command4").contains("error"));
    look = player.run(R"({"do":"look","screen":"Raportti"})");
    EXPECT_EQ(look["window"]["visible"], true);
    click(player, "Raportti", "Command1");
    look = player.run(R"({"do":"look","screen":"Kontio"})");
    EXPECT_EQ(look["window"]["enabled"], true);
    EXPECT_EQ((*control(look, "Kuukausiz"))["text"], "7");
}

}  // namespace
}  // namespace kontio::headless
