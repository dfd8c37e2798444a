// The new-game loader: the starting farm, the drawn market offsets, the
// progress bar and the pictures.
#include <gtest/gtest.h>

#include <fstream>

#include <functional>

#include "state/codec.h"
#include "state/new_game.h"
#include "state/saved_game.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

// A test double for the loader panel. It counts the steps, keeps the texts and logs every call in
// order, so tests can check the exact sequence.
class RecordingLoader final : public LoaderView {
  public:
    int steps = 0;
    std::vector<std::string> texts;
    bool drawTimerStopped = false, finished = false;
    // Everything the panel was told, in order: "step", the texts, "stop", "finish".
    std::vector<std::string> log;
    void progressStep() override {
        ++steps;
        log.emplace_back("step");
    }
    void setLoaderText(std::string_view t) override {
        texts.emplace_back(t);
        log.emplace_back(t);
    }
    void stopDrawTimer() override {
        drawTimerStopped = true;
        log.emplace_back("stop");
    }
    void finish() override {
        finished = true;
        log.emplace_back("finish");
        // atFinish lets a test run its own check at the moment finish is called, while the loader
        // is still running.
        if (atFinish) atFinish();
    }
    std::function<void()> atFinish;
    void nameSavedGame(std::string_view name) override {
        named = name;
        log.emplace_back("name " + named);
    }
    std::string named;
};

class NewGame : public ::testing::Test {
  protected:
    // Scripts the ten random numbers the loader draws, then runs it; the mode defaults to Vapaa.
    void run(std::string_view name, std::string_view mode = "Vapaa") {
        // Ten offsets are drawn: Maito .. Juusto.
        random.add({0.0, 0.124, 0.125, 0.374, 0.375, 0.5, 0.625, 0.874, 0.875, 0.999});
        runNewGameLoader(game, loader, name, mode);
    }

    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host};
    GameState& s = game.state;
    RecordingLoader loader;
};

// A new game starts on 1 June 1980 with 10000 cash in summer. It has the starting capacities, no
// land or animals, and 60 a riding lesson at position 2.
TEST_F(NewGame, StartsTheFarmOnTheFirstOfJune1980) {
    run("Piippolan Vaari", "10 vuotta");
    EXPECT_EQ(s.playerName, "Piippolan Vaari");
    EXPECT_EQ(s.gameMode, "10 vuotta");
    EXPECT_EQ(s.cash, 10000.0f);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.month, 6);
    EXPECT_EQ(s.year, 1980);
    EXPECT_EQ(s.seasonName, "Kesä");
    EXPECT_EQ(s.barnCapacity, 5);
    EXPECT_EQ(s.siloCapacity, 50);
    EXPECT_EQ(s.storageCapacity, 150);
    EXPECT_EQ(s.forestStandPercent, 100);
    EXPECT_EQ(s.fieldHectares, 0);
    EXPECT_EQ(s.forestHectares, 0);
    EXPECT_EQ(s.wastelandHectares, 0);
    EXPECT_EQ(s.animals.total(), 0);
    for (const auto& p : kProducts) {
        // Rehu is the only product that starts with stock, at 20 units.
        EXPECT_EQ(s.stock[p.product], p.product == Product::Rehu ? 20 : 0) << p.name;
        EXPECT_EQ(s.basePrice[p.product], p.basePrice) << p.name;
    }
    for (const auto& w : kWorkers) {
        EXPECT_EQ(s.workerCount[w.type], 0) << w.name;
        EXPECT_EQ(s.wage[w.type], w.newGameWage) << w.name;
        // Workers with no standard wage in the table start at 0.
        EXPECT_EQ(s.standardWage[w.type], w.standardWage.value_or(0)) << w.name;
        EXPECT_EQ(s.overtime[w.type], kFalse) << w.name;
    }
    EXPECT_EQ(s.ridingLessonPrice, 60);
    EXPECT_EQ(game.held.lessonPricePosition, 2);
    // The cash history starts with one entry, the starting cash as text.
    EXPECT_EQ(game.held.history[History::Rahatila], std::vector<std::string>{"10000"});
    EXPECT_EQ(s.faultCount, 0);
    EXPECT_EQ(s.loanBalance, 0.0f);
    EXPECT_EQ(s.repaymentDelay, 0);
}

