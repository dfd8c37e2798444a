// The player's settings file: read and written whatever stands at its name.
#include "app/player_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::writeBytes;

// XDG_CONFIG_HOME counts only when absolute, else HOME/.config, then Kontio/Kontio.conf; with
// neither set the path is empty.
TEST(PlayerSettings, TheFileIsInTheConfigFolder) {
    struct Case {
        std::map<std::string_view, std::string> env;
        fs::path file;
    } cases[] = {
        {{{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}, "/c/Kontio/Kontio.conf"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/h"}}, "/h/.config/Kontio/Kontio.conf"},
        {{{"HOME", "/h"}}, "/h/.config/Kontio/Kontio.conf"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // An unset name answers an empty string.
        const Environment env = [&](std::string_view name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(settingsFile(env), c.file);
    }
}

// The key is written as plain "language=en" ending in \n even in a \r\n file, and surrounding
// spaces and quotes are dropped. A General section ending in a blank line gets the key after it,
// before the next section. Without a General section, one is put first, and a last line lacking a
// newline gains one.
TEST(PlayerSettings, TheLanguageIsSetInGeneralAndEveryOtherLineStays) {
    struct Case {
        std::string_view before, after;
    } cases[] = {
        {"", "[General]\nlanguage=en\n"},
        {"[General]\nlanguage=fi\n", "[General]\nlanguage=en\n"},
        {"[General]\r\nother=1\r\nlanguage = \"fi\"\r\n", "[General]\r\nother=1\r\nlanguage=en\n"},
        {"[General]\nother=1\n\n[Window]\nlanguage=x\n",
         "[General]\nother=1\n\nlanguage=en\n[Window]\nlanguage=x\n"},
        {"[Window]\nsize=3", "[General]\nlanguage=en\n\n[Window]\nsize=3\n"},
    };
    for (const Case& c : cases) {
        const std::string after = withGeneralSetting(c.before, "language", "en");
        EXPECT_EQ(after, c.after) << c.before;
        // generalSetting must read back what withGeneralSetting wrote in every case.
        EXPECT_EQ(generalSetting(after, "language"), "en") << c.before;
    }
    // Spaces around "=", the quotes and the trailing \r are dropped on reading.
    EXPECT_EQ(generalSetting("[General]\nlanguage = \"fi\"\r\n", "language"), "fi");
    // Only the General section counts.
    EXPECT_EQ(generalSetting("[Window]\nlanguage=fi\n", "language"), "");
}

class SettingsFile : public testing::TempDir {
  protected:
    // Its folders do not exist until a write makes them, and a missing file reads as empty.
    fs::path file() const { return dir / "config" / "Kontio" / "Kontio.conf"; }
};

TEST_F(SettingsFile, AChoiceIsRememberedInANewFolder) {
    EXPECT_EQ(readSetting(file(), "language"), "");
    ASSERT_TRUE(writeSetting(file(), "language", "en"));
    EXPECT_EQ(readSetting(file(), "language"), "en");
    ASSERT_TRUE(writeSetting(file(), "language", "fi"));
    EXPECT_EQ(readSetting(file(), "language"), "fi");
    // The file holds just the General section with the last value.
    EXPECT_EQ(fileBytes(file()), "[General]\nlanguage=fi\n");
}

// Whatever stands at the settings file's name, nothing blocks, no file of
// the player's is written over, and the language is at worst not remembered.
TEST_F(SettingsFile, NothingPlantedAtTheNameBlocksOrLosesAFile) {
    fs::create_directories(file().parent_path());
    const fs::path save = dir / "peli.sav";
    writeBytes(save, "tallennettu peli\r\n");
    enum class Planted { LinkToASave, Fifo, Folder, LargeFile, LockFolder };
    struct Case {
        Planted planted;
        bool remembered;  // whether the choice is written
    } cases[] = {
        {Planted::LinkToASave, true}, {Planted::Fifo, false},      {Planted::Folder, false},
        {Planted::LargeFile, false},  {Planted::LockFolder, true},
    };
    // One byte over kSettingsMaxBytes, followed by a language line that must not be read.
    const std::string large(kSettingsMaxBytes + 1, '#');
    for (const Case& c : cases) {
        // Each case starts from an empty config folder.
        fs::remove_all(file().parent_path());
        fs::create_directories(file().parent_path());
        switch (c.planted) {
            case Planted::LinkToASave:
                // The write succeeds while the save keeps its bytes, so it does not go through the
                // link.
                fs::create_symlink(save, file());
                break;
            case Planted::Fifo:
                ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
                break;
            case Planted::Folder:
                fs::create_directory(file());
                break;
            case Planted::LargeFile:
                writeBytes(file(), large + "\n[General]\nlanguage=en\n");
                break;
            case Planted::LockFolder:
                // A folder at the name plus ".lock" does not keep the choice from being written.
                fs::create_directory(file().string() + ".lock");
                break;
        }
        const auto kind = static_cast<int>(c.planted);
        // No planted thing yields a language, not even the oversized file that names one.
        EXPECT_EQ(readSetting(file(), "language"), "") << kind;
        EXPECT_EQ(writeSetting(file(), "language", "en"), c.remembered) << kind;
        EXPECT_EQ(readSetting(file(), "language"), c.remembered ? "en" : "") << kind;
        EXPECT_EQ(fileBytes(save), "tallennettu peli\r\n") << kind;
        if (c.planted == Planted::LargeFile) {
            // 23 is the size of the text after the long line (1 + 10 + 12), so the file is left
            // just as planted.
            EXPECT_EQ(fs::file_size(file()), large.size() + 23) << kind;
        }
    }
}

}  // namespace
}  // namespace kontio
