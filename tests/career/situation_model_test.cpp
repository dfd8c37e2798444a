// The situation screen's open/save panel, played as the player plays it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "career/situation_model.h"
#include "state/codec.h"
#include "state/saved_game.h"
#include "state/translation.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::writeBytes;

// Texts the fake host should receive: the message after each save and the question before writing
// over an existing file.
const std::string kSaved = "Tilanne talletettu";
const std::string kOverwrite = "Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?";

// Each test gets a temporary installation whose Data folder starts empty, with a new farm as the
// running game.
class SavePanel : public testing::TempDir {
  protected:
    void SetUp() override {
        TempDir::SetUp();
        fs::create_directories(dir / "Data");
        // Points the running game at the temporary folder, so saves and the Savetus.dat pointer
        // land in dir/Data.
        game.install = Installation(dir);
        testing::setUpNewFarm(game.state);
    }

    fs::path data(const std::string& name) const { return dir / "Data" / name; }

    // Shows the screen (its title strip is drawn at the first load, the panel's
    // background at every opening) and opens the panel.
    void openPanel() {
        // Two values: the title strip drawn on the model's first load and the panel background
        // drawn when Command1 opens the panel.
        random.add({0.5, 0.5});
        model.open();
        model.click("Command1");
    }

    // Writes the busy farm as a game file of Data/.
    void saveBusyFarm(const std::string& file) {
        // A second game with its own host shares the scripted random and the same installation.
        // Its save lands in this test's Data folder, together with the pointer file, without
        // touching the running game.
        testing::FakeHost otherHost;
        Game other{random, otherHost, Installation(dir)};
        testing::setUpBusyFarm(other);
        ASSERT_EQ(saveGame(other, file), SaveResult::Written);
        // The busy farm's lines as saved, kept to compare with the running game after opening the
        // file.
        busyLines = savedGameLines(other);
    }

    std::vector<std::string> questionTexts() const {
        std::vector<std::string> texts;
        for (const auto& q : host.questions) texts.push_back(q.text);
        return texts;
    }

    // Declared before game because members are built in declaration order and game takes
    // references to host and random; model in turn needs game.
    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host};
    SituationModel model{game};
    std::vector<std::string> busyLines;
};

// Only .sav files are listed, whatever their case, and the .txt file is left out. Avaa (Command6)
// starts disabled until a file is picked, while Tallenna (Command5) is available at once.
TEST_F(SavePanel, OpensWithTheSavedGamesAndAvaaDisabled) {
    for (const char* f : {"b.sav", "A.SAV", "c.txt"}) writeBytes(data(f), "x");
    EXPECT_FALSE(model.akkuna.visible);
    openPanel();
    EXPECT_TRUE(model.akkuna.visible);
    EXPECT_EQ(model.File.items, (std::vector<std::string>{"A.SAV", "b.sav"}));
    EXPECT_FALSE(model.Command6.enabled);
    EXPECT_TRUE(model.Command5.enabled);
}

// A fresh model per row makes each first open a first load. Its first queued value picks the
// strip: 0.0, 0.34 and 0.99 give the first, second and third pictures.
TEST_F(SavePanel, TheTitleStripIsDrawnAtTheFirstLoad) {
    const std::vector<std::pair<double, std::string>> cases{{0.0, "\\kuvat\\otsikko1.jpg"},
                                                            {0.34, "\\kuvat\\otsikko2.jpg"},
                                                            {0.99, "\\kuvat\\otsikko3.jpg"}};
    for (const auto& [draw, picture] : cases) {
        SituationModel fresh{game};
        random.add({draw, 0.5});
        fresh.open();
        fresh.close();
        // The picture drawn on the first load must survive the second opening.
        random.add(0.5);  // loaded once: only the panel's background is drawn again
        fresh.open();
        EXPECT_EQ(fresh.ots.picture, picture);
    }
}

// Selecting a file puts its name, without the trailing .sav, in the box and enables Avaa; typing a
// name that no longer matches disables it again.
TEST_F(SavePanel, ClickingAFileNamesItAndTypingDisablesAvaa) {
    writeBytes(data("peli.sav"), "x");
    writeBytes(data("vanha.peli.sav"), "x");
    openPanel();
    model.select("File", "peli.sav");
    EXPECT_EQ(model.Kohde.text, "peli");
    EXPECT_TRUE(model.Command6.enabled);
    model.type("Kohde", "pelix");
    EXPECT_FALSE(model.Command6.enabled);
    // A name with dots of its own keeps them.
    model.select("File", "vanha.peli.sav");
    EXPECT_EQ(model.Kohde.text, "vanha.peli");
}

