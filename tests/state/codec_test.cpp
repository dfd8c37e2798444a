// The code page, the character shift, and finding files without regard to case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "state/codec.h"
#include "state/fault.h"
#include "state/installation.h"
#include "tests/support/temp_dir.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;

using testing::TempDir;

TEST(Cp1252, FinnishTextRoundTrips) {
    const std::string text = "Ääliö öljyää € kärryyn";
    const auto bytes = toCp1252(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 22u);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xC4);
    EXPECT_EQ(fromCp1252(*bytes), text);
    EXPECT_FALSE(toCp1252("Жук").has_value());
    EXPECT_FALSE(toCp1252("\xff\xfe").has_value());
}

TEST(Scramble, ShiftsEveryCodeAndBack) {
    EXPECT_EQ(scramble("abc"), "def");
    EXPECT_EQ(unscramble(scramble("Piippolan Vaari 1980")), "Piippolan Vaari 1980");
    EXPECT_THROW(scramble("\xfe"), Fault);
    EXPECT_THROW(unscramble("\x01"), Fault);
}

TEST_F(TempDir, LinesAreWrittenInCp1252WithCrLf) {
    const fs::path f = dir / "a.dat";
    ASSERT_TRUE(writeTextLines(f, {"Mylläri", "", "3000"}));
    std::ifstream in(f, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw, "Myll\xe4ri\r\n\r\n3000\r\n");
    EXPECT_EQ(*readTextLines(f), (std::vector<std::string>{"Mylläri", "", "3000"}));
    EXPECT_FALSE(writeTextLines(dir / "b.dat", {"Жук"}));
}

TEST(Scramble, CharactersTheFilesCannotStoreAreWrittenAsQuestionMarks) {
    EXPECT_EQ(toStorableCp1252("Äijä"), "\xC4ij\xE4");
    EXPECT_EQ(toStorableCp1252("a|b~c\r\nŽuk ÿ"), "a?b?c??\x8Euk ?");
    EXPECT_EQ(toStorableCp1252("Жук"), "???");
    EXPECT_EQ(toStorableCp1252("a\xFF"
                               "b"),
              "a?b");
}

TEST_F(TempDir, ScrambledLinesAreStoredShiftedAndReadBack) {
    const fs::path f = dir / "Topten.dat";
    ASSERT_TRUE(writeScrambledLines(f, {"Äijä", "", "1000"}));
    std::ifstream in(f, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw, "\xC7lm\xE7\r\n\r\n4333\r\n");
    EXPECT_EQ(*readScrambledLines(f), (std::vector<std::string>{"Äijä", "", "1000"}));
    EXPECT_FALSE(readScrambledLines(dir / "missing.dat").has_value());
}

TEST_F(TempDir, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path f = dir / "Savetus.dat";
    ASSERT_TRUE(writeTextLines(f, {"vanha.sav"}));
    for (const char* failing : {"open", "line", "flush", "replace"}) {
        SCOPED_TRACE(failing);
        setFileStepHook([&](std::string_view step) { return step != failing; });
        EXPECT_FALSE(writeTextLines(f, {"uusi.sav", "toinen"}));
        setFileStepHook({});
        EXPECT_EQ(*readTextLines(f), std::vector<std::string>{"vanha.sav"});
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
    EXPECT_TRUE(writeTextLines(f, {"uusi.sav"}));
    EXPECT_EQ(*readTextLines(f), std::vector<std::string>{"uusi.sav"});
    EXPECT_FALSE(writeTextLines(dir / "puuttuu" / "a.dat", {"x"}));
}

TEST_F(TempDir, FirstLineOfAMissingOrEmptyFileIsEmpty) {
    EXPECT_EQ(readFirstLine(dir / "Savetus.dat"), "");
    std::ofstream(dir / "empty.dat").close();
    EXPECT_EQ(readFirstLine(dir / "empty.dat"), "");
    std::ofstream(dir / "one.dat", std::ios::binary) << "peli.sav\r\nmore\r\n";
    EXPECT_EQ(readFirstLine(dir / "one.dat"), "peli.sav");
}

TEST_F(TempDir, GamePathsAreFoundWithoutRegardToLetterCase) {
    fs::create_directories(dir / "Kuvat" / "sattumat");
    fs::create_directories(dir / "Data");
    std::ofstream(dir / "Kuvat" / "otsikko1.jpg").close();
    std::ofstream(dir / "Kuvat" / pathFromUtf8("Kesä.jpg")).close();
    std::ofstream(dir / "Data" / "temp.dat").close();
    const Installation inst(dir);
    EXPECT_EQ(inst.resolve("\\kuvat\\OTSIKKO1.jpg"), dir / "Kuvat" / "otsikko1.jpg");
    EXPECT_EQ(inst.resolve("\\KUVAT\\KESÄ.JPG"), dir / "Kuvat" / pathFromUtf8("Kesä.jpg"));
    EXPECT_EQ(inst.resolve("Data\\Temp.dat"), dir / "Data" / "temp.dat");
    EXPECT_EQ(inst.resolve("\\Data\\new.sav"), dir / "Data" / "new.sav");
}

TEST_F(TempDir, GamePathsNeverLeaveTheInstallation) {
    const Installation inst(dir);
    EXPECT_EQ(inst.resolve("Data\\..\\..\\etc\\passwd"), dir / "Data" / "etc" / "passwd");
    EXPECT_EQ(inst.resolve("/etc/passwd"), dir / "etc" / "passwd");
}

}  // namespace
}  // namespace kontio