// Only the name Kultapata spelled exactly starts with a million. A different case, a trailing
// space or an empty name starts with 10000, and the mode Miljoona alone gives no bonus.
TEST_F(NewGame, OnlyTheExactBonusNameStartsWithAMillion) {
    struct Case {
        const char* name;
        float cash;
    };
    for (Case c : {Case{"Kultapata", 1000000.0f},
                   {"kultapata", 10000.0f},
                   {"KULTAPATA", 10000.0f},
                   {"Kultapata ", 10000.0f},
                   {"", 10000.0f}}) {
        testing::FakeHost h;
        // Ten scripted zeros, because each loader run draws ten offsets.
        testing::ScriptedRandom r{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        Game g{r, h};
        RecordingLoader l;
        runNewGameLoader(g, l, c.name, "Miljoona");
        EXPECT_EQ(g.state.cash, c.cash) << c.name;
        EXPECT_EQ(g.state.playerName, c.name);
    }
}

// Each drift is 4r - 2 rounded half to even. For example 0.125 gives -1.5, which rounds to -2;
// 0.375 gives -0.5, which rounds to 0; 0.625 gives 0.5, which rounds to 0; and 0.875 gives 1.5,
// which rounds to 2.
TEST_F(NewGame, DrawsTheFirstTenOffsetsRoundingHalfToEven) {
    run("x");
    // 4r - 2: -2, -1.504, -1.5, -0.504, -0.5, 0, 0.5, 1.496, 1.5, 1.996
    const std::vector<int> want{-2, -2, -2, -1, 0, 0, 0, 1, 2, 2};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.priceDrift[i], want[i]) << kProducts[i].name;
    // Products 10 to 16 get no draw and keep a drift of 0.
    for (int i = 10; i < 17; ++i) EXPECT_EQ(s.priceDrift[i], 0) << kProducts[i].name;
}

// The 21 steps are one before the first text, two after the stop, one before the pictures and one
// for each of the 17 pictures.
TEST_F(NewGame, MakesTwentyOneProgressStepsWithItsTexts) {
    run("x");
    EXPECT_EQ(loader.steps, 21);
    EXPECT_EQ(loader.texts,
              (std::vector<std::string>{"Ladataan alkumääreitä", "Ladataan pörssikurssit",
                                        "Ladataan taustakuvat", "Avataan uusi tilanne"}));
    EXPECT_TRUE(loader.drawTimerStopped);
    EXPECT_TRUE(loader.finished);
    // The texts between the bar's steps, in the loader's order: the picture
    // text stands before the step that opens the pictures and one step follows each.
    std::vector<std::string> want{"step",
                                  "Ladataan alkumääreitä",
                                  "stop",
                                  "step",
                                  "step",
                                  "Ladataan pörssikurssit",
                                  "Ladataan taustakuvat",
                                  "step"};
    for (int picture = 0; picture < 17; ++picture) want.emplace_back("step");
    want.emplace_back("Avataan uusi tilanne");
    want.emplace_back("finish");
    EXPECT_EQ(loader.log, want);
}

// A new game opens with the Kontio picture for June's season and ends with Käyrät.
TEST_F(NewGame, LoadsTheSeventeenPicturesInOrder) {
    run("x");
    ASSERT_EQ(host.pictures.size(), 17u);
    EXPECT_EQ(host.pictures.front(),
              (std::pair<std::string, std::string>{"Kontio", "\\Kuvat\\Kesä.jpg"}));
    EXPECT_EQ(host.pictures.back(),
              (std::pair<std::string, std::string>{"Käyrät", "\\Kuvat\\Käyrät.jpg"}));
}

// Each missing picture is a fault question, fault 53. The loader still makes all 21 steps and
// finishes with 15 pictures loaded.
TEST_F(NewGame, AMissingPictureIsReportedAndTheLoaderGoesOn) {
    host.missingPictures = {"\\Kuvat\\pankki.jpg", "\\Kuvat\\Käyrät.jpg"};
    run("x");
    EXPECT_EQ(s.faultCount, 2);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_NE(host.questions[0].text.find("vikanro.53"), std::string::npos);
    EXPECT_EQ(host.pictures.size(), 15u);
    EXPECT_EQ(loader.steps, 21);
    EXPECT_TRUE(loader.finished);
}

