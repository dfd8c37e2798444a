// The workforce screen played headless by its window and control names: every
// kind hired, wages and overtime set, a worker dismissed, and the month's
// wages then paid for the help that was hired.
#include <regex>

#include "assets/workforce.h"
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

class HeadlessWorkforce : public ::testing::Test {
  protected:
    HeadlessWorkforce() { player.run(newGame("Testi")); }

    // Each command shares one JSON object: `do`, `screen` (always Työvoima) and `control` are
    // written into `extra`, so extra fields such as `item` or `value` go in the same line. The
    // player's reply is returned as it is, an `error` key included.
    Json act(const std::string& what, const std::string& control, Json extra = Json::object()) {
        extra["do"] = what;
        extra["screen"] = "Työvoima";
        extra["control"] = control;
        return player.run(extra.dump());
    }
    Json click(const std::string& control) { return act("click", control); }
    Json choose(const std::string& item) { return act("select", "Lista", {{"item", item}}); }
    Json look() { return player.run(R"({"do":"look","screen":"Työvoima"})")["window"]; }
    // A missing name records a non-fatal failure and returns one shared empty Json, so the
    // caller's later checks fail instead of reading past the end.
    static const Json& control(const Json& window, const std::string& name) {
        for (const Json& c : window["controls"])
            if (c["name"] == name) return c;
        static const Json none;
        ADD_FAILURE() << "no control " << name;
        return none;
    }

    TempInstallation install{true};
    Player player{install.root()};
};

TEST_F(HeadlessWorkforce, HiresEveryKindSetsWagesAndOvertimeAndDismisses) {
    const Json opened = player.run(R"({"do":"click","screen":"Kontio","control":"Command8"})");
    ASSERT_FALSE(opened.contains("error")) << opened;
    Json window = look();
    EXPECT_EQ(window["visible"], true);
    EXPECT_EQ(control(window, "akkuna")["visible"], false);
    ASSERT_EQ(control(window, "Lista")["items"].size(), 14u);

    std::int64_t bill = 0;
    int overtimeKinds = 0;
    for (const HelpKind& k : kHelpKinds) {
        const std::string name(k.name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(choose(name).contains("error"));
        for (int i = 0; i < 2; ++i) ASSERT_FALSE(click("Command3").contains("error"));
        // A Nahkuri always shows wage 0 and never adds to the bill. Other kinds show their base
        // wage, plus 300 where the scroll is accepted. Metsuri's stored 7300 means a base of 7000.
        std::int64_t wage = k.type == WorkerType::Nahkuri ? 0 : k.baseWage;
        if (k.wageSettable) {
            const Json moved = act("scroll", "mittari", {{"value", 300}});
            ASSERT_FALSE(moved.contains("error")) << moved;
            wage = k.baseWage + 300;
        } else {
            EXPECT_TRUE(act("scroll", "mittari", {{"value", 300}}).contains("error"));
        }
        // Overtime is switched on for only the first four kinds that allow it. Later settable
        // kinds are neither clicked nor checked.
        if (k.overtimeSettable && overtimeKinds < 4) {
            ASSERT_FALSE(click("Command7").contains("error"));
            ++overtimeKinds;
        } else if (!k.overtimeSettable) {
            EXPECT_TRUE(click("Command7").contains("error"));
        }
        // Two workers of each kind, so two Metsuri add 2 × 7300 = 14600.
        if (k.type != WorkerType::Nahkuri) bill += 2 * wage;
        window = look();
        EXPECT_EQ(control(window, "työmies")["text"], "2");
        EXPECT_EQ(control(window, "palk")["text"], std::to_string(wage));
    }
    window = look();
    // Two hired for every kind in `kHelpKinds` gives 28.
    EXPECT_EQ(control(window, "Työläisiä")["text"], "28");
    EXPECT_EQ(control(window, "yhtpalk")["text"], std::to_string(bill));
    EXPECT_EQ(control(window, "Stres")["text"], "Ei stressiä");  // ten kinds rest
    EXPECT_EQ(control(window, "Moti")["text"], "Normaali");      // 300 over the standard
    Json s = player.state()["state"];
    EXPECT_EQ(s["workerCount"]["Metsuri"], 2);
    EXPECT_EQ(s["wage"]["Metsuri"], 7300);
    EXPECT_EQ(s["wage"]["Vahtikoira"], 100);
    EXPECT_EQ(s["overtime"]["Puutarhuri"], -1);
    EXPECT_EQ(s["overtime"]["Kirjanpitäjä"], 0);

    // Dismissing a forester: one time in three the court takes its share of cash.
    const double cashBefore = s["cash"].get<double>();
    choose("Metsuri");
    const Json dismissed = click("Command5");
    ASSERT_FALSE(dismissed.contains("error")) << dismissed;
    s = player.state()["state"];
    EXPECT_EQ(s["workerCount"]["Metsuri"], 1);
    const auto events = entriesWith(dismissed["shown"], "event");
    // With no event there was no court award and cash must be unchanged. Otherwise the amount is
    // read from the digits after "korvaamaan :" at the end of the text. For example,
    // "...korvaamaan :1500" means cash fell by exactly 1500.
    if (events.empty()) {
        EXPECT_EQ(s["cash"].get<double>(), cashBefore);
    } else {
        std::smatch award;
        const std::string text = events.front()["event"];
        ASSERT_TRUE(std::regex_search(text, award, std::regex("korvaamaan :(\\d+)$"))) << text;
        EXPECT_EQ(s["cash"].get<double>(), cashBefore - std::stod(award[1]));
    }
    // The one dismissed forester takes his 7300 off the total.
    EXPECT_EQ(control(look(), "yhtpalk")["text"], std::to_string(bill - 7300));

    // The machines are names only.
    click("Command4");
    // After Command4, a list item such as Traktori cannot be hired, and the worker counts stay
    // equal to those after the dismissal.
    choose("Traktori");
    EXPECT_TRUE(click("Command3").contains("error"));
    EXPECT_EQ(player.state()["state"]["workerCount"], s["workerCount"]);

    // Command1 closes the screen before the days are run.
    click("Command1");
    EXPECT_EQ(look()["visible"], false);

    // The month end pays the wages of the help that was hired.
    const Json month = player.run(R"({"do":"day","times":30})");
    // `paid` turns true at the first line of any report containing "Palkat :" and then stays true.
    bool paid = false;
    for (const Json& report : entriesWith(month["shown"], "report"))
        for (const Json& line : report["lines"])
            paid = paid || line.get<std::string>().find("Palkat :") != std::string::npos;
    EXPECT_TRUE(paid) << month;
    EXPECT_GT(player.state()["state"]["totalWages"].get<int>(), 0);
}

}  // namespace
}  // namespace kontio::headless
