// The headless player's commands, driven in-process line by line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless/session.h"
#include "state/new_game.h"
#include "tests/headless/player_support.h"

namespace kontio::headless {
namespace {

using namespace testing;

// The player takes the data folder's lock as the game does, and leaves a
// half-written save alone while another game holds the folder: that game may
// be writing it right now.
TEST(HeadlessSession, OnlyThePlayerHoldingTheFolderRemovesWhatAStoppedSaveLeft) {
    TempInstallation install(false);
    const fs::path data = install.root() / "Data";
    // Named after peli.sav with a suffix, as a save stopped midway would leave it.
    const fs::path part = data / "peli.sav.kesken-Ab12Cd";
    std::ofstream(part) << "puolikas";
    {
        // This scope stands for another game holding the folder. The Player created inside finds
        // the lock held elsewhere and must leave the part in place.
        GameLock game;
        ASSERT_EQ(game.take(data), GameLock::Result::Held);
        Player second(install.root());
        EXPECT_EQ(second.session.folderLock(), GameLock::Result::HeldElsewhere);
        EXPECT_TRUE(fs::exists(part));
    }
    // The lock was released when the scope closed, so this player takes it and removes the
    // leftover part.
    Player alone(install.root());
    EXPECT_EQ(alone.session.folderLock(), GameLock::Result::Held);
    EXPECT_FALSE(fs::exists(part));
    // While it plays, the folder is its own.
    GameLock another;
    EXPECT_EQ(another.take(data), GameLock::Result::HeldElsewhere);
}

// One look with "shown" gives every window, the shown ones whole as a look at
// each gives them, the hidden ones by name only: the web page repaints from it.
TEST(HeadlessLook, ShownGivesTheVisibleWindowsWhole) {
    TempInstallation install(true);
    Player player(install.root());
    ASSERT_FALSE(player.run(newGame("Testi")).contains("error"));
    // The plain look lists windows; the shown look must list the same windows in the same order.
    const Json plain = player.run(R"({"do":"look"})");
    const Json whole = player.run(R"({"do":"look","shown":true})");
    ASSERT_EQ(whole["windows"].size(), plain["windows"].size());
    int visible = 0;
    for (std::size_t i = 0; i < whole["windows"].size(); ++i) {
        const Json& w = whole["windows"][i];
        EXPECT_EQ(w["screen"], plain["windows"][i]["screen"]);
        if (w["visible"] == true) {
            ++visible;
            const Json one = player.run(Json{{"do", "look"}, {"screen", w["screen"]}}.dump());
            // A visible entry must equal, key for key, the window that a look at that one screen
            // returns.
            EXPECT_EQ(w, one["window"]) << w["screen"];
        } else {
            EXPECT_FALSE(w.contains("controls")) << w["screen"];
        }
    }
    // A new game leaves at least one window visible, so the comparison above is not empty.
    EXPECT_GT(visible, 0);
}

TEST(HeadlessNewGame, StartsOnTheFirstOfJune1980WithTheNewGameValues) {
    TempInstallation install(true);
    Player player(install.root());

    const Json started = player.run(newGame("Testi"));
    ASSERT_FALSE(started.contains("error")) << started;
    EXPECT_EQ(started["do"], "new");
    // A new game reports 21 progress steps, three more than continuing a save.
    EXPECT_EQ(started["progressSteps"], 21);
    const auto pictures = entriesWith(started["shown"], "picture");
    // With every picture present, there is one loaded entry per kNewGamePictures item, in the same
    // order and slot.
    ASSERT_EQ(pictures.size(), kNewGamePictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]["picture"], kNewGamePictures[i].picture);
        EXPECT_EQ(pictures[i]["slot"], kNewGamePictures[i].slot);
        EXPECT_EQ(pictures[i]["loaded"], true);
    }
    // No picture failed, so no fault question was asked.
    EXPECT_TRUE(entriesWith(started["shown"], "question").empty());

