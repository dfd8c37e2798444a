// Saved games: the file's lines, reading a game back, damaged and short files,
// the names a game may have, and saves that fail or stop half-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "state/codec.h"
#include "state/numerics.h"
#include "state/saved_game.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::writeBytes;

class SavedGames : public testing::TempDir {
  protected:
    void SetUp() override {
        TempDir::SetUp();
        fs::create_directories(dir / "Data");
        game.install = Installation(dir);
        reader.install = Installation(dir);
        testing::setUpBusyFarm(game);
        testing::setUpNewFarm(reader.state);
    }
    void TearDown() override {
        setFileStepHook({});
        TempDir::TearDown();
    }

    fs::path data(const std::string& name) const { return dir / "Data" / name; }

    // The busy farm's plain lines with some changed, written as a game file.
    void writeGame(const std::string& file, std::vector<std::string> lines) {
        ASSERT_TRUE(writeScrambledLines(data(file), lines));
    }
    std::vector<std::string> busyLines() const { return savedGameLines(game); }

    // The fault numbers the reader's player was asked about, in order.
    std::vector<int> askedFaults() const {
        std::vector<int> numbers;
        for (const auto& q : readerHost.questions) {
            const auto at = q.text.find("vikanro.");
            numbers.push_back(at == std::string::npos ? -1 : std::stoi(q.text.substr(at + 8)));
        }
        return numbers;
    }

    testing::FakeHost host, readerHost;
    testing::ScriptedRandom random;
    Game game{random, host};
    // A second game on a new farm, that opens what the first one saved.
    Game reader{random, readerHost};
};

// Line numbers as the file counts them, from 1.
struct FileLine {
    std::size_t line;
    std::string text;
};

TEST_F(SavedGames, TheLinesFollowTheFileOrder) {
    const auto lines = busyLines();
    // 82 head lines, six counts and seven items, 47 tail lines.
    ASSERT_EQ(lines.size(), 82u + 6 + 7 + 47);
    const std::vector<FileLine> cases{
        {1, "Äijälä Öljy"},
        {2, "2510.5"},
        {3, "123456.75"},
        {4, "0.1"},
        {5, "4"},
        {6, "17"},
        {7, "12"},
        {8, "1983"},
        {9, "3"},
        {14, "8"},
        {15, "100"},
        {31, "116"},
        {32, "-8"},
        {48, "8"},
        {49, "25"},
        {50, "350"},
        {51, "1"},
        {54, "4"},
        {55, "450"},
        {56, "5"},
        {60, "9"},
        {61, "11"},
        {62, "12"},
        {63, "13"},
        {64, "45"},
        {65, "20"},
        {78, "33"},
        {79, "1240"},
        {80, "-3300"},
        {81, "80"},
        {82, "3"},
        // LV, Netto, Rahatila, YHTPalkat, Eläimiä, Rakennuksia
        {83, "2"},
        {84, "100"},
        {85, "-50"},
        {86, "0"},
        {87, "2"},
        {88, "10000"},
        {89, "2510.5"},
        {90, "1"},
        {91, "7000"},
        {92, "1"},
        {93, "33"},
        {94, "1"},
        {95, "45"},
        // MyyMuna, MyyMaito, .. OstaRehu (6th) .. MyyJauho (17th), then the interval bar
        {96, "1"},
        {97, "0"},
        {101, "1"},
        {111, "0"},
        {112, "1"},
        {113, "0"},
        {114, "10 vuotta"},
        // overtime Nahkuri, Metsuri, Siementäjä; wages Nahkuri, Siementäjä
        {115, "False"},
        {119, "True"},
        {128, "True"},
        {129, "1000"},
        {142, "14013"},
    };
    for (const FileLine& c : cases) EXPECT_EQ(lines.at(c.line - 1), c.text) << "line " << c.line;
}

TEST_F(SavedGames, EmptyHistoryListsAreSixZeros) {
    game.held.history = {};
    const auto lines = busyLines();
    ASSERT_EQ(lines.size(), 135u);
    for (std::size_t i = 82; i < 88; ++i) EXPECT_EQ(lines[i], "0") << "line " << i + 1;
}