// Answering no to the first picture's fault ends the program before the loader finishes. The ten
// zeros are scripted here because run is not used.
TEST_F(NewGame, NoToAPictureFaultEndsTheProgram) {
    host.missingPictures = {"\\Kuvat\\Kesä.jpg"};
    host.answers = {false};
    random.add({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(runNewGameLoader(game, loader, "x", "Vapaa"), testing::ProgramEnded);
    EXPECT_FALSE(loader.finished);
}

// Continuing the game saved last, at program start.
class ContinueGame : public testing::TempDir {
  protected:
    // Saves a busy farm from a separate Game into the same folder and records its lines for
    // comparison. prepare lets derived fixtures change the farm first.
    void SetUp() override {
        TempDir::SetUp();
        game.install = Installation(dir);
        testing::FakeHost savingHost;
        Game saving{random, savingHost, Installation(dir)};
        testing::setUpBusyFarm(saving);
        prepare(saving);
        ASSERT_EQ(saveGame(saving, "peli.sav"), SaveResult::Written);
        saved = savedGameLines(saving);
    }
    // Changes the saved farm before it is saved.
    virtual void prepare(Game&) {}

    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host};
    RecordingLoader loader;
    std::vector<std::string> saved;
};

// Continuing makes 18 steps: one before the text, one after naming the game, 15 picture steps and
// one more before finish. It never stops the draw timer.
TEST_F(ContinueGame, ReopensTheGameSavedLastInEighteenSteps) {
    runContinueLoader(game, loader, "peli.sav");
    EXPECT_EQ(loader.steps, 18);
    std::vector<std::string> want{"step", "Jatketaan edellistä..", "name peli.sav", "step"};
    for (int picture = 0; picture < 15; ++picture) want.emplace_back("step");
    want.emplace_back("step");
    want.emplace_back("finish");
    EXPECT_EQ(loader.log, want);
    EXPECT_FALSE(loader.drawTimerStopped);

    // The reopened state matches the saved lines, with the season taken from the saved month and
    // the table values of a new game. No temp.dat is left in Data.
    EXPECT_EQ(savedGameLines(game), saved);
    EXPECT_EQ(game.state.seasonName, "Talvi");
    EXPECT_EQ(game.state.basePrice[Product::Leivos], 40);
    EXPECT_EQ(game.state.standardWage[WorkerType::Metsuri], 7000);
    EXPECT_EQ(game.state.faultCount, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "Data" / "temp.dat"));

    using Load = std::pair<std::string, std::string>;
    // The pictures come in a different order from a new game, and the season's Kontio picture
    // comes last.
    ASSERT_EQ(host.pictures.size(), 17u);
    EXPECT_EQ(host.pictures.front(), (Load{"Eläimet", "\\Kuvat\\Heinäpelto.jpg"}));
    EXPECT_EQ(host.pictures[8], (Load{"Hevostalli", "\\Kuvat\\peltotaloja.jpg"}));
    EXPECT_EQ(host.pictures[15], (Load{"Käyrät", "\\Kuvat\\Käyrät.jpg"}));
    EXPECT_EQ(host.pictures.back(), (Load{"Kontio", "\\Kuvat\\Talvi.jpg"}));
}

// A file with a damaged day line still opens. Its problem is told as a message only after finish,
// as atFinish checks, and it never counts as a fault.
TEST_F(ContinueGame, TheFaultsMetWhileReadingAreToldOnceTheMainWindowShows) {
    auto damaged = saved;
    damaged[5] = "x";  // the day
    ASSERT_TRUE(writeScrambledLines(dir / "Data" / "vika.sav", damaged));
    struct Case {
        std::string file, message;
    };
    loader.atFinish = [&] { EXPECT_TRUE(host.messages.empty()); };
    EXPECT_TRUE(runContinueLoader(game, loader, "vika.sav"));
    EXPECT_EQ(loader.steps, 18);
    EXPECT_EQ(host.messages, std::vector<std::string>{testing::kOpeningProblem});
    EXPECT_EQ(game.state.faultCount, 0);
}