    const Json out = player.state();
    const Json& s = out["state"];
    EXPECT_EQ(s["playerName"], "Testi");
    EXPECT_EQ(s["gameMode"], "Vapaa");
    EXPECT_EQ(s["day"], 1);
    EXPECT_EQ(s["month"], 6);
    EXPECT_EQ(s["year"], 1980);
    EXPECT_EQ(s["seasonName"], "Kesä");
    EXPECT_EQ(s["cash"], 10000);
    EXPECT_EQ(s["stock"]["Rehu"], 20);
    EXPECT_EQ(s["stock"]["Leipä"], 0);
    EXPECT_EQ(s["barnCapacity"], 5);
    EXPECT_EQ(s["siloCapacity"], 50);
    EXPECT_EQ(s["storageCapacity"], 150);
    EXPECT_EQ(s["forestStandPercent"], 100);
    EXPECT_EQ(s["ridingLessonPrice"], 60);
    EXPECT_EQ(s["wage"]["Meijerityöntekijä"], 5000);
    EXPECT_EQ(s["wage"]["Tallimestari"], 7000);
    EXPECT_EQ(s["standardWage"]["Vahtikoira"], 100);
    EXPECT_EQ(s["basePrice"]["Turkki"], 1500);
    EXPECT_EQ(s["animals"]["horses"], 0);
    EXPECT_EQ(s["buildings"]["stable"], 0);
    EXPECT_EQ(s["isWeekend"], 0);
    // These ten products get a drift drawn from the seed within -2..2. The products in the next
    // list stay at 0.
    for (const char* drawn : {"Maito", "Liha", "Villa", "Muna", "Turkki", "Rehu", "Puu", "Lauta",
                              "Vihannes", "Juusto"}) {
        EXPECT_GE(s["priceDrift"][drawn], -2) << drawn;
        EXPECT_LE(s["priceDrift"][drawn], 2) << drawn;
    }
    for (const char* still : {"Jauho", "Vilja", "Lanta", "Leipä", "Vaate", "Makkara", "Leivos"})
        EXPECT_EQ(s["priceDrift"][still], 0) << still;

    const Json& h = out["held"];
    // Rahatila starts with one line holding the starting cash. LV, Eläimiä and Ratsastus start
    // empty.
    EXPECT_EQ(h["Rahatila"], Json::array({"10000"}));
    EXPECT_EQ(h["LV"], Json::array());
    EXPECT_EQ(h["Eläimiä"], Json::array());
    EXPECT_EQ(h["MyyMaito"], false);
    EXPECT_EQ(h["OstaRehu"], false);
    // The two screens start their rulla at different values: 1 for Tuotteet, 2 for Hevostalli.
    EXPECT_EQ(h["Tuotteet.rulla"], 1);
    EXPECT_EQ(h["Hevostalli.rulla"], 2);
    EXPECT_EQ(h["Metsitä"], false);
    EXPECT_EQ(h["Ratsastus"], Json::array());
}

TEST(HeadlessNewGame, TheBonusNameStartsWithAMillionOnlyAsWritten) {
    struct Case {
        const char* name;
        double cash;
    };
    // Only the exact spelling gets the million. Other cases, and the empty name, get the usual
    // 10000, and the empty name is still accepted.
    for (const Case& c : {Case{"Kultapata", 1000000}, Case{"kultapata", 10000},
                          Case{"KULTAPATA", 10000}, Case{"", 10000}}) {
        TempInstallation install(true);
        Player player(install.root());
        ASSERT_FALSE(player.run(newGame(c.name)).contains("error")) << c.name;
        EXPECT_EQ(player.state()["state"]["cash"], c.cash) << c.name;
    }
}