TEST_F(SavedGames, AGameReadsBackIntoTheSameState) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    // What the file does not carry stays as it was in the reading game.
    reader.state.score = 77;
    reader.state.totalWages = 21100;
    reader.state.overtimePay = 450;
    reader.state.motivation[WorkerType::Metsuri] = 2;
    testing::openGameFile(reader, "peli.sav");

    EXPECT_TRUE(readerHost.questions.empty());
    EXPECT_EQ(savedGameLines(reader), savedGameLines(game));
    const GameState& r = reader.state;
    EXPECT_EQ(r.playerName, "Äijälä Öljy");
    EXPECT_EQ(r.cash, 2510.5f);
    EXPECT_EQ(r.depositBalance, 0.1f);
    EXPECT_EQ(r.month, 12);
    EXPECT_EQ(r.ridingLessonPrice, 80);
    EXPECT_EQ(r.overtime[WorkerType::Metsuri], kTrue);
    EXPECT_EQ(r.wage[WorkerType::Siementaja], 14013);
    EXPECT_EQ(reader.held.lessonPricePosition, 3);
    EXPECT_EQ(reader.held.tradeInterval, 0);
    EXPECT_TRUE(reader.held.autoTrade[Product::Jauho]);
    EXPECT_FALSE(reader.held.autoTrade[Product::Maito]);
    EXPECT_EQ(reader.held.history, game.held.history);
    EXPECT_EQ(r.score, 77.0f);
    EXPECT_EQ(r.totalWages, 21100);
    EXPECT_EQ(r.overtimePay, 450);
    EXPECT_EQ(r.motivation[WorkerType::Metsuri], 2);
    // The season and the base prices are the callers' work.
    EXPECT_EQ(r.seasonName, "Kesä");
    EXPECT_FALSE(fs::exists(data("temp.dat")));
}

TEST_F(SavedGames, OpeningAppendsToTheHistoryLists) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    reader.held.history[History::LV] = {"1"};
    testing::openGameFile(reader, "peli.sav");
    EXPECT_EQ(reader.held.history[History::LV], (std::vector<std::string>{"1", "100", "-50"}));
}

TEST_F(SavedGames, SavingAgainWhatWasOpenedGivesTheSameBytes) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    const std::string first = fileBytes(data("peli.sav"));
    testing::openGameFile(reader, "peli.sav");
    ASSERT_EQ(saveGame(reader, "peli.sav"), SaveResult::Written);
    EXPECT_EQ(fileBytes(data("peli.sav")), first);

    // Each character is stored 3 codes higher; the line ends are plain CR LF.
    const std::string name = "\xC4\x69\x6A\xE4\x6C\xE4 \xD6\x6C\x6A\x79";  // Äijälä Öljy
    EXPECT_EQ(first.substr(0, name.size() + 2), scramble(name) + "\r\n");
    EXPECT_EQ(first.substr(name.size() + 2, 8), scramble("2510.5") + "\r\n");
    EXPECT_EQ(fileBytes(data("Savetus.dat")), "peli.sav\r\n");
    EXPECT_FALSE(fs::exists(data("temp.dat")));
}

