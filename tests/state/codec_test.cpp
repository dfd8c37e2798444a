// The code page, the character shift, and finding files without regard to case.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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

// The byte cap of 1 MiB, 1048576, is passed to every reader below. suuri.dat is made one byte
// larger to exceed it.
constexpr std::size_t kCap = std::size_t{1} << 20;

// Each of the 22 characters takes one byte in Windows-1252, and Ä is 0xC4. Cyrillic has no code in
// that page and "\xff\xfe" is not valid UTF-8, so both give no value.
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

// The shift adds three to every code, so abc becomes def. The two inputs at the ends of the range
// throw a Fault instead of returning a string.
TEST(Scramble, ShiftsEveryCodeAndBack) {
    EXPECT_EQ(scramble("abc"), "def");
    EXPECT_EQ(unscramble(scramble("Piippolan Vaari 1980")), "Piippolan Vaari 1980");
    EXPECT_THROW(scramble("\xfe"), Fault);
    EXPECT_THROW(unscramble("\x01"), Fault);
}

// Every line, the last and the empty one included, ends in CR LF, and ä is stored as the single
// byte 0xE4. A line with no Windows-1252 code makes the write return false.
TEST_F(TempDir, LinesAreWrittenInCp1252WithCrLf) {
    const fs::path f = dir / "a.dat";
    ASSERT_TRUE(writeTextLines(f, {"Mylläri", "", "3000"}));
    std::ifstream in(f, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(raw, "Myll\xe4ri\r\n\r\n3000\r\n");
    EXPECT_EQ(*readTextLines(f, kCap), (std::vector<std::string>{"Mylläri", "", "3000"}));
    EXPECT_FALSE(writeTextLines(dir / "b.dat", {"Жук"}));
}

// CR and LF each become a question mark. Ž keeps its code 0x8E, but ÿ is replaced. An invalid
// UTF-8 byte becomes one question mark.
TEST(Scramble, CharactersTheFilesCannotStoreAreWrittenAsQuestionMarks) {
    EXPECT_EQ(toStorableCp1252("Äijä"), "\xC4ij\xE4");
    EXPECT_EQ(toStorableCp1252("a|b~c\r\nŽuk ÿ"), "a|b~c??\x8Euk ?");
    EXPECT_EQ(toStorableCp1252("Жук"), "???");
    // The literal is split because a hex escape takes every hex digit after it, so "\xFFb" would
    // be one escape and lose the b.
    EXPECT_EQ(toStorableCp1252("a\xFF"
                               "b"),
              "a?b");
}

TEST_F(TempDir, ScrambledLinesAreStoredShiftedAndReadBack) {
    const fs::path f = dir / "Topten.dat";
    ASSERT_TRUE(writeScrambledLines(f, {"Äijä", "", "1000"}));
    std::ifstream in(f, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the characters are shifted by three: Ä 0xC4 becomes 0xC7, i becomes l, ä becomes 0xE7
    // and 1000 becomes 4333. The CR LF line ends are stored unshifted.
    EXPECT_EQ(raw, "\xC7lm\xE7\r\n\r\n4333\r\n");
    EXPECT_EQ(*readScrambledLines(f, kCap), (std::vector<std::string>{"Äijä", "", "1000"}));
    EXPECT_FALSE(readScrambledLines(dir / "missing.dat", kCap).has_value());
}

TEST_F(TempDir, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path f = dir / "Savetus.dat";
    ASSERT_TRUE(writeTextLines(f, {"vanha.sav"}));
    // The hook fails the write at each named step in turn. Each failure must leave the old content
    // readable and no extra file in the folder.
    for (const char* failing : {"open", "line", "flush", "replace"}) {
        SCOPED_TRACE(failing);
        // The hook returns false only for the step under test, letting every other step go ahead.
        setFileStepHook([&](std::string_view step) { return step != failing; });
        EXPECT_FALSE(writeTextLines(f, {"uusi.sav", "toinen"}));
        // The hook is cleared before reading, so the check runs with every step allowed.
        setFileStepHook({});
        EXPECT_EQ(*readTextLines(f, kCap), std::vector<std::string>{"vanha.sav"});
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
    EXPECT_TRUE(writeTextLines(f, {"uusi.sav"}));
    EXPECT_EQ(*readTextLines(f, kCap), std::vector<std::string>{"uusi.sav"});
    // A write into a folder that does not exist fails rather than creating the folder.
    EXPECT_FALSE(writeTextLines(dir / "puuttuu" / "a.dat", {"x"}));
}

// A missing file and an empty file both give an empty first line. Otherwise the line is cut at its
// CR LF.
TEST_F(TempDir, FirstLineOfAMissingOrEmptyFileIsEmpty) {
    EXPECT_EQ(readFirstLine(dir / "Savetus.dat", kCap), "");
    std::ofstream(dir / "empty.dat").close();
    EXPECT_EQ(readFirstLine(dir / "empty.dat", kCap), "");
    std::ofstream(dir / "one.dat", std::ios::binary) << "peli.sav\r\nmore\r\n";
    EXPECT_EQ(readFirstLine(dir / "one.dat", kCap), "peli.sav");
}

TEST_F(TempDir, EveryCharacterTheShiftKeepsInAByteRoundTrips) {
    // Every printable code of the page up to 0xFF - 3, read back exactly;
    // shifted, some of them become codes the page leaves unused, which is fine
    // for bytes.
    std::string all;
    // The loop stops where a shifted code would pass 0xFF. It skips 0x7F and the five codes
    // Windows-1252 leaves undefined, since they decode to no character.
    for (int b = 0x20; b + kScrambleOffset <= 0xFF; ++b) {
        if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        all += fromCp1252(std::string(1, static_cast<char>(b)));
    }
    for (const char* c : {"~", "|", "Š", "Œ", "š", "ü"})
        EXPECT_TRUE(isStorableCharacter(*decodeUtf8(c)->begin())) << c;
    // ý, þ and ÿ would shift past 0xFF, and a tab lies below 0x20, so none of them is storable.
    for (const char* c : {"ý", "þ", "ÿ", "\t", "Ж"})
        EXPECT_FALSE(isStorableCharacter(*decodeUtf8(c)->begin())) << c;
    const fs::path f = dir / "kaikki.sav";
    ASSERT_TRUE(writeScrambledLines(f, {all, "~|ŠŒš"}));
    EXPECT_EQ(*readScrambledLines(f, kCap), (std::vector<std::string>{all, "~|ŠŒš"}));
    // Nothing stored is a line end.
    EXPECT_EQ(readByteLines(f, kCap)->size(), 2u);
}

TEST(Lines, CrLfLfAndALoneCrEachEndALine) {
    using L = std::vector<std::string>;
    // CR followed by LF is one break, but LF followed by CR is two, which is why "a\n\rb" has an
    // empty middle line. A final line end adds no empty line, and empty input gives no lines.
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (L{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb\n"), (L{"a", "b"}));
    EXPECT_EQ(splitLines("a\rb\r"), (L{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nb"), (L{"a", "", "b"}));
    EXPECT_EQ(splitLines("a\n\rb"), (L{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), L{});
}

// The cursor cuts the lines as splitLines does, without copying them.
TEST(Lines, TheCursorGivesTheSameLinesAndCountsThoseLeft) {
    for (const char* bytes :
         {"a\r\nb\r\n", "a\nb", "a\rb\r", "a\r\n\r\nb", "a\n\rb", "", "\n\n\r"}) {
        SCOPED_TRACE(bytes);
        LineCursor cursor(bytes);
        // linesLeft counts every line before any is read and reaches zero once the cursor is at
        // its end.
        EXPECT_EQ(cursor.linesLeft(), splitLines(bytes).size());
        std::vector<std::string> lines;
        while (!cursor.atEnd()) lines.emplace_back(cursor.next());
        EXPECT_EQ(lines, splitLines(bytes));
        EXPECT_EQ(cursor.linesLeft(), 0u);
    }
    LineCursor cursor("a\nb\nc\n");
    // skip returns how many lines it actually passed, capped at those left, so skipping past the
    // end returns 0.
    EXPECT_EQ(cursor.skip(2), 2u);
    EXPECT_EQ(cursor.linesLeft(), 1u);
    EXPECT_EQ(cursor.next(), "c");
    EXPECT_EQ(cursor.skip(5), 0u);
}

// Files a crash, a full disk or another program may leave where the game
// expects one of its own. None of them may block, exhaust memory or be taken
// for a game's file.
TEST_F(TempDir, HostileFilesAreRefusedWithoutBlocking) {
    const fs::path good = dir / "hyvä.dat";
    testing::writeBytes(good, "peli.sav\r\n");
    fs::create_directories(dir / "kansio");
    // A FIFO with no writer can block a plain open. Its link, the endless /dev/zero, and a link to
    // itself must all be refused as not a file.
    ASSERT_EQ(::mkfifo((dir / "putki").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "nolla");
    fs::create_symlink(dir / "putki", dir / "linkki-putkeen");
    fs::create_symlink(dir / "silmukka", dir / "silmukka");
    testing::writeBytes(dir / "suuri.dat", "");
    // Resizing makes the file one byte past the cap without writing its bytes.
    fs::resize_file(dir / "suuri.dat", kCap + 1);
    testing::writeBytes(dir / "tyhjä.dat", "");
    testing::writeBytes(dir / "lukukielto.dat", "x");
    fs::permissions(dir / "lukukielto.dat", fs::perms::none);

    struct Case {
        const char* file;
        ReadProblem problem;
    };
    for (const Case& c : {Case{"hyvä.dat", ReadProblem::None},
                          {"puuttuu.dat", ReadProblem::Missing},
                          {"kansio", ReadProblem::NotAFile},
                          {"putki", ReadProblem::NotAFile},
                          {"linkki-putkeen", ReadProblem::NotAFile},
                          {"nolla", ReadProblem::NotAFile},
                          {"silmukka", ReadProblem::NotAFile},
                          {"suuri.dat", ReadProblem::TooLarge},
                          {"tyhjä.dat", ReadProblem::Empty},
                          {"lukukielto.dat", ReadProblem::Unreadable}}) {
        SCOPED_TRACE(c.file);
        // The superuser reads whatever the permissions say.
        if (c.problem == ReadProblem::Unreadable && ::geteuid() == 0) continue;
        const FileRead read = readFileBytes(dir / pathFromUtf8(c.file), kCap);
        EXPECT_EQ(read.problem, c.problem);
        // Every refused read returns no bytes at all, even when the file holds some.
        if (c.problem != ReadProblem::None) {
            EXPECT_TRUE(read.bytes.empty());
        }
        // An empty file still yields lines, but every other refusal makes readByteLines give no
        // value.
        if (c.problem != ReadProblem::None && c.problem != ReadProblem::Empty) {
            EXPECT_FALSE(readByteLines(dir / pathFromUtf8(c.file), kCap).has_value());
        }
    }
    EXPECT_EQ(readFileBytes(good, kCap).bytes, "peli.sav\r\n");
    // Reading the first line of the FIFO returns empty instead of waiting for a writer.
    EXPECT_EQ(readFirstLine(dir / "putki", kCap), "");
}

TEST_F(TempDir, WritingNeverFollowsALinkLeftBesideTheFile) {
    const fs::path outside = dir / "muualla.txt";
    testing::writeBytes(outside, "koskematon");
    fs::create_directories(dir / "Data");
    // Links at the names writing once used, and at the file's own name.
    for (const char* name : {"peli.sav.tmp", "Savetus.dat.tmp", "temp.dat.tmp"})
        fs::create_symlink(outside, dir / "Data" / name);
    fs::create_symlink(outside, dir / "Data" / "Topten.dat");
    for (const char* name : {"peli.sav", "Savetus.dat", "temp.dat", "Topten.dat"})
        ASSERT_TRUE(writeTextLines(dir / "Data" / name, {"uusi"})) << name;
    EXPECT_EQ(testing::fileBytes(outside), "koskematon");
    // The link at Topten.dat was replaced by a regular file rather than written through.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "Data" / "Topten.dat")));
    EXPECT_EQ(*readTextLines(dir / "Data" / "Topten.dat", kCap), std::vector<std::string>{"uusi"});

    // The next start clears what a stopped save left; the links go, what they
    // pointed at stays, a link to a folder among them. A folder of the name is
    // someone else's and stays.
    testing::writeBytes(dir / "Data" / "peli.sav.kesken-Ab12Cd", "puolikas");
    fs::create_directories(dir / "kansio");
    fs::create_symlink(dir / "kansio", dir / "Data" / "Topten.dat.kesken-Xy34Zw");
    fs::create_directories(dir / "Data" / "oma.kesken-Qw56Er");
    // Leftovers end in .kesken- and a suffix. The call removes the half-written file and the link
    // to a folder, but not the folder the link points at.
    removeUnfinishedWrites(dir / "Data");
    EXPECT_TRUE(fs::is_directory(dir / "kansio"));
    // This folder bears a leftover's name but is left in place, so it is removed here only to make
    // the listing compare.
    fs::remove(dir / "Data" / "oma.kesken-Qw56Er");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir / "Data")) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"Savetus.dat", "Topten.dat", "peli.sav", "temp.dat"}));
    EXPECT_EQ(testing::fileBytes(outside), "koskematon");
}

TEST_F(TempDir, GamePathsAreFoundWithoutRegardToLetterCase) {
    fs::create_directories(dir / "Kuvat" / "sattumat");
    fs::create_directories(dir / "Data");
    std::ofstream(dir / "Kuvat" / "otsikko1.jpg").close();
    std::ofstream(dir / "Kuvat" / pathFromUtf8("Kesä.jpg")).close();
    std::ofstream(dir / "Data" / "temp.dat").close();
    const Installation inst(dir);
    // Each part of the path is matched ignoring case, including the UTF-8 letters Ä and ä, and a
    // leading backslash is optional.
    EXPECT_EQ(inst.resolve("\\kuvat\\OTSIKKO1.jpg"), dir / "Kuvat" / "otsikko1.jpg");
    EXPECT_EQ(inst.resolve("\\KUVAT\\KESÄ.JPG"), dir / "Kuvat" / pathFromUtf8("Kesä.jpg"));
    EXPECT_EQ(inst.resolve("Data\\Temp.dat"), dir / "Data" / "temp.dat");
    // A last part that matches no existing file keeps the spelling it was given.
    EXPECT_EQ(inst.resolve("\\Data\\new.sav"), dir / "Data" / "new.sav");
}

TEST_F(TempDir, GamePathsNeverLeaveTheInstallation) {
    const Installation inst(dir);
    // The .. parts are dropped and a leading slash is rooted at the installation, so the path
    // stays inside dir.
    EXPECT_EQ(inst.resolve("Data\\..\\..\\etc\\passwd"), dir / "Data" / "etc" / "passwd");
    EXPECT_EQ(inst.resolve("/etc/passwd"), dir / "etc" / "passwd");
}

// A write beyond the process's file-size limit fails as any failed write
// does, and the file stays as it was; the game is not killed by SIGXFSZ.
TEST_F(TempDir, AWriteBeyondTheFileSizeLimitFailsWithoutEndingTheGame) {
    const fs::path file = dir / "peli.sav";
    testing::writeBytes(file, "vanha");
    // The size limit and any signal it raises stay in the child process; the parent only reads its
    // exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = replaceFileBytes(file, std::string(5000, 'x'));
        // _Exit skips the test framework's exit handlers in the child. Exit code 0 means the write
        // reported failure.
        std::_Exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Exiting normally, rather than by a signal, shows that SIGXFSZ did not end the process.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(testing::fileBytes(file), "vanha");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    // No temporary file is left beside the untouched original.
    EXPECT_EQ(left, std::vector<std::string>{"peli.sav"});
}

}  // namespace
}  // namespace kontio