TEST(HeadlessNewGame, AcceptsOrRefusesNamesAndModes) {
    struct Case {
        std::string name, mode;
        bool accepted;
    };
    // Modes must match one of three spellings exactly, case included. Names are limited to 20
    // characters: twenty a's pass, twenty-one do not. The euro sign passes; the snowman, line
    // breaks and tabs are refused.
    const std::vector<Case> cases{
        {"Testi", "Vapaa", true},
        {"Testi", "Miljoona", true},
        {"Testi", "10 vuotta", true},
        {"Testi", "vapaa", false},
        {"Testi", "Helppo", false},
        {"Testi", "", false},
        {std::string(20, 'a'), "Vapaa", true},
        {std::string(21, 'a'), "Vapaa", false},
        // Characters are counted, not bytes: twenty ä's are forty bytes.
        {"ääääääääääääääääääää", "Vapaa", true},
        {"äääääääääääääääääääää", "Vapaa", false},
        {"Piippolan Vaari", "Vapaa", true},
        {"Matti €", "Vapaa", true},
        {"Lumi☃ukko", "Vapaa", false},
        {"Rivi\nvaihto", "Vapaa", false},
        {"Tab\tulator", "Vapaa", false},
        {"ÿ", "Vapaa", false},  // past the top once shifted in a saved game
    };
    for (const Case& c : cases) {
        TempInstallation install(true);
        Player player(install.root());
        const Json out = player.run(newGame(c.name, c.mode));
        // A reply without an error key counts as accepted.
        EXPECT_EQ(!out.contains("error"), c.accepted) << c.name << " / " << c.mode << ": " << out;
        const Json s = player.state()["state"];
        if (c.accepted) {
            EXPECT_EQ(s["playerName"], c.name);
            EXPECT_EQ(s["gameMode"], c.mode);
        } else {
            // A refused game leaves the record as the program started it.
            EXPECT_EQ(s["day"], 0);
            // The empty player name and day 0 are what the state shows before any new game.
            EXPECT_EQ(s["playerName"], "");
        }
    }
}

// A running game is not replaced: the second new is an error and the name stays Eka.
TEST(HeadlessNewGame, ASecondNewGameIsRefused) {
    TempInstallation install(true);
    Player player(install.root());
    ASSERT_FALSE(player.run(newGame("Eka")).contains("error"));
    EXPECT_TRUE(player.run(newGame("Toka")).contains("error"));
    EXPECT_EQ(player.state()["state"]["playerName"], "Eka");
}

// Each bad line must give a reply whose only key is error, and the session keeps reading lines.
TEST(HeadlessInput, BadLinesGetOneErrorLineAndThePlayerGoesOn) {
    TempInstallation install(true);
    Player player(install.root());
    // Covers text that is not JSON, JSON that is not an object, a do that is missing, not a
    // string, unknown or wrongly cased, missing or mistyped fields, extra fields, a day before any
    // game, and answer lists with any element outside the accepted forms.
    const std::vector<std::string> before{
        "not json",
        "{\"do\":",
        "[1,2]",
        "42",
        "\"day\"",
        "null",
        "{}",
        R"({"do":5})",
        R"({"do":"fly"})",
        R"({"do":"DAY"})",
        R"({"do":"day"})",  // no game yet
        R"({"do":"day","times":3})",
        R"({"do":"new","name":"Testi"})",
        R"({"do":"new","mode":"Vapaa"})",
        R"({"do":"new","name":7,"mode":"Vapaa"})",
        R"({"do":"new","name":"Testi","mode":["Vapaa"]})",
        R"({"do":"new","name":"Testi","mode":"Vapaa","seed":3})",
        R"({"do":"state","extra":1})",
        R"({"do":"answers"})",
        R"({"do":"answers","with":"yes"})",
        R"({"do":"answers","with":[1]})",
        R"({"do":"answers","with":["no",null]})",
        R"({"do":"answers","with":[{"text":1}]})",
        R"({"do":"answers","with":[{"text":"a","more":"b"}]})",
    };
    for (const std::string& line : before) {
        const Json out = player.run(line);
        EXPECT_TRUE(out.contains("error")) << line << " gave " << out;
        EXPECT_EQ(out.size(), 1u) << line << " gave " << out;
    }
    // A refused list of answers queues none of them.
    EXPECT_EQ(player.run(R"({"do":"answers","with":[]})")["queued"],
              (Json{{"answers", 0}, {"texts", 0}}));

    ASSERT_FALSE(player.run(newGame("Testi")).contains("error"));
    // Refused before any press: zero, negatives, 100001, the largest 64-bit value, text, a
    // fraction, 1e3 (exponent form, though it stands for 1000), a boolean, null, and a misspelt
    // key.
    const std::vector<std::string> after{
        R"({"do":"day","times":0})",      R"({"do":"day","times":-1})",
        R"({"do":"day","times":100001})", R"({"do":"day","times":18446744073709551615})",
        R"({"do":"day","times":"3"})",    R"({"do":"day","times":2.5})",
        R"({"do":"day","times":1e3})",    R"({"do":"day","times":true})",
        R"({"do":"day","times":null})",   R"({"do":"day","time":3})",
    };
    for (const std::string& line : after) {
        const Json out = player.run(line);
        EXPECT_TRUE(out.contains("error")) << line << " gave " << out;
    }
    // The new game's day 1 is unchanged, so none of the refused lines pressed a day.
    EXPECT_EQ(player.state()["state"]["day"], 1) << "no refused line pressed a day";

    const Json pressed = player.run(R"({"do":"day","times":3})");
    EXPECT_EQ(pressed["pressed"], 3);
    // Three presses from 1.6.1980 land on 4.6.1980.
    EXPECT_EQ(pressed["date"], "4.6.1980");
}