TEST_F(SavedGames, AFileCutShortAfterLine40ZeroesTheRest) {
    auto lines = busyLines();
    lines.resize(40);
    writeGame("lyhyt.sav", lines);
    testing::openGameFile(reader, "lyhyt.sav");

    // 42 head lines, six counts and 47 tail lines are missing; the player is
    // asked about the first eight.
    EXPECT_EQ(readerHost.questions.size(), 8u);
    EXPECT_EQ(askedFaults(), std::vector<int>(8, 62));
    EXPECT_EQ(reader.state.faultCount, 95);
    const GameState& r = reader.state;
    EXPECT_EQ(r.stock[Product::Leivos], 116);       // line 31
    EXPECT_EQ(r.priceDrift[Product::Makkara], 0);   // line 47 is gone
    EXPECT_EQ(r.priceDrift[Product::Lauta], -1);    // line 39
    EXPECT_EQ(r.priceDrift[Product::Vihannes], 0);  // line 40 is read; line 41 not
    EXPECT_EQ(r.barnCapacity, 0);
    EXPECT_EQ(r.buildings.stable, 0);
    EXPECT_EQ(r.workerCount[WorkerType::Metsuri], 0);
    EXPECT_EQ(r.monthTurnover, 0);
    // The price bar reads 0 and, moved there, sets the lesson price.
    EXPECT_EQ(reader.held.lessonPricePosition, 0);
    EXPECT_EQ(r.ridingLessonPrice, 20);
    for (const auto& list : reader.held.history) EXPECT_TRUE(list.empty());
    EXPECT_EQ(r.gameMode, "");
    for (std::size_t w = 0; w < kWorkerTypeCount; ++w) {
        EXPECT_EQ(r.overtime[w], kFalse);
        EXPECT_EQ(r.wage[w], 0);
    }
    for (bool ticked : reader.held.autoTrade) EXPECT_FALSE(ticked);
    EXPECT_EQ(reader.held.tradeInterval, 0);

    reportOpeningFaults(reader);
    EXPECT_EQ(readerHost.messages, std::vector<std::string>{testing::kOpeningTroubles});
    EXPECT_EQ(reader.state.faultCount, 0);
}

TEST_F(SavedGames, MissingTailLinesRepeatTheLastTailValue) {
    game.held.tradeInterval = 1;
    auto lines = busyLines();
    lines.resize(lines.size() - 47 + 18);  // up to the interval bar, "1"
    writeGame("lyhyt.sav", lines);
    testing::openGameFile(reader, "lyhyt.sav");
    EXPECT_EQ(askedFaults(), std::vector<int>(8, 62));
    EXPECT_EQ(reader.state.gameMode, "1");
    for (std::size_t w = 0; w < kWorkerTypeCount; ++w) {
        EXPECT_EQ(reader.state.overtime[w], kTrue);
        EXPECT_EQ(reader.state.wage[w], 1);
    }
}

TEST_F(SavedGames, MissingListLinesRepeatTheLastCountAndItem) {
    auto lines = busyLines();
    lines.resize(84);  // the LV count 2 and its first item, "100"
    writeGame("lyhyt.sav", lines);
    testing::openGameFile(reader, "lyhyt.sav");
    for (const auto& list : reader.held.history)
        EXPECT_EQ(list, (std::vector<std::string>{"100", "100"}));
}

struct Damage {
    std::string what;
    std::size_t line;  // counted from 1
    std::string text;
    int fault;  // 0 for none
    std::function<void(const Game&)> check;
};