// Ten characters already exceed the box's limit, so nine is the longest name saved. Path parts,
// blanks only, a trailing dot and the device name NUL are each refused with one message.
TEST_F(SavePanel, TallennaRefusesNamesThatCannotBeSaved) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Kirjoita nimi"},
        {"abcdefghij", "Tiedostonimi liian pitkä!"},
        {"abcdefghijklm", "Tiedostonimi liian pitkä!"},  // the box keeps ten
        {"../peli", std::string(kNameRuleMessage)},
        {"    ", std::string(kNameRuleMessage)},
        {"peli.", std::string(kNameRuleMessage)},
        {"NUL", "Tiedostonimi ei kelpaa! Nimi on varattu laitteelle."},
    };
    openPanel();
    for (const auto& [typed, message] : cases) {
        host.messages.clear();
        model.type("Kohde", typed);
        model.click("Command5");
        EXPECT_EQ(host.messages, std::vector<std::string>{message}) << typed;
    }
    // No refused name asks a question or writes anything: Data stays empty, and the temporary
    // folder holds only Data, so "../peli" wrote nothing outside it.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Data"), fs::directory_iterator()), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SavePanel, NineCharactersAreSavedAndPointedAt) {
    openPanel();
    model.type("Kohde", "abcdefghi");
    model.click("Command5");
    EXPECT_EQ(host.messages, std::vector<std::string>{kSaved});
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(fs::is_regular_file(data("abcdefghi.sav")));
    // The pointer file holds the saved file's name followed by CR LF.
    EXPECT_EQ(fileBytes(data("Savetus.dat")), "abcdefghi.sav\r\n");
    // After saving, the box shows the full file name with .sav, and the list is rebuilt to include
    // it.
    EXPECT_EQ(model.Kohde.text, "abcdefghi.sav");
    EXPECT_EQ(model.File.items, std::vector<std::string>{"abcdefghi.sav"});
}

// Once saved, the box holds "peli.sav", so the second press targets the same file and asks first.
// With no answer scripted the save still goes through, as the cash of 5 read back shows.
TEST_F(SavePanel, PressingTallennaAgainSavesTheSameGame) {
    openPanel();
    model.type("Kohde", "peli");
    model.click("Command5");
    game.state.cash = 5;
    model.click("Command5");
    EXPECT_EQ(questionTexts(), std::vector<std::string>{kOverwrite});
    EXPECT_EQ(host.questions[0].title, "Tallenna tilanne");
    // A stray Enter keeps the old game.
    EXPECT_EQ(host.questions[0].preselected, Preselected::No);
    EXPECT_EQ(host.messages, (std::vector<std::string>{kSaved, kSaved}));
    EXPECT_EQ(model.Kohde.text, "peli.sav");
    EXPECT_EQ(model.File.items, std::vector<std::string>{"peli.sav"});
    testing::FakeHost otherHost;
    Game other{random, otherHost, Installation(dir)};
    testing::openGameFile(other, "peli.sav");
    EXPECT_EQ(other.state.cash, 5.0f);
}

// The existing file is found whether the typed name is lower or upper case. Answering no writes
// nothing, keeps the typed text and creates no pointer file.
TEST_F(SavePanel, TypingTheNameOfASavedGameAsksBeforeOverwriting) {
    writeBytes(data("peli.sav"), "vanha");
    openPanel();
    for (const char* typed : {"peli", "PELI"}) {
        host.questions.clear();
        host.answers = {false};
        model.type("Kohde", typed);
        model.click("Command5");
        EXPECT_EQ(questionTexts(), std::vector<std::string>{kOverwrite}) << typed;
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(model.Kohde.text, typed);
    }
    EXPECT_EQ(fileBytes(data("peli.sav")), "vanha");
    EXPECT_FALSE(fs::exists(data("Savetus.dat")));

    // Answering yes overwrites the old bytes and reports the save.
    host.answers = {true};
    model.type("Kohde", "peli");
    model.click("Command5");
    EXPECT_EQ(host.messages, std::vector<std::string>{kSaved});
    EXPECT_NE(fileBytes(data("peli.sav")), "vanha");
}