TEST(HeadlessInput, TheFirstUnknownFieldAsWrittenIsNamed) {
    TempInstallation install(true);
    Player player(install.root());
    // The error names zeta, the first unknown key as written rather than the first alphabetically,
    // wherever do stands in the object.
    EXPECT_EQ(player.run(R"({"do":"state","zeta":1,"alpha":2})")["error"],
              "unknown field \"zeta\" for \"state\"");
    EXPECT_EQ(player.run(R"({"zeta":1,"alpha":2,"do":"state"})")["error"],
              "unknown field \"zeta\" for \"state\"");
}

// Reading a line must not slow down with the square of its keys: 100000 keys
// take well under a second, where searching the keys read so far for each new
// one took more than ten seconds.
TEST(HeadlessInput, ALineWithVeryManyKeysGetsOneErrorLineQuickly) {
    constexpr int kKeys = 100000;
    std::string keys;
    // Keys run from k99999 down to k0, so the first unknown key as written is k99999.
    for (int i = kKeys - 1; i >= 0; --i)
        keys += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
    const std::string objectOfKeys = "{" + keys.substr(1) + "}";
    // Three cases: many unknown fields, an answer that is an object with many keys, and a top
    // level that is an array. Each must end in exactly one error line.
    const struct {
        std::string line, error;
    } cases[] = {
        {R"({"do":"state")" + keys + "}", "unknown field \"k99999\" for \"state\""},
        {R"({"do":"answers","with":[)" + objectOfKeys + "]}",
         "an answer is \"yes\", \"no\", true, false, a text or {\"text\": \"...\"}"},
        {"[" + objectOfKeys + "]", "a command is a JSON object"},
    };
    TempInstallation install(true);
    Player player(install.root());
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const Json out = player.run(c.line);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(out, (Json{{"error", c.error}})) << c.line.substr(0, 40);
        // The five-second bound leaves wide room above the quick path while still failing a
        // quadratic one.
        EXPECT_LT(took.count(), 5.0) << c.line.substr(0, 40);
    }
}

TEST(HeadlessInput, BlankLinesAreIgnored) {
    TempInstallation install(true);
    Player player(install.root());
    for (const char* blank : {"", " ", "\t", "\r", "  \r"})
        EXPECT_FALSE(player.session.handleLine(blank).has_value());
    // A line end left by a CR LF file does not stand in the way.
    EXPECT_FALSE(player.run(newGame("Testi") + "\r").contains("error"));
}