TEST_F(SavedGames, ADamagedLineIsReportedAndItsFieldKept) {
    const std::vector<Damage> cases{
        {"a word for the day", 6, "kaksi", 13, [](const Game& g) { EXPECT_EQ(g.state.day, 1); }},
        {"a day beyond 8 bits", 6, "256", 6, [](const Game& g) { EXPECT_EQ(g.state.day, 1); }},
        {"cash beyond a float", 2, "1e39", 6,
         [](const Game& g) { EXPECT_EQ(g.state.cash, 10000.0f); }},
        {"spaces around cash", 2, "  2510.5 ", 0,
         [](const Game& g) { EXPECT_EQ(g.state.cash, 2510.5f); }},
        {"a wage beyond 32 bits", 142, "3000000000", 6,
         [](const Game& g) { EXPECT_EQ(g.state.wage[WorkerType::Siementaja], 3000); }},
        {"the price bar past its end", 82, "5", 380,
         [](const Game& g) {
             EXPECT_EQ(g.held.lessonPricePosition, 2);
             EXPECT_EQ(g.state.ridingLessonPrice, 80);  // line 81 stands
         }},
        {"a box neither ticked nor unticked", 96, "2", 380,
         [](const Game& g) { EXPECT_FALSE(g.held.autoTrade[Product::Muna]); }},
        {"the interval bar past its end", 113, "-1", 380,
         [](const Game& g) { EXPECT_EQ(g.held.tradeInterval, 1); }},
        {"overtime that is not a flag", 119, "ehkä", 13,
         [](const Game& g) { EXPECT_EQ(g.state.overtime[WorkerType::Metsuri], kFalse); }},
        {"a count that is not a number", 83, "kaksi", 13,
         [](const Game& g) { EXPECT_TRUE(g.held.history[History::LV].empty()); }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        testing::setUpNewFarm(reader.state);
        reader.held = HeldValues{};
        readerHost.questions.clear();
        auto lines = busyLines();
        lines.at(c.line - 1) = c.text;
        writeGame("vika.sav", lines);
        testing::openGameFile(reader, "vika.sav");
        if (c.fault == 0) {
            EXPECT_TRUE(askedFaults().empty());
        } else if (c.line == 83) {
            // The two items of LV are then read as counts and lists, and so on.
            ASSERT_FALSE(askedFaults().empty());
            EXPECT_EQ(askedFaults().front(), c.fault);
        } else {
            EXPECT_EQ(askedFaults(), std::vector<int>{c.fault});
            EXPECT_EQ(reader.state.gameMode, "10 vuotta");  // the rest is read
        }
        c.check(reader);
    }
}

TEST_F(SavedGames, ALineStoredBelowTheShiftIsReadAsEmpty) {
    std::vector<std::string> stored;
    for (const std::string& line : busyLines()) stored.push_back(scramble(toStorableCp1252(line)));
    stored.at(5) = "\x01";  // the day
    ASSERT_TRUE(replaceFileLines(data("vika.sav"), stored));
    testing::openGameFile(reader, "vika.sav");
    EXPECT_EQ(askedFaults(), (std::vector<int>{5, 13}));
    EXPECT_EQ(reader.state.day, 1);
    EXPECT_EQ(reader.state.month, 12);
}

TEST_F(SavedGames, OtherLineEndsReadAsTheGameItself) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    const std::string crLf = fileBytes(data("peli.sav"));
    for (const char* end : {"\n", "\r"}) {
        SCOPED_TRACE(end == std::string("\n") ? "LF" : "CR");
        std::string other;
        for (const std::string& line : splitLines(crLf)) other += line + end;
        writeBytes(data("muu.sav"), other);
        Game copy{random, readerHost, Installation(dir)};
        testing::setUpNewFarm(copy.state);
        readerHost.questions.clear();
        testing::openGameFile(copy, "muu.sav");
        EXPECT_TRUE(askedFaults().empty());
        EXPECT_EQ(savedGameLines(copy), busyLines());
    }
}

TEST_F(SavedGames, ListsLongerThanSixteenBitsRoundTrip) {
    auto& cash = game.held.history[History::Rahatila];
    cash.assign(40000, "1");
    cash.back() = "viimeinen";
    ASSERT_EQ(saveGame(game, "pitkä.sav"), SaveResult::Written);
    testing::openGameFile(reader, "pitkä.sav");
    EXPECT_TRUE(askedFaults().empty());
    EXPECT_EQ(reader.held.history[History::Rahatila].size(), 40000u);
    EXPECT_EQ(reader.held.history[History::Rahatila].back(), "viimeinen");
    EXPECT_EQ(reader.state.gameMode, "10 vuotta");
}