TEST_F(SavePanel, AvaaOpensTheClickedGame) {
    saveBusyFarm("peli.sav");
    // Extra history lines and a nonzero fault count in the running game must not survive opening
    // the file.
    game.held.history[History::LV] = {"1", "2", "3"};
    game.state.faultCount = 3;
    openPanel();
    model.select("File", "peli.sav");
    model.click("Command6");

    EXPECT_EQ(savedGameLines(game), busyLines);  // the lists were emptied first
    // Opening sets the season and shows its picture on the host. It also restores base prices and
    // resets the fault count, all without a message.
    EXPECT_EQ(game.state.seasonName, "Talvi");
    ASSERT_FALSE(host.pictures.empty());
    EXPECT_EQ(host.pictures.back(),
              (std::pair<std::string, std::string>{"Kontio", "\\Kuvat\\Talvi.jpg"}));
    EXPECT_EQ(game.state.basePrice[Product::Turkki], 1500);
    EXPECT_EQ(game.state.faultCount, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(model.Kohde.text, "peli.sav");
    EXPECT_FALSE(model.Command6.enabled);
    // The pointer names the game saved last, not the one opened.
    EXPECT_EQ(fileBytes(data("Savetus.dat")), "peli.sav\r\n");
    // Repointing Savetus.dat to another name and opening again shows that opening a game leaves
    // the pointer as it is.
    writeBytes(data("Savetus.dat"), "muu.sav\r\n");
    model.select("File", "peli.sav");
    model.click("Command6");
    EXPECT_EQ(fileBytes(data("Savetus.dat")), "muu.sav\r\n");
}

// Damaging one to four lines gives kOpeningProblem and five gives kOpeningTroubles; in every row
// the fault count ends at 0.
TEST_F(SavePanel, AvaaTellsOfTheFaultsMetWhileReading) {
    saveBusyFarm("peli.sav");
    struct Case {
        std::size_t damaged;  // lines made unreadable as numbers, from line 2
        std::string message;
    };
    openPanel();
    for (const Case& c : {Case{1, testing::kOpeningProblem}, Case{4, testing::kOpeningProblem},
                          Case{5, testing::kOpeningTroubles}}) {
        auto lines = busyLines;
        // Entries from index 1 on are replaced with "x", leaving the first line intact.
        for (std::size_t i = 0; i < c.damaged; ++i) lines[1 + i] = "x";
        ASSERT_TRUE(writeScrambledLines(data("vika.sav"), lines));
        host.messages.clear();
        // The panel is reopened each round before vika.sav, written after it first opened, is
        // selected.
        model.click("Command1");
        model.select("File", "vika.sav");
        model.click("Command6");
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message}) << c.damaged;
        EXPECT_EQ(game.state.faultCount, 0);
    }
}