TEST(HeadlessAnswers, QuestionsTakeTheQueueInOrderThenYesByDefault) {
    TempInstallation install(false);  // every picture missing: fault 53 each time
    Player player(install.root());
    // Two answers queued before any question: yes as a word and as true.
    EXPECT_EQ(player.run(R"({"do":"answers","with":["yes",true]})")["queued"]["answers"], 2);

    const Json out = player.run(newGame("Testi"));
    ASSERT_FALSE(out.contains("error")) << out;
    const auto questions = entriesWith(out["shown"], "question");
    // Seventeen pictures fail; the handler asks about the first eight only.
    ASSERT_EQ(questions.size(), 8u);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        EXPECT_EQ(questions[i]["title"], "VikaTila");
        EXPECT_EQ(questions[i]["icon"], "critical");
        EXPECT_EQ(questions[i]["answer"], "yes");
        // The first two questions use the queued answers. From the third on the queue is empty,
        // yes comes by default, and default is true.
        EXPECT_EQ(questions[i]["default"], i >= 2) << i;
    }
    // Each question follows the picture that failed.
    const Json& shown = out["shown"];
    std::size_t first = 0;
    while (first < shown.size() && !shown[first].contains("picture")) ++first;
    // Finds the first picture entry; the entry right after it must be the question about that
    // picture.
    ASSERT_LT(first + 1, shown.size());
    EXPECT_EQ(shown[first]["loaded"], false);
    EXPECT_EQ(shown[first + 1]["question"], questions[0]["question"]);
    EXPECT_NE(questions[0]["question"].get<std::string>().find("vikanro.53"), std::string::npos);
    EXPECT_NE(questions[4]["question"].get<std::string>().find("Huom!"), std::string::npos);

    // faultCount counts all 17 faults, not only the eight that were asked about.
    EXPECT_EQ(player.state()["state"]["faultCount"], 17);
}

// A picture that is there but damaged is told of as a bad picture, as the
// game's windows would find it, and no window shows it.
TEST(HeadlessAnswers, ADamagedPictureIsABadPictureNotALoadedOne) {
    TempInstallation install(true);
    // Overwrites the bank picture with text bytes, so the file exists but is not a JPEG.
    std::ofstream(Installation(install.root()).resolve("\\Kuvat\\pankki.jpg"),
                  std::ios::binary | std::ios::trunc)
        << "ei kuva";
    Player player(install.root());
    const Json out = player.run(newGame("Testi"));
    ASSERT_FALSE(out.contains("error")) << out;
    const auto questions = entriesWith(out["shown"], "question");
    ASSERT_EQ(questions.size(), 1u);
    // The single question names vikanro.481, not the 53 that a missing picture gives.
    EXPECT_NE(questions[0]["question"].get<std::string>().find("vikanro.481"), std::string::npos);
    for (const Json& e : out["shown"])
        if (e.contains("picture") && e["picture"] == "\\Kuvat\\pankki.jpg") {
            EXPECT_EQ(e["loaded"], false);
            EXPECT_EQ(e["damaged"], true);
        }
    // Pankki must not take the damaged file as its background.
    EXPECT_NE(player.run(R"({"do":"look","screen":"Pankki"})")["window"]["background"],
              "\\Kuvat\\pankki.jpg");
}

TEST(HeadlessAnswers, NoToAFaultEndsTheProgramAfterItsLine) {
    TempInstallation install(false);
    Player player(install.root());
    // yes to the first fault, no to the second. The third queued answer is never used.
    player.run(R"({"do":"answers","with":["yes","no","yes"]})");

    const Json out = player.run(newGame("Testi"));
    EXPECT_EQ(out["ended"], true) << out;
    EXPECT_TRUE(player.session.ended());
    const Json& shown = out["shown"];
    const auto questions = entriesWith(shown, "question");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1]["answer"], "no");
    // programEnd is the last entry, after the question that ended the program.
    EXPECT_EQ(shown.back(), (Json{{"programEnd", true}}));
    // The loader stopped at the second picture: four steps of its bar before
    // the pictures and one after the first.
    EXPECT_EQ(entriesWith(shown, "picture").size(), 2u);
    EXPECT_EQ(out["progressSteps"], 5);
    // After the end every command is an error, state included.
    EXPECT_TRUE(player.run(R"({"do":"state"})").contains("error"));
}

