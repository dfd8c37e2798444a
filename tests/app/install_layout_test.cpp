// Where the game keeps its files: a folder installation keeps everything in its
// own folder while it can; the installed game reads the shared pictures and
// keeps the player's games and tables in the player's data folder.
#include "app/install_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "career/top_ten.h"
#include "state/saved_game.h"
#include "tests/support/fixture.h"
#include "tests/support/saved_farm.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Returns an Environment whose lambda owns the map and answers an unset name with an empty string,
// so each case's map lists only the variables it sets.
Environment environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) {
        const auto it = values.find(std::string(name));
        return it == values.end() ? std::string() : it->second;
    };
}

// Makes the parent folders first, then an empty file; a file already there is emptied.
void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file).close();
}

// A build's folder installation and an installed tree side by side.
class InstallLayoutTest : public TempDir {
  protected:
    // After TempDir::SetUp provides dir, lays out two trees. The build folder gets a program, a
    // picture under Kuvat and Data/Loppu; the installed tree gets a program under games, pictures
    // under share/kontio and Loppu under libexec.
    void SetUp() override {
        TempDir::SetUp();
        touch(folder() / "Kontio");
        touch(folder() / "Kuvat" / "nappi.jpg");
        touch(folder() / "Data" / "Loppu");
        touch(installed() / "games" / "kontio");
        touch(installed() / "share" / "kontio" / "Kuvat" / "nappi.jpg");
        touch(installed() / "libexec" / "kontio" / "Loppu");
    }
    fs::path folder() const { return dir / "build" / "Kontio"; }
    fs::path installed() const { return dir / "usr"; }
    // Only the program folder differs between layouts. The shared data and the ending program
    // always point into the installed tree, so each case shows which of them chooseInstallation
    // takes.
    ProgramPlaces placesOf(const fs::path& programDir) const {
        return {programDir, installed() / "share" / "kontio",
                installed() / "libexec" / "kontio" / "Loppu"};
    }
    fs::path xdg() const { return dir / "xdg"; }
    fs::path home() const { return dir / "home"; }
};