// What the game saves, it reopens whole: lists grown as far as play lets
// them, each item as long as play makes one, come back without a question.
TEST_F(SavedGames, HistoryListsGrownToTheirEdgeReopenWhole) {
    for (const std::string& text : {floatText(-std::numeric_limits<float>::denorm_min()),
                                    floatText(-std::numeric_limits<float>::max()),
                                    intText(std::numeric_limits<std::int64_t>::min())})
        ASSERT_LE(text.size(), kHistoryItemMaxChars) << text;
    const std::string longest(kHistoryItemMaxChars, '9');
    for (auto& list : game.held.history) list.assign(kHistoryItemsMax - 1, longest);
    // The last month of room is taken; a month after it adds nothing.
    for (std::size_t l = 0; l < kHistoryCount; ++l) {
        appendHistory(game.held, static_cast<History>(l), longest);
        appendHistory(game.held, static_cast<History>(l), "1");
        EXPECT_EQ(game.held.history[l].size(), kHistoryItemsMax) << l;
        EXPECT_EQ(game.held.history[l].back(), longest) << l;
    }
    ASSERT_EQ(saveGame(game, "täysi.sav"), SaveResult::Written);
    testing::openGameFile(reader, "täysi.sav");
    EXPECT_TRUE(askedFaults().empty());
    EXPECT_EQ(reader.state.faultCount, 0);
    EXPECT_TRUE(reader.held.history == game.held.history);
    // Opened again onto the full lists, whose months it would follow, it adds
    // nothing to them: no list grows past what play lets it.
    testing::openGameFile(reader, "täysi.sav");
    EXPECT_TRUE(reader.held.history == game.held.history);
}

// A count past the end of the file repeats the last item read, each repeat a
// read past the end (fault 62, the first eight asked); the repeats are
// appended at once. They stand for lines the file does not hold, so they take
// no more memory than the file's size would (at least kRepeatRoomAtLeast);
// beyond it each append fails as the memory has run out (fault 7).
TEST_F(SavedGames, ALyingCountRepeatsTheLastItemInOneStep) {
    auto lines = busyLines();
    lines.resize(82);
    lines.push_back("1000000");
    lines.push_back("yksi");
    writeGame("valhe.sav", lines);
    testing::openGameFile(reader, "valhe.sav");
    const auto& lists = reader.held.history;
    const std::size_t repeats = kRepeatRoomAtLeast / sizeof(std::string);
    ASSERT_EQ(lists[History::LV].size(), 1 + repeats);
    EXPECT_EQ(lists[History::LV].front(), "yksi");
    EXPECT_EQ(lists[History::LV].back(), "yksi");
    EXPECT_EQ(askedFaults(), std::vector<int>(8, 62));
    // Every repeat is a fault, and so is every append beyond the room; the
    // count line is missing for the next lists too, so they repeat it.
    EXPECT_GE(reader.state.faultCount, 2 * 999999 - static_cast<int>(repeats));
    for (std::size_t l = 1; l < kHistoryCount; ++l) EXPECT_TRUE(lists[l].empty()) << l;

    // Thousands of millions: the count of faults stops at its top.
    lines.at(82) = "2000000000";
    writeGame("valhe.sav", lines);
    reader.held = HeldValues{};
    reader.state.faultCount = 0;
    testing::openGameFile(reader, "valhe.sav");
    EXPECT_EQ(lists[History::LV].size(), 1 + repeats);
    EXPECT_EQ(reader.state.faultCount, std::numeric_limits<std::int32_t>::max());
}

// Items in the file take their room too: a file of a few bytes a line can
// hold more items than the memory should carry for it, and than a list grows
// to in play.
TEST_F(SavedGames, ListItemsInTheFileStayWithinTheirRoom) {
    auto lines = busyLines();
    lines.resize(82);
    lines.push_back("2000000000");
    std::string bytes;
    for (const std::string& line : lines) bytes += scramble(line) + "\n";
    const std::size_t itemLines = kListRoomAtLeast / sizeof(std::string) + 1000;
    bytes.append(itemLines, '\n');  // empty items, a byte each
    writeBytes(data("tyhjä.sav"), bytes);
    testing::openGameFile(reader, "tyhjä.sav");
    const auto& lv = reader.held.history[History::LV];
    EXPECT_EQ(lv.size(), kHistoryItemsMax);
    EXPECT_EQ(askedFaults(), std::vector<int>(8, 7));
    // Every line was read: the next count is past the end of the file.
    EXPECT_TRUE(reader.held.history[History::Netto].empty() ||
                reader.held.history[History::Netto].front().empty());
}