TEST(HeadlessAnswers, TextsGoToPromptsAndTheirDefaultWhenNoneIsLeft) {
    TempInstallation install(true);
    Player player(install.root());
    const Json queued =
        player.run(R"({"do":"answers","with":["Matti",{"text":"no"},"no","Yes"]})")["queued"];
    // "Matti", {"text":"no"} and "Yes" become texts and "no" an answer: the object form and the
    // capitalised Yes are texts, not answers.
    EXPECT_EQ(queued, (Json{{"answers", 1}, {"texts", 3}}));

    RecordingHost& host = player.session.host();
    // Prompts take texts in queue order and then fall back to their own default text.
    EXPECT_EQ(host.askText("Nimesi", "Topten", "Piippolan Vaari"), "Matti");
    EXPECT_EQ(host.askText("Nimesi", "Topten", "Piippolan Vaari"), "no");
    EXPECT_EQ(host.askText("Nimesi", "Topten", "Piippolan Vaari"), "Yes");
    EXPECT_EQ(host.askText("Nimesi", "Topten", "Piippolan Vaari"), "Piippolan Vaari");
    // The yes/no question takes the one queued no, then defaults to yes once the queue is empty.
    EXPECT_FALSE(host.askYesNo("Lopeta peli", "?", Icon::Question));
    EXPECT_TRUE(host.askYesNo("Lopeta peli", "?", Icon::Question));

    const Json shown = host.takeShown();
    // Four prompts and two questions, in the order they were asked.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], (Json{{"prompt", "Nimesi"},
                              {"title", "Topten"},
                              {"defaultText", "Piippolan Vaari"},
                              {"answer", "Matti"},
                              {"default", false}}));
    EXPECT_EQ(shown[3]["answer"], "Piippolan Vaari");
    EXPECT_EQ(shown[3]["default"], true);
    EXPECT_EQ(shown[4]["answer"], "no");
    EXPECT_EQ(shown[4]["icon"], "question");
    EXPECT_EQ(shown[5]["default"], true);
}

TEST(HeadlessDay, APressMadeBeforeANewGameIsRefused) {
    TempInstallation install(true);
    Player player(install.root());
    const Json out = player.run(R"({"do":"day"})");
    EXPECT_TRUE(out.contains("error"));
    // The refused press leaves the day at 0, as before any game.
    EXPECT_EQ(player.state()["state"]["day"], 0);
}

TEST(HeadlessDay, TheMonthlyReportIsClosedBeforeTheNextPress) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));

    const Json month = player.run(R"({"do":"day","times":30})");
    EXPECT_EQ(month["pressed"], 30);
    // Thirty presses from 1.6.1980 reach 1.7.1980, crossing the month's end.
    EXPECT_EQ(month["date"], "1.7.1980");
    const Json& shown = month["shown"];
    std::vector<std::string> windowSteps;
    for (const Json& e : shown) {
        if (e.contains("report")) windowSteps.push_back("report");
        if (e.contains("reportWindow")) windowSteps.push_back("closed");
        if (e.contains("mainWindow")) windowSteps.push_back(e["mainWindow"]);
    }
    // Order expected within one reply: the report shows, the main window is disabled, the report
    // closes, and the main window is enabled again.
    EXPECT_EQ(windowSteps, (std::vector<std::string>{"report", "disabled", "closed", "enabled"}));
    const auto reports = entriesWith(shown, "report");
    ASSERT_EQ(reports.size(), 1u);
    const std::string caption = reports[0]["report"];
    EXPECT_TRUE(caption.starts_with("Testi")) << caption;
    EXPECT_TRUE(caption.ends_with("1.7.1980")) << caption;

    const Json out = player.state();
    EXPECT_EQ(out["state"]["monthTurnover"], 0);
    // The month's end adds one LV line and a second Rahatila line after the one the new game
    // wrote.
    EXPECT_EQ(out["held"]["LV"].size(), 1u);
    EXPECT_EQ(out["held"]["Rahatila"].size(), 2u);

    // The next press finds the main window enabled and shows no change to it.
    const Json next = player.run(R"({"do":"day"})");
    EXPECT_TRUE(entriesWith(next["shown"], "mainWindow").empty()) << next;
}