// A last game that cannot be read at all: the loader tells so before it has
// changed anything, and the start screen stays for a new game.
TEST_F(ContinueGame, AGameThatCannotBeReadLeavesTheStartScreenAsItWas) {
    // Covers a deleted file, a folder, an empty file and a name leading out of Data. Each must
    // fail before any step, picture or change to the state.
    const auto before = savedGameLines(game);
    std::filesystem::create_directories(dir / "Data" / "kansio.sav");
    std::ofstream(dir / "Data" / "tyhjä.sav").close();
    for (const char* file : {"poistettu.sav", "kansio.sav", "tyhjä.sav", "../peli.sav"}) {
        SCOPED_TRACE(file);
        host.messages.clear();
        // The loader is reset each round so that steps and finish reflect only that file.
        loader = RecordingLoader{};
        EXPECT_FALSE(runContinueLoader(game, loader, file));
        EXPECT_EQ(loader.steps, 0);
        EXPECT_FALSE(loader.finished);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find("Edellistä tilannetta ei voitu jatkaa."),
                  std::string::npos);
        EXPECT_TRUE(host.questions.empty());
        EXPECT_TRUE(host.pictures.empty());
        EXPECT_EQ(savedGameLines(game), before);
    }
}

// One missing picture out of 17 leaves 16 loaded and one fault question, and the game data is
// still restored in full.
TEST_F(ContinueGame, AMissingPictureIsReportedAndTheLoaderGoesOn) {
    host.missingPictures = {"\\Kuvat\\pankki.jpg"};
    runContinueLoader(game, loader, "peli.sav");
    EXPECT_EQ(loader.steps, 18);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_NE(host.questions[0].text.find("vikanro.53"), std::string::npos);
    EXPECT_EQ(host.pictures.size(), 16u);
    EXPECT_EQ(savedGameLines(game), saved);
}

struct SeasonCase {
    int month;
    // An empty picture means the test expects no Kontio picture at the end.
    std::string season, picture;  // empty picture: the main window keeps its own
};

class ContinueInMonth : public ContinueGame, public ::testing::WithParamInterface<SeasonCase> {
  protected:
    // Sets the month on the saving farm before SetUp saves it.
    void prepare(Game& saving) override { saving.state.month = GetParam().month; }
};

TEST_P(ContinueInMonth, TheSeasonFollowsTheSavedMonth) {
    // Presetting ennen shows whether a month outside 1–12 keeps the season already there.
    game.state.seasonName = "ennen";
    runContinueLoader(game, loader, "peli.sav");
    EXPECT_EQ(game.state.seasonName, GetParam().season);
    const bool kontio = !host.pictures.empty() && host.pictures.back().first == "Kontio";
    if (GetParam().picture.empty()) {
        EXPECT_FALSE(kontio);
    } else {
        ASSERT_TRUE(kontio);
        EXPECT_EQ(host.pictures.back().second, GetParam().picture);
    }
}

// Month 13 keeps ennen and loads no Kontio picture last, while the other months set their season
// and its picture.
INSTANTIATE_TEST_SUITE_P(Months, ContinueInMonth,
                         ::testing::Values(SeasonCase{12, "Talvi", "\\Kuvat\\Talvi.jpg"},
                                           SeasonCase{2, "Talvi", "\\Kuvat\\Talvi.jpg"},
                                           SeasonCase{3, "Kevät", "\\Kuvat\\Kevät.jpg"},
                                           SeasonCase{8, "Kesä", "\\Kuvat\\Kesä.jpg"},
                                           SeasonCase{9, "Syksy", "\\Kuvat\\Syksy.jpg"},
                                           SeasonCase{13, "ennen", ""}));

// ÿ, þ and ý are the code page's last three codes, so raising them by three would pass 255.
// Control codes and characters outside the page are refused as well.
TEST(NameCharacters, OnlyWhatTheGamesFilesCanStore) {
    // Every printable character of the code page that stays within a byte
    // when stored 3 codes higher, | ~ Š Œ š among them.
    for (char32_t c :
         {U'a', U'Z', U'ä', U'Ö', U'å', U' ', U'-', U'€', U'é', U'|', U'~', U'Š', U'Œ', U'š', U'ü'})
        EXPECT_TRUE(isNameCharacter(c)) << static_cast<int>(c);
    // Not control codes, characters outside the page, nor the last three codes.
    for (char32_t c : {U'\n', U'\t', char32_t{0x7F}, U'ÿ', U'þ', U'ý', U'ő', U'Ж', U'😀'})
        EXPECT_FALSE(isNameCharacter(c)) << static_cast<int>(c);
}

}  // namespace
}  // namespace kontio