// The scratch file is never needed: something else at its name (a folder, a
// link) makes no fault in saving or opening, and stays as it is.
TEST_F(SavedGames, AnythingButAFileAtTheScratchNameIsLeftAlone) {
    const fs::path outside = dir / "muualla.txt";
    writeBytes(outside, "koskematon");
    for (const char* what : {"folder", "link"}) {
        SCOPED_TRACE(what);
        fs::remove_all(data("temp.dat"));
        if (std::string(what) == "folder")
            fs::create_directories(data("temp.dat") / "sisältö");
        else
            fs::create_symlink(outside, data("temp.dat"));
        host.questions.clear();
        ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
        EXPECT_TRUE(host.questions.empty());
        reader.held = HeldValues{};
        testing::openGameFile(reader, "peli.sav");
        EXPECT_TRUE(askedFaults().empty());
        EXPECT_EQ(savedGameLines(reader), busyLines());
        EXPECT_EQ(fileBytes(outside), "koskematon");
    }
    EXPECT_TRUE(fs::is_directory(data("temp.dat")) || !fs::exists(data("temp.dat")));
}

TEST_F(SavedGames, ANumberWithADecimalCommaReads) {
    auto lines = busyLines();
    lines.at(1) = "2510,5";
    lines.at(2) = " -7,25 ";
    lines.at(10) = "4,0";
    writeGame("pilkku.sav", lines);
    testing::openGameFile(reader, "pilkku.sav");
    EXPECT_TRUE(askedFaults().empty());
    EXPECT_EQ(reader.state.cash, 2510.5f);
    EXPECT_EQ(reader.state.loanBalance, -7.25f);
    EXPECT_EQ(reader.state.animals[AnimalType::Lammas], 4);
}

TEST_F(SavedGames, EveryCharacterTheFileCanStoreComesBack) {
    for (const std::string name : {"~|ŠŒš", "Šaki", "a~b", "A|B"}) {
        game.state.playerName = name;
        ASSERT_EQ(saveGame(game, "nimi.sav"), SaveResult::Written);
        testing::openGameFile(reader, "nimi.sav");
        EXPECT_EQ(reader.state.playerName, name);
        // And once more, as the opened game is saved again.
        ASSERT_EQ(saveGame(reader, "nimi2.sav"), SaveResult::Written);
        Game again{random, readerHost, Installation(dir)};
        testing::openGameFile(again, "nimi2.sav");
        EXPECT_EQ(again.state.playerName, name);
    }
}

TEST_F(SavedGames, AGameOpensWhereNothingCanBeWritten) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    // Data/ as a read-only folder makes it: every write fails at its first step.
    setFileStepHook([](std::string_view) { return false; });
    testing::openGameFile(reader, "peli.sav");
    setFileStepHook({});
    EXPECT_TRUE(askedFaults().empty());
    EXPECT_EQ(savedGameLines(reader), busyLines());
    EXPECT_FALSE(fs::exists(data("temp.dat")));
}

TEST_F(SavedGames, SavingWritesIntoDataAndNeverThroughALink) {
    const fs::path outside = dir / "muualla.sav";
    writeBytes(outside, "koskematon");
    for (const char* name : {"peli.sav.tmp", "Savetus.dat.tmp", "temp.dat.tmp"})
        fs::create_symlink(outside, data(name));
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    EXPECT_EQ(fileBytes(outside), "koskematon");
    testing::openGameFile(reader, "peli.sav");
    EXPECT_EQ(savedGameLines(reader), busyLines());
    // A game file that is itself a link is replaced by the game, not written through.
    fs::remove(data("peli.sav"));
    fs::create_symlink(outside, data("peli.sav"));
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    EXPECT_EQ(fileBytes(outside), "koskematon");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data("peli.sav"))));
}