TEST_F(InstallLayoutTest, TheDataFolderFollowsTheLayoutAndWhetherItCanBeWritten) {
    // Writability checks that answer yes or no for every folder, fixing that side of each case.
    const auto always = [](const fs::path&) { return true; };
    const auto never = [](const fs::path&) { return false; };
    struct Case {
        const char* what;
        bool installedLayout;
        bool ownDataWritable;
        std::map<std::string, std::string> env;
        fs::path pictures, data, ending;
    };
    const fs::path sharedData = installed() / "share" / "kontio";
    const fs::path installedEnding = installed() / "libexec" / "kontio" / "Loppu";
    const std::map<std::string, std::string> both{{"XDG_DATA_HOME", xdg().string()},
                                                  {"HOME", home().string()}};
    // A folder installation keeps pictures and Loppu in its folder and moves its data to
    // XDG_DATA_HOME/kontio/Data only when it cannot write there. The installed game uses
    // XDG_DATA_HOME if absolute, else HOME/.local/share, and with neither, its shared data's Data.
    const Case cases[] = {
        {"writable folder installation", false, true, both, folder(), folder() / "Data",
         folder() / "Data" / "Loppu"},
        {"read-only folder installation", false, false, both, folder(), xdg() / "kontio" / "Data",
         folder() / "Data" / "Loppu"},
        // Even where everything can be written (the superuser), the installed
        // game never writes into its shared data.
        {"installed, XDG_DATA_HOME set", true, true, both, sharedData, xdg() / "kontio" / "Data",
         installedEnding},
        {"installed, only HOME",
         true,
         true,
         {{"HOME", home().string()}},
         sharedData,
         home() / ".local" / "share" / "kontio" / "Data",
         installedEnding},
        {"installed, XDG_DATA_HOME not absolute",
         true,
         true,
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", home().string()}},
         sharedData,
         home() / ".local" / "share" / "kontio" / "Data",
         installedEnding},
        {"installed, no home at all",
         true,
         true,
         {},
         sharedData,
         sharedData / "Data",
         installedEnding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path programDir = c.installedLayout ? installed() / "games" : folder();
        const Installation install =
            chooseInstallation(placesOf(programDir), environment(c.env),
                               c.ownDataWritable ? WritableTest(always) : WritableTest(never));
        // The game's backslashed picture paths resolve under the pictures' root, and paths
        // beginning with Data resolve under whichever data folder was chosen.
        EXPECT_EQ(install.resolve("\\Kuvat\\nappi.jpg"), c.pictures / "Kuvat" / "nappi.jpg");
        EXPECT_EQ(install.dataDir(), c.data);
        EXPECT_EQ(install.resolve("Data\\Savetus.dat"), c.data / "Savetus.dat");
        EXPECT_EQ(install.endingProgram(), c.ending);
    }
}

TEST_F(InstallLayoutTest, AFolderInstallationIsKnownByItsPicturesInAnyLetterCase) {
    // Capital KUVAT must still mark the build folder as a folder installation.
    fs::rename(folder() / "Kuvat", folder() / "KUVAT");
    const Installation install =
        chooseInstallation(placesOf(folder()), environment({{"HOME", home().string()}}));
    // hasOwnDataDir() false and root() the folder together show the folder layout was chosen.
    EXPECT_FALSE(install.hasOwnDataDir());
    EXPECT_EQ(install.root(), folder());
}

// With pictures, data and Loppu each given, resolve matches names in any letter case, sends a
// leading Data to the data folder and drops ".." parts. So "Data\\..\\..\\etc\\passwd" stays under
// data, and "..\\Data\\peli.sav" lands in it.
TEST_F(TempDir, DataPathsOfAnInstalledGameStayInTheDataFolder) {
    const fs::path pictures = dir / "share";
    const fs::path data = dir / "data";
    touch(pictures / "Kuvat" / pathFromUtf8("Kesä.jpg"));
    touch(data / "Topten.dat");
    const Installation install(pictures, data, dir / "Loppu");
    EXPECT_EQ(install.resolve("\\KUVAT\\kesä.JPG"), pictures / "Kuvat" / pathFromUtf8("Kesä.jpg"));
    EXPECT_EQ(install.resolve("\\data\\TOPTEN.DAT"), data / "Topten.dat");
    EXPECT_EQ(install.resolve("Data"), data);
    EXPECT_EQ(install.resolve("Data\\..\\..\\etc\\passwd"), data / "etc" / "passwd");
    EXPECT_EQ(install.resolve("..\\Data\\peli.sav"), data / "peli.sav");
    // A folder of the pictures' root named Data is not the data folder.
    EXPECT_EQ(install.resolve("Kuvat\\Data\\x"), pictures / "Kuvat" / "Data" / "x");
    EXPECT_EQ(install.endingProgram(), dir / "Loppu");
}

// A picture with words on it has a version of its own for a language; the
// Finnish picture stands in for one that has none.
TEST_F(TempDir, APictureIsShownInTheLanguagesOwnVersionWhereThereIsOne) {
    // Rehu has an English version and Maito only a Finnish one. Under en, a folder named Vilja.jpg
    // stands where a file would, so Vilja falls back to the Finnish picture.
    const fs::path kuvat = dir / "Kuvat";
    touch(kuvat / "Tuotteet" / "Rehu.jpg");
    touch(kuvat / "en" / "Tuotteet" / "Rehu.jpg");
    touch(kuvat / "Tuotteet" / "Maito.jpg");
    fs::create_directories(kuvat / "en" / "Tuotteet" / "Vilja.jpg");  // no picture file
    touch(kuvat / "Tuotteet" / "Vilja.jpg");
    // One folder serves as both pictures' root and data folder, as the Data case below shows.
    const Installation install(dir);
    struct Case {
        const char* picture;
        const char* language;
        fs::path file;
    };
    // Letter case is matched for the English version too. An empty language, "fi", "..", or one
    // holding a slash all give the Finnish picture rather than a path built from them.
    const Case cases[] = {
        {"\\Kuvat\\Tuotteet\\Rehu.jpg", "en", kuvat / "en" / "Tuotteet" / "Rehu.jpg"},
        {"\\kuvat\\TUOTTEET\\rehu.JPG", "en", kuvat / "en" / "Tuotteet" / "Rehu.jpg"},
        {"\\Kuvat\\Tuotteet\\Rehu.jpg", "fi", kuvat / "Tuotteet" / "Rehu.jpg"},
        {"\\Kuvat\\Tuotteet\\Rehu.jpg", "", kuvat / "Tuotteet" / "Rehu.jpg"},
        {"\\Kuvat\\Tuotteet\\Maito.jpg", "en", kuvat / "Tuotteet" / "Maito.jpg"},
        {"\\Kuvat\\Tuotteet\\Vilja.jpg", "en", kuvat / "Tuotteet" / "Vilja.jpg"},
        {"\\Kuvat\\Tuotteet\\Rehu.jpg", "..", kuvat / "Tuotteet" / "Rehu.jpg"},
        {"\\Kuvat\\Tuotteet\\Rehu.jpg", "en/Tuotteet", kuvat / "Tuotteet" / "Rehu.jpg"},
        // Only the pictures have versions: the data files stay where they are.
        {"Data\\Tuotteet\\Rehu.jpg", "en", dir / "Data" / "Tuotteet" / "Rehu.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(install.resolvePicture(c.picture, c.language), c.file)
            << c.picture << " " << c.language;
}

TEST_F(TempDir, FreshTablesAppearInTheDataFolderOnFirstUseOnly) {
    // The shared folder does not exist, and prepareDataFolder must make the data folder and every
    // table without creating it.
    const Installation install(dir / "share", dir / "xdg" / "kontio" / "Data");
    ASSERT_TRUE(prepareDataFolder(install));
    // Each kind of top-ten table comes out of the new data folder equal to its fresh contents.
    for (const TopTenKind& kind : kTopTenKinds) {
        SCOPED_TRACE(kind.file);
        EXPECT_EQ(readTopTen(install, kind), freshTopTen(kind));
    }
    EXPECT_FALSE(fs::exists(dir / "share"));

    // A table played since is the player's own: a later start leaves it alone.
    TopTenTable played = freshTopTen(kTopTenKinds[0]);
    // A name and score at place 1 make the table differ from a fresh one, so keeping it is
    // visible.
    insertEntry(played, 1, "Maija", "999999");
    ASSERT_TRUE(writeTopTen(install, kTopTenKinds[0], played));
    ASSERT_TRUE(prepareDataFolder(install));
    EXPECT_EQ(readTopTen(install, kTopTenKinds[0]), played);
}

// In a folder installation prepareDataFolder succeeds yet writes nothing into an existing Data.
TEST_F(TempDir, AFolderInstallationsDataIsLeftToTheBuild) {
    fs::create_directories(dir / "Data");
    ASSERT_TRUE(prepareDataFolder(Installation(dir)));
    EXPECT_TRUE(fs::is_empty(dir / "Data"));
}

// A regular file stands where a parent of the data folder would go, so the folder cannot be made
// and false comes back.
TEST_F(TempDir, ADataFolderThatCannotBeMadeIsReported) {
    touch(dir / "file");
    EXPECT_FALSE(prepareDataFolder(Installation(dir / "share", dir / "file" / "Data")));
}

// A folder that does not exist yet counts as writable when it could be made; a file, or any path
// under one, does not.
TEST_F(TempDir, FoldersAreWritableWhereFilesCanBeMade) {
    touch(dir / "file");
    EXPECT_TRUE(folderWritable(dir));
    EXPECT_TRUE(folderWritable(dir / "missing" / "Data"));
    EXPECT_FALSE(folderWritable(dir / "file"));
    EXPECT_FALSE(folderWritable(dir / "file" / "Data"));
}

TEST_F(TempDir, ALockedFolderIsNotWritable) {
    // File permissions do not hold the superuser back, so the check would pass there.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
    fs::create_directories(dir / "locked" / "Data");
    // Read and enter but no write, for the parent and for the existing Data inside it.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(dir / "locked" / "Data", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(folderWritable(dir / "locked" / "Data"));
    // A missing folder is judged by the locked parent it would be made in.
    EXPECT_FALSE(folderWritable(dir / "locked" / "Other"));
    // Write rights back, so the temporary tree can be removed afterwards.
    fs::permissions(dir / "locked", fs::perms::owner_all);
    fs::permissions(dir / "locked" / "Data", fs::perms::owner_all);
}

// A game saved by the installed game lands in the player's data folder and
// opens from there; the shared pictures are not touched.
class InstalledSaveTest : public testing::GameTest {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder named after the test, cleared first so leftovers from an earlier run count for
        // nothing.
        dir = fs::temp_directory_path() / (std::string("kontio-") + info->name());
        fs::remove_all(dir);
        touch(dir / "usr" / "share" / "kontio" / "Kuvat" / "nappi.jpg");
        // The program folder has no Kuvat beside it, so the installed layout is chosen and data
        // goes to XDG_DATA_HOME/kontio/Data.
        game.install = chooseInstallation(
            {dir / "usr" / "games", dir / "usr" / "share" / "kontio", dir / "usr" / "Loppu"},
            environment({{"XDG_DATA_HOME", (dir / "xdg").string()}}));
        ASSERT_TRUE(prepareDataFolder(game.install));
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(InstalledSaveTest, ASaveLandsInThePlayersDataFolder) {
    s.cash = 12345;
    ASSERT_EQ(saveGame(game, "peli.sav"), SaveResult::Written);
    const fs::path data = dir / "xdg" / "kontio" / "Data";
    EXPECT_TRUE(fs::is_regular_file(data / "peli.sav"));
    // The last save's name and the list of saves are both read from the player's data folder.
    EXPECT_EQ(lastSavedGame(game.install), "peli.sav");
    EXPECT_EQ(savedGameFiles(game.install), std::vector<std::string>{"peli.sav"});
    EXPECT_FALSE(fs::exists(dir / "usr" / "share" / "kontio" / "Data"));

    // Cleared before opening, so finding 12345 again shows the saved file was read.
    s.cash = 0;
    testing::openGameFile(game, "peli.sav");
    EXPECT_EQ(s.cash, 12345);
}

}  // namespace
}  // namespace kontio