TEST(HeadlessDay, ChristmasShowsTheEventWindowAndTheNextPressHidesIt) {
    TempInstallation install(true);
    Player player(install.root());
    player.run(newGame("Testi"));
    // 202 presses from 1.6.1980 reach 23.12.1980, one day before the event.
    EXPECT_EQ(player.run(R"({"do":"day","times":202})")["date"], "23.12.1980");

    const Json eve = player.run(R"({"do":"day"})");
    bool gift = false;
    for (const Json& e : entriesWith(eve["shown"], "event"))
        if (e["picture"] == "\\Kuvat\\sattumat\\joulu.jpg" &&
            e["event"].get<std::string>().starts_with("Joulu 24.12.1980. Sait"))
            gift = true;
    EXPECT_TRUE(gift) << eve;

    const Json after = player.run(R"({"do":"day"})");
    // The following press carries an eventWindow entry for the window shown the day before.
    EXPECT_FALSE(entriesWith(after["shown"], "eventWindow").empty()) << after;
}

TEST(HeadlessRun, TheSameSeedGivesTheSameLinesForAMonth) {
    TempInstallation install(true);
    const std::vector<std::string> script{newGame("Testi"), R"({"do":"day","times":15})",
                                          R"({"do":"answers","with":["yes"]})",
                                          R"({"do":"day","times":15})", R"({"do":"state"})"};
    // Each run builds a fresh session on the same folder. value() throws if any scripted line
    // gives no output.
    auto play = [&](std::uint64_t seed) {
        Session session(Options{seed, install.root()});
        std::string all;
        for (const std::string& line : script) all += session.handleLine(line).value() + "\n";
        return all;
    };
    // Two runs with seed 7 must match line for line, and the month's end date must appear in them.
    const std::string first = play(7);
    EXPECT_EQ(first, play(7));
    EXPECT_NE(first.find("\"date\":\"1.7.1980\""), std::string::npos);
}