// Files that cannot be read as a game at all: "Avaa" tells so and changes
// nothing, neither the running game nor the name box nor any file, so the
// next "Tallenna" cannot put an empty game over a good one.
TEST_F(SavePanel, AvaaOfAFileThatCannotBeReadChangesNothing) {
    saveBusyFarm("hyvä.sav");
    const std::string good = fileBytes(data("hyvä.sav"));
    const std::string pointer = fileBytes(data("Savetus.dat"));
    game.state.cash = 777;
    const auto running = savedGameLines(game);

    // Each file fails a different way: a folder, a FIFO, a link to an endless device, a file one
    // byte over kSavedGameMaxBytes, an empty file, one with no permissions, and a link whose read
    // fails with an input/output error.
    fs::create_directories(data("kansio.sav"));
    ASSERT_EQ(::mkfifo(data("putki.sav").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", data("nolla.sav"));
    writeBytes(data("suuri.sav"), "");
    fs::resize_file(data("suuri.sav"), kSavedGameMaxBytes + 1);
    writeBytes(data("tyhjä.sav"), "");
    writeBytes(data("kielto.sav"), good);
    fs::permissions(data("kielto.sav"), fs::perms::none);
    // A file whose reading fails at the disk (for root too): an input/output error.
    fs::create_symlink("/proc/self/mem", data("levy.sav"));
    struct Case {
        const char* name;
        const char* told;               // the start of the message
        const char* english = nullptr;  // the start of the message as it reads in English
    };
    openPanel();
    for (const Case& c : {Case{"puuttuu", "Tilannetta \"puuttuu.sav\" ei löydy."},
                          {"kansio", "\"kansio.sav\" ei ole tallennettu tilanne"},
                          {"putki", "\"putki.sav\" ei ole tallennettu tilanne"},
                          {"nolla", "\"nolla.sav\" ei ole tallennettu tilanne"},
                          {"suuri", "\"suuri.sav\" on liian suuri"},
                          {"tyhjä", "Tilanne \"tyhjä.sav\" on tyhjä."},
                          {"kielto", "Tilannetta \"kielto.sav\" ei voitu lukea"},
                          {"levy", "Tilannetta \"levy.sav\" ei voitu lukea",
                           "The game \"levy.sav\" could not be read: reading the file is not "
                           "allowed, or the disk does not answer."}}) {
        SCOPED_TRACE(c.name);
        // Permission bits do not stop root from reading, so that row is skipped there.
        if (std::string(c.name) == "kielto" && ::geteuid() == 0) continue;  // root reads it all
        host.messages.clear();
        // Clicked in the list (a missing one as if deleted after the list was shown).
        model.Kohde.text = c.name;
        model.Command6.enabled = true;
        model.click("Command6");
        ASSERT_EQ(host.messages.size(), 1u);
        // rfind with position 0 matches only at the start, so this checks that the message begins
        // with the expected text.
        EXPECT_EQ(host.messages[0].rfind(c.told, 0), 0u) << host.messages[0];
        // Every refusal tells the player that the game goes on unchanged.
        EXPECT_NE(host.messages[0].find("peli jatkuu ennallaan"), std::string::npos);
        if (c.english) {
            const std::string english = translateTo("en", host.messages[0]);
            EXPECT_EQ(english.rfind(c.english, 0), 0u) << english;
        }
        EXPECT_TRUE(host.questions.empty());
        EXPECT_EQ(model.Kohde.text, c.name);
        // The running game, the good save and the pointer keep their contents, and no temp.dat is
        // left behind.
        EXPECT_EQ(savedGameLines(game), running);
        EXPECT_EQ(fileBytes(data("hyvä.sav")), good);
        EXPECT_EQ(fileBytes(data("Savetus.dat")), pointer);
        EXPECT_FALSE(fs::exists(data("temp.dat")));
    }
}

// A file named just ".sav" leaves an empty name once the extension is dropped. Avaa is enabled for
// it yet answers with a message instead of opening.
TEST_F(SavePanel, AvaaWithoutANameSaysSo) {
    writeBytes(data(".sav"), "x");
    openPanel();
    model.select("File", ".sav");
    ASSERT_TRUE(model.Command6.enabled);
    model.click("Command6");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ei ole valittuna tiedostoa."});
}

// Command2 closes only the panel and keeps the typed name. Command3 closes the whole screen, which
// also hides the panel and clears the name.
TEST_F(SavePanel, TheClosingButtons) {
    openPanel();
    model.type("Kohde", "peli");
    model.click("Command2");
    EXPECT_FALSE(model.akkuna.visible);
    EXPECT_EQ(model.Kohde.text, "peli");  // the name stays while the screen is open
    model.click("Command1");
    model.click("Command3");
    EXPECT_FALSE(model.visible);
    EXPECT_FALSE(model.akkuna.visible);
    EXPECT_EQ(model.Kohde.text, "");
}

// nameSavedGame sets the name the panel opens with, so Tallenna writes straight to it, and the
// single saved message confirms the write.
TEST_F(SavePanel, AContinuedGameIsSavedUnderItsOwnName) {
    model.nameSavedGame("peli.sav");
    openPanel();
    EXPECT_EQ(model.Kohde.text, "peli.sav");
    model.click("Command5");
    EXPECT_EQ(host.messages, std::vector<std::string>{kSaved});
    EXPECT_EQ(model.File.items, std::vector<std::string>{"peli.sav"});
}

}  // namespace
}  // namespace kontio