TEST_F(SavedGames, AGameIsNeverReadFromOutsideData) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    fs::copy_file(data("peli.sav"), dir / "peli.sav");
    fs::create_directories(data("sisä"));
    fs::copy_file(data("peli.sav"), data("sisä") / "peli.sav");
    for (const std::string name :
         {"..\\peli.sav", "../peli.sav", "sisä/peli.sav", "sisä\\peli.sav"}) {
        SCOPED_TRACE(name);
        readerHost.questions.clear();
        testing::setUpNewFarm(reader.state);
        EXPECT_FALSE(gameFilePath(reader.install, name).has_value());
        EXPECT_EQ(readStoredGame(reader.install, name).problem, ReadProblem::Missing);
    }
}

struct NameCase {
    std::string name;
    std::string problem;  // empty: the name can be saved
};

TEST(SaveNames, OnlyPlainFileNamesOfNineCharactersAreSaved) {
    const std::string bad(kNameRuleMessage);
    const std::string device = "Tiedostonimi ei kelpaa! Nimi on varattu laitteelle.";
    const std::vector<NameCase> cases{
        {"", "Kirjoita nimi"},
        {"abcdefghij", "Tiedostonimi liian pitkä!"},
        {"äöåäöåäöåä", "Tiedostonimi liian pitkä!"},
        {"abcdefghi", ""},
        {"Äijälä", ""},
        {"peli 2", ""},
        {"a.b", ""},
        {"../peli", bad},
        {"..", bad},
        {"a..b", bad},
        {"a/b", bad},
        {"a\\b", bad},
        {"x\ty", bad},
        {"Жук", bad},
        {"ÿ", bad},
        // What the file stores may stand in a name.
        {"Šaki", ""},
        {"a~b", ""},
        {"A|B", ""},
        {"C:peli", ""},
        {"a*b?", ""},
        {"\"a<b>\"", ""},
        {"~peli", ""},
        // A name of spaces is none; a point at the end would make "peli..sav".
        {"   ", bad},
        {" ", bad},
        {"peli.", bad},
        {" peli ", ""},
        {"CON", device},
        {"nul", device},
        {"Com1", device},
        {"lpt9.x", device},
        {"aux ", device},
        {"console", ""},
        {"com", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(saveNameProblem(c.name), c.problem) << c.name;
}

TEST(SaveNames, TheNameBoxShowsTheGameWithOrWithoutItsEnding) {
    EXPECT_EQ(gameNameOf("peli"), "peli");
    EXPECT_EQ(gameNameOf("peli.sav"), "peli");
    EXPECT_EQ(gameNameOf("peli.SAV"), "peli");
    EXPECT_EQ(gameNameOf("peli.sav.sav"), "peli.sav");
    EXPECT_EQ(gameNameOf(".sav"), "");
    EXPECT_EQ(gameNameOfFile("vanha.peli.sav"), "vanha.peli");
}

TEST_F(SavedGames, AMissingDataFolderIsCreated) {
    fs::remove_all(dir / "Data");
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    EXPECT_TRUE(fs::is_regular_file(data("peli.sav")));
    EXPECT_EQ(lastSavedGame(game.install), "peli.sav");
    EXPECT_EQ(savedGameFiles(game.install), std::vector<std::string>{"peli.sav"});
}

TEST_F(SavedGames, ASaveThatFailsAtAnyStepKeepsThePreviousGame) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    const std::string before = fileBytes(data("peli.sav"));
    writeBytes(data("Savetus.dat"), "muu.sav\r\n");
    game.state.cash = 1;
    game.held.history = {};

    bool completed = false;
    for (int failAt = 1; !completed; ++failAt) {
        SCOPED_TRACE("failing step " + std::to_string(failAt));
        ASSERT_LT(failAt, 1000);
        int step = 0;
        setFileStepHook([&](std::string_view) { return ++step != failAt; });
        host.questions.clear();
        const SaveResult result = saveGame(game, "peli.sav");
        setFileStepHook({});
        const std::string pointer = fileBytes(data("Savetus.dat"));
        if (result == SaveResult::Failed) {
            EXPECT_EQ(fileBytes(data("peli.sav")), before);
            EXPECT_EQ(pointer, "muu.sav\r\n");
        } else {
            // Only the pointer may have failed: it is then as it was.
            EXPECT_NE(fileBytes(data("peli.sav")), before);
            EXPECT_TRUE(pointer == "muu.sav\r\n" || pointer == "peli.sav\r\n") << pointer;
            completed = step < failAt;
            writeBytes(data("peli.sav"), before);
            writeBytes(data("Savetus.dat"), "muu.sav\r\n");
        }
        // Nothing is left beside the files.
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir / "Data"))
            left.push_back(utf8Of(e.path().filename()));
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"Savetus.dat", "peli.sav"}));
    }
}