// A hover without a control is the mouse over the bare window: every heading
// that a picture's name replaced comes back.
TEST(HeadlessHover, TheBareWindowGivesEachHeadingBack) {
    TempInstallation install(true);
    Player player(install.root());
    ASSERT_FALSE(player.run(newGame("Testi")).contains("error"));
    struct Case {
        const char* opener;
        const char* screen;
        const char* picture;
        const char* named;
        const char* bare;
    };
    for (const Case& c :
         {Case{"Command3", "Tuotteet", "Picture7", "Tuotteet : Turkikset", "Tuotteet : "},
          {"Command1", "Eläimet", "Image4", "Eläimet : Kana", "Eläimet :"},
          {"Command2", "Rakennukset", "Picture4", "Rakennus : Saha", "Rakennukset : "}}) {
        // Each screen spells its heading its own way, so the cases keep the exact texts, trailing
        // spaces included.
        SCOPED_TRACE(c.screen);
        const auto aihe = [&] {
            const Json look = player.run(Json{{"do", "look"}, {"screen", c.screen}}.dump());
            for (const Json& k : look["window"]["controls"])
                if (k["name"] == "aihe") return k["text"].get<std::string>();
            // A look without aihe gives a marker text that no case expects, so the check fails
            // instead of throwing.
            return std::string("(none)");
        };
        const auto hover = [&](const char* control) {
            Json line{{"do", "hover"}, {"screen", c.screen}};
            if (control) line["control"] = control;
            return player.run(line.dump());
        };
        // A window not shown takes no hover.
        EXPECT_TRUE(hover(nullptr).contains("error"));
        player.run(Json{{"do", "click"}, {"screen", "Kontio"}, {"control", c.opener}}.dump());
        ASSERT_FALSE(hover(c.picture).contains("error"));
        EXPECT_EQ(aihe(), c.named);
        const Json bare = hover(nullptr);
        ASSERT_FALSE(bare.contains("error")) << bare;
        EXPECT_EQ(aihe(), c.bare);
        // Command1 closes the screen, so the next case starts again from Kontio.
        player.run(Json{{"do", "click"}, {"screen", c.screen}, {"control", "Command1"}}.dump());
    }

    // The main window's buttons: the one under the mouse grows to 14, the bare
    // window puts every one back to 12.
    const auto sizes = [&] {
        std::vector<int> found;
        const Json look = player.run(R"({"do":"look","screen":"Kontio"})");
        for (const Json& k : look["window"]["controls"])
            if (k.contains("captionSize")) found.push_back(k["captionSize"].get<int>());
        return found;
    };
    // Kontio has eleven controls with captionSize, all at 12.
    EXPECT_EQ(sizes(), std::vector<int>(11, 12));
    player.run(R"({"do":"hover","screen":"Kontio","control":"Command7"})");
    std::vector<int> one(11, 12);
    // Command7 is the seventh of them in look order, index 6.
    one[6] = 14;
    EXPECT_EQ(sizes(), one);
    player.run(R"({"do":"hover","screen":"Kontio"})");
    EXPECT_EQ(sizes(), std::vector<int>(11, 12));
}

TEST(HeadlessTimers, AWindowsTimerFiresOnlyWhileItRuns) {
    TempInstallation install(true);
    Player player(install.root());
    const auto fire = [&](const char* screen, const char* timer, int times) {
        return player.run(
            Json{{"do", "timer"}, {"screen", screen}, {"control", timer}, {"times", times}}.dump());
    };
    // Before "Aloita uusi tilanne" the loader is not armed; the draws run.
    EXPECT_EQ(fire("Alku", "Timer1", 5)["fired"], 0);
    EXPECT_EQ(fire("Alku", "Timer2", 3)["fired"], 3);
    // Before the game starts, the timers of Kontio and Pankki are refused.
    EXPECT_TRUE(fire("Kontio", "Timer1", 1).contains("error"));
    EXPECT_TRUE(fire("Pankki", "Timer1", 1).contains("error"));
    // Typing a name and clicking Command1 arms the loader but does not start the game yet.
    player.run(R"({"do":"type","screen":"Alku","control":"Nimesi","text":"Testi"})");
    player.run(R"({"do":"click","screen":"Alku","control":"Command1"})");
    EXPECT_FALSE(player.session.started());
    // The armed loader runs whole on its one tick, and stops the draws.
    EXPECT_EQ(fire("Alku", "Timer1", 5)["fired"], 1);
    EXPECT_TRUE(player.session.started());
    EXPECT_EQ(fire("Alku", "Timer2", 3)["fired"], 0);
    // Once started, Kontio's timer fires as many times as asked.
    EXPECT_EQ(fire("Kontio", "Timer1", 2)["fired"], 2);
}

TEST(HeadlessHelp, ListsEveryCommandWithItsFields) {
    TempInstallation install(true);
    Player player(install.root());
    const Json out = player.run(R"({"do":"help"})");
    // Fields are listed in the order the command takes them.
    EXPECT_EQ(out["commands"]["new"], Json::array({"name", "mode"}));
    EXPECT_EQ(out["commands"]["day"], Json::array({"times"}));
    EXPECT_TRUE(out["commands"].contains("answers"));
    EXPECT_TRUE(out["commands"].contains("state"));
}

}  // namespace
}  // namespace kontio::headless