struct Killed {};

TEST_F(SavedGames, ASaveStoppedAtAnyStepLeavesAWholeGame) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    const std::string before = fileBytes(data("peli.sav"));
    writeBytes(data("Savetus.dat"), "muu.sav\r\n");
    game.state.cash = 1;
    game.held.history = {};
    ASSERT_EQ(saveGame(game, "uusi.sav"), SaveResult::Written);
    const std::string after = fileBytes(data("uusi.sav"));
    fs::remove(data("uusi.sav"));
    writeBytes(data("Savetus.dat"), "muu.sav\r\n");

    bool completed = false;
    for (int stopAt = 1; !completed; ++stopAt) {
        SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
        ASSERT_LT(stopAt, 1000);
        int step = 0;
        setFileStepHook([&](std::string_view) {
            if (++step == stopAt) throw Killed{};
            return true;
        });
        try {
            saveGame(game, "peli.sav");
            completed = true;
        } catch (const Killed&) {
        }
        setFileStepHook({});
        const std::string now = fileBytes(data("peli.sav"));
        EXPECT_TRUE(now == before || now == after);
        const std::string pointer = fileBytes(data("Savetus.dat"));
        EXPECT_TRUE(pointer == "muu.sav\r\n" || pointer == "peli.sav\r\n") << pointer;
        if (!completed) writeBytes(data("peli.sav"), before);
    }
    EXPECT_EQ(fileBytes(data("peli.sav")), after);
    EXPECT_EQ(lastSavedGame(game.install), "peli.sav");
    // What a stopped save left behind is not offered as a game.
    EXPECT_EQ(savedGameFiles(game.install), std::vector<std::string>{"peli.sav"});
}

TEST_F(SavedGames, TheFileListShowsOnlySavedGamesInNameOrder) {
    for (const char* f : {"b.sav", "A.SAV", "c.txt", "peli.sav.tmp", "temp.dat"})
        writeBytes(data(f), "x");
    fs::create_directories(data("kansio.sav"));
    EXPECT_EQ(savedGameFiles(game.install), (std::vector<std::string>{"A.SAV", "b.sav"}));
    EXPECT_TRUE(gameFileExists(game.install, "a.sav"));
    EXPECT_FALSE(gameFileExists(game.install, "kansio.sav"));
}

// The list offers only names that "Avaa" opens again: the name without its
// ".sav" into the name box, then that name with ".sav" found in Data/.
TEST_F(SavedGames, TheFileListOffersOnlyNamesThatOpen) {
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    for (const char* name : {"rivin\nvaihto.sav", "rikki\xff.sav", "vinoviiva\\.sav", "toinen.SAV",
                             "PELI.sav", "peli.SAV", "kaksi..sav"})
        fs::copy_file(data("peli.sav"), dir / "Data" / fs::path(name));
    const auto files = savedGameFiles(game.install);
    // "peli.SAV" would open "peli.sav"; the others cannot be named at all.
    EXPECT_EQ(files, (std::vector<std::string>{"PELI.sav", "peli.sav", "toinen.SAV"}));
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const StoredGame stored =
            readStoredGame(reader.install, std::string(gameNameOfFile(file)) + ".sav");
        EXPECT_EQ(stored.problem, ReadProblem::None);
    }
}

}  // namespace
}  // namespace kontio
