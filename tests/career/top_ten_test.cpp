// The top-ten tables: the place a career takes, the name it enters with, the
// files of the three modes, and the end of the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "career/situation_career_model.h"
#include "career/top_ten.h"
#include "career/topten_model.h"
#include "state/codec.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::ProgramEnded;
using testing::setUpNewFarm;

// Looks up the kind of table a mode uses; the tests pass only modes named in modes::.
const TopTenKind& kindOf(std::string_view mode) {
    return *topTenOf(mode);
}

// Entries "A" to "J" with the given values, best first.
TopTenTable tableOf(std::array<int, kTopTenPlaces> values) {
    // Names are one letter each, A at the top; values pass through intText so they read as the
    // game writes them.
    TopTenTable t;
    for (int i = 0; i < kTopTenPlaces; ++i) {
        t.names[i] = std::string(1, static_cast<char>('A' + i));
        t.values[i] = intText(values[i]);
    }
    return t;
}

// kDescending fits tables where higher is better and kAscending those where lower is better; both
// list the best first, with no ties.
constexpr std::array<int, kTopTenPlaces> kDescending{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
constexpr std::array<int, kTopTenPlaces> kAscending{100, 200, 300, 400, 500,
                                                    600, 700, 800, 900, 1000};

// Read in binary so CR LF pairs and shifted bytes come back exactly as stored.
std::string fileBytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a folder named after itself, so tests never share table files; anything an
// earlier run left is removed first, and the tables go under Data.
fs::path freshDir() {
    const fs::path dir =
        fs::temp_directory_path() /
        ("kontio-topten-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Data");
    return dir;
}

// Places count from 1, and 0 means no place. Traced on 100..10: 95 beats 90, the second entry, so
// place 2; 50 ties the sixth and goes below it, place 7; 10 only ties the tenth, so 0. On
// 100..1000, 99 goes above 100 to place 1, and 1000 only ties the last, so 0.
TEST(TopTenPlace, ValueTakesThePlaceOfTheFirstEntryItBeats) {
    struct Case {
        const char* table;
        bool lowerIsBetter;
        double value;
        int place;
    };
    for (Case c : {
             Case{"100..10", false, 95, 2},
             {"100..10", false, 101, 1},
             {"100..10", false, 15, 10},
             {"100..10", false, 5, 0},
             // A tie goes below the equal entry.
             {"100..10", false, 100, 2},
             {"100..10", false, 50, 7},
             {"100..10", false, 10, 0},
             {"100..1000", true, 150, 2},
             {"100..1000", true, 99, 1},
             {"100..1000", true, 100, 2},
             {"100..1000", true, 1000, 0},
             {"100..1000", true, 1001, 0},
         }) {
        const TopTenTable t = tableOf(c.lowerIsBetter ? kAscending : kDescending);
        EXPECT_EQ(findPlace(t, c.value, c.lowerIsBetter), c.place) << c.table << " " << c.value;
    }
}

// Place 2 fills the second slot; B and everything below move down one and J, the old tenth, drops
// out. Place 10 only overwrites the tenth entry.
TEST(TopTenPlace, InsertionMovesTheRestDownAndDropsTheTenth) {
    TopTenTable t = tableOf(kDescending);
    insertEntry(t, 2, "Uusi", "95");
    EXPECT_EQ(t.names,
              (std::array<std::string, 10>{"A", "Uusi", "B", "C", "D", "E", "F", "G", "H", "I"}));
    EXPECT_EQ(t.values, (std::array<std::string, 10>{"100", "95", "90", "80", "70", "60", "50",
                                                     "40", "30", "20"}));

    t = tableOf(kDescending);
    insertEntry(t, 10, "Uusi", "15");
    EXPECT_EQ(t.names[8], "I");
    EXPECT_EQ(t.names[9], "Uusi");
    EXPECT_EQ(t.values[9], "15");
}

// Traced from the first case: a month later gives 30 less, a day later 1 less, and a year later
// 365 more.
TEST(TopTenPlace, MillionIsValuedByTheDayItWasReached) {
    struct Case {
        int year, month, day;
        double value;
    };
    for (Case c :
         {Case{1980, 6, 1, 1799}, {1980, 7, 1, 1769}, {1981, 6, 1, 2164}, {1980, 6, 2, 1798}}) {
        EXPECT_EQ(millionDayValue(c.year, c.month, c.day), c.value) << c.year << "-" << c.month;
    }
}

// The file holds the ten names and then the ten values, every character shifted and every line
// ended by CR LF.
TEST(TopTenFile, TableIsTwentyShiftedLinesNamesFirst) {
    const fs::path dir = freshDir();
    TopTenTable t = tableOf(kDescending);
    t.names[0] = "Mäkelä";
    // writeTopTen reports success as a bool; false stops the test here.
    ASSERT_TRUE(writeTopTen(Installation(dir), kindOf(modes::Vapaa), t));
    const std::string bytes = fileBytes(dir / "Data" / "Topten.dat");
    // 'M' 0x4D and 'ä' 0xE4 three higher; then "B", and the values from "100" ('1' 0x31).
    EXPECT_EQ(bytes.substr(0, 11), "P\xe7nho\xe7\r\nE\r\n");
    // Nothing follows the tenth value, 10.
    EXPECT_EQ(bytes.substr(bytes.find("43\r\n")), "43\r\n");        // the tenth value, 10
    EXPECT_NE(bytes.find("\r\n433\r\n<3\r\n"), std::string::npos);  // 100, then 90
    // Each CR LF pair ends one line, so counting the pairs counts the lines, which must be exactly
    // 20.
    std::size_t lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
         at = bytes.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 20u);
    fs::remove_all(dir);
}

// One table of each kind is written and read back, with a blank name at the place a middling value
// earns: 3000 where lower is better, 12345 otherwise.
TEST(TopTenFile, ATableReadsBackAsItWasWritten) {
    const fs::path dir = freshDir();
    const Installation install(dir);
    for (const TopTenKind& k : kTopTenKinds) {
        TopTenTable t = freshTopTen(k);
        const double value = k.lowerIsBetter ? 3000 : 12345;
        insertEntry(t, findPlace(t, value, k.lowerIsBetter), "", intText(static_cast<int>(value)));
        ASSERT_TRUE(writeTopTen(install, k, t)) << k.mode;
        EXPECT_EQ(readTopTen(install, k), t) << k.mode;
        // k.file without its first five characters is the file's name in the Data folder; reading
        // stops at kTopTenMaxBytes.
        EXPECT_EQ(readScrambledLines(dir / "Data" / fs::path(std::string(k.file).substr(5)),
                                     kTopTenMaxBytes)
                      ->size(),
                  20u);
    }
    fs::remove_all(dir);
}

TEST(TopTenFile, ShortOrDamagedTablesAreRefused) {
    // tableFromLines takes unshifted lines, names at indices 0 to 9 and values at 10 to 19, so
    // index 15 is F's value, 19 J's and 12 C's.
    std::vector<std::string> good = tableLines(tableOf(kDescending));
    struct Case {
        const char* damage;
        std::vector<std::string> lines;
        bool readable;
    };
    std::vector<std::string> shortOne(good.begin(), good.end() - 1);
    std::vector<std::string> longer = good;
    longer.push_back("ylimääräinen");
    std::vector<std::string> word = good;
    word[15] = "paljon";
    std::vector<std::string> emptyValue = good;
    emptyValue[19] = "";
    std::vector<std::string> fraction = good;
    fraction[12] = " 80.5 ";
    // Fewer than 20 lines, or a value that is empty or not a number, refuses the whole table; a
    // 21st line and a fractional value with spaces around it still read.
    for (const Case& c : {Case{"whole", good, true},
                          {"19 lines", shortOne, false},
                          {"21 lines", longer, true},
                          {"a value in words", word, false},
                          {"an empty value", emptyValue, false},
                          {"a value with a fraction", fraction, true},
                          {"nothing", {}, false}}) {
        EXPECT_EQ(tableFromLines(c.lines).has_value(), c.readable) << c.damage;
    }
}

TEST(TopTenFile, FreshInstallationGetsThreeTablesAndPlayedOnesStay) {
    const fs::path dir = freshDir();
    const Installation install(dir);
    // Every missing table is created as freshTopTen gives it, best first with no ties.
    ASSERT_TRUE(ensureTopTenTables(install));
    for (const TopTenKind& k : kTopTenKinds) {
        const auto t = readTopTen(install, k);
        ASSERT_TRUE(t.has_value()) << k.mode;
        EXPECT_EQ(*t, freshTopTen(k)) << k.mode;
        // Better careers stand first.
        for (int i = 1; i < kTopTenPlaces; ++i) {
            const double before = *parseNumber(t->values[i - 1]),
                         after = *parseNumber(t->values[i]);
            EXPECT_TRUE(k.lowerIsBetter ? before < after : before > after) << k.mode << i;
        }
    }

    // A played table stays, and so does a damaged one: its entries are rescued
    // when a career enters it. An empty file is a missing table.
    const TopTenTable played = tableOf(kDescending);
    ASSERT_TRUE(writeTopTen(install, kindOf(modes::Vapaa), played));
    // A single shifted line is a damaged table, and it must be left byte for byte.
    std::ofstream(dir / "Data" / "Topmilj.dat", std::ios::binary | std::ios::trunc) << "Gdrn\r\n";
    // An empty file counts as missing and is replaced with a fresh table.
    std::ofstream(dir / "Data" / "Top10v.dat", std::ios::binary | std::ios::trunc).close();
    ASSERT_TRUE(ensureTopTenTables(install));
    EXPECT_EQ(readTopTen(install, kindOf(modes::Vapaa)), played);
    EXPECT_EQ(fileBytes(dir / "Data" / "Topmilj.dat"), "Gdrn\r\n");
    EXPECT_EQ(readTopTen(install, kindOf(modes::KymmenenVuotta)),
              freshTopTen(kindOf(modes::KymmenenVuotta)));
    fs::remove_all(dir);
}

// Damage that costs single entries: every entry that can be read keeps its
// place in order, and fresh entries, none ranking above the last one kept,
// fill the bottom.
TEST(TopTenFile, AnEntryThatCannotBeReadCostsThatEntryOnly) {
    // The lines are shifted as the file stores them and split from the raw bytes, so every kind of
    // line end is tried; lostEntries counts the refilled places, and the condition is Whole only
    // when none were refilled.
    const TopTenKind& free = kindOf(modes::Vapaa);
    std::vector<std::string> good;
    for (const std::string& line : tableLines(tableOf(kDescending))) good.push_back(scramble(line));
    const auto joined = [](const std::vector<std::string>& lines, const char* end) {
        std::string all;
        for (const std::string& l : lines) all += l + end;
        return all;
    };
    struct Case {
        const char* damage;
        std::string bytes;
        std::vector<std::string> names;  // the entries kept, in order
    };
    auto emptyValue = good;
    emptyValue[12] = "";
    auto word = good;
    word[14] = scramble("abc");
    auto belowShift = good;
    // A byte below the shift cannot be a shifted character, so D's name cannot be read.
    belowShift[3] = "\x01";
    std::string cut = joined(good, "\r\n");
    cut.resize(cut.size() - 3);  // the last value cut to "1", without a line end
    const std::vector<std::string> all{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (const Case& c :
         {Case{"lone CR line ends", joined(good, "\r"), all},
          {"LF line ends", joined(good, "\n"), all},
          {"an empty value",
           joined(emptyValue, "\r\n"),
           {"A", "B", "D", "E", "F", "G", "H", "I", "J"}},
          {"a value in words", joined(word, "\r\n"), {"A", "B", "C", "D", "F", "G", "H", "I", "J"}},
          {"a name below the shift",
           joined(belowShift, "\r\n"),
           {"A", "B", "C", "E", "F", "G", "H", "I", "J"}},
          {"a cut last line", cut, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
          {"an empty line after the values",
           joined(good, "\r\n") + "\r\n",
           {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}}}) {
        SCOPED_TRACE(c.damage);
        const StoredTopTen t = tableFromStoredLines(free, splitLines(c.bytes));
        // Each case keeps the entries it can read; the shortfall is what lostEntries reports.
        EXPECT_EQ(t.lostEntries, kTopTenPlaces - static_cast<int>(c.names.size()));
        EXPECT_EQ(t.condition,
                  c.names.size() == all.size() ? TableCondition::Whole : TableCondition::Damaged);
        const TopTenTable fresh = freshTopTen(free);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i < c.names.size()) {
                EXPECT_EQ(t.table.names[i], c.names[i]) << i;
            } else {
                // From the first free slot on, each name is the one freshTopTen has at that same
                // index.
                EXPECT_EQ(t.table.names[i], fresh.names[i]) << i;
            }
            // Best first, still.
            if (i > 0) {
                EXPECT_LE(*parseNumber(t.table.values[i]), *parseNumber(t.table.values[i - 1]));
            }
        }
    }
    // A value written with a decimal comma is a number.
    auto comma = good;
    // Index 10 holds A's value.
    comma[10] = scramble("2510,5");
    EXPECT_EQ(tableFromStoredLines(free, comma).condition, TableCondition::Whole);
}

// Lines added, lost or moved: no name can be paired with its value with
// certainty, so no entry is kept, rather than a career shown with another's
// value. The table starts fresh and tells why.
TEST(TopTenFile, ATableOfAnotherShapeKeepsNoEntryItCannotPair) {
    // Every change is tried on both higher-is-better kinds; a misshapen table loses all ten
    // entries and is exactly the fresh table of its kind. Swapping values 11 and 15, 90 and 50,
    // keeps the count at 20 but breaks the best-first order, and that is how it is caught.
    const std::vector<std::string> plain = tableLines(tableOf(kDescending));
    struct Case {
        const char* damage;
        std::function<void(std::vector<std::string>&)> change;
    };
    // Iterator to index i of the list being changed.
    const auto at = [](std::vector<std::string>& l, std::size_t i) { return l.begin() + i; };
    for (const Case& c : std::initializer_list<Case>{
             {"a value doubled", [&](auto& l) { l.insert(at(l, 13), l[13]); }},
             {"a value lost in the middle", [&](auto& l) { l.erase(at(l, 14)); }},
             {"the last value lost", [](auto& l) { l.pop_back(); }},
             {"the tenth name lost", [&](auto& l) { l.erase(at(l, 9)); }},
             {"the first name lost", [&](auto& l) { l.erase(at(l, 0)); }},
             {"a name added", [&](auto& l) { l.insert(at(l, 4), "Uusi"); }},
             {"a value added at the end", [](auto& l) { l.push_back("5"); }},
             {"a line added at the end", [](auto& l) { l.push_back("Joku"); }},
             {"a name moved among the values",
              [&](auto& l) {
                  // Name C leaves the names for a slot among the values, so the count stays 20 but
                  // neither half holds what it should.
                  const std::string name = l[2];
                  l.erase(at(l, 2));
                  l.insert(at(l, 14), name);
              }},
             {"two values swapped", [](auto& l) { std::swap(l[11], l[15]); }},
             {"a value moved up",
              [&](auto& l) {
                  // J's value, 10, moved up ahead of C's 80: the count stays 20, but the values no
                  // longer fall.
                  const std::string value = l[18];
                  l.erase(at(l, 18));
                  l.insert(at(l, 12), value);
              }},
             {"the names and values in one line",
              [](auto& l) {
                  // All 20 lines run together as a single line with no breaks.
                  std::string all;
                  for (const std::string& line : l) all += line;
                  l = {all};
              }},
             {"nothing readable", [](auto& l) { l = {std::string(40, '\x01')}; }},
         }) {
        SCOPED_TRACE(c.damage);
        std::vector<std::string> lines = plain;
        c.change(lines);
        std::vector<std::string> stored;
        for (const std::string& line : lines) stored.push_back(scramble(line));
        for (const TopTenKind* kind : {&kindOf(modes::Vapaa), &kindOf(modes::KymmenenVuotta)}) {
            const StoredTopTen t = tableFromStoredLines(*kind, stored);
            EXPECT_EQ(t.condition, TableCondition::Damaged);
            EXPECT_TRUE(t.misshapen);
            EXPECT_EQ(t.lostEntries, kTopTenPlaces);
            EXPECT_EQ(t.table, freshTopTen(*kind));
        }
    }
    // The million's table is best first the other way round.
    std::vector<std::string> ascending;
    for (const std::string& line : tableLines(tableOf(kAscending)))
        ascending.push_back(scramble(line));
    EXPECT_EQ(tableFromStoredLines(kindOf(modes::Miljoona), ascending).condition,
              TableCondition::Whole);
    // Indices 12 and 13 hold C's and D's values, 300 and 400; swapped, the values stop rising, so
    // the million's table is misshapen.
    std::swap(ascending[12], ascending[13]);
    EXPECT_TRUE(tableFromStoredLines(kindOf(modes::Miljoona), ascending).misshapen);
}

// A retired career closing its story, on an installation of its own.
class TopTen : public ::testing::Test {
  protected:
    // Both screens are registered so that a click on the situation screen can bring up the top-ten
    // screen.
    TopTen() {
        setUpNewFarm(s);
        screens.add(tilanne);
        screens.add(topten);
    }
    // The test's folder is removed when the test ends, whatever it left.
    ~TopTen() override { fs::remove_all(dir); }

    void writeTable(std::string_view mode, std::array<int, kTopTenPlaces> values) {
        ASSERT_TRUE(writeTopTen(game.install, kindOf(mode), tableOf(values)));
    }
    std::optional<TopTenTable> table(std::string_view mode) {
        return readTopTen(game.install, kindOf(mode));
    }
    // Retires from the situation screen (the score as given) and closes the story.
    void retireWithScore(float score) {
        s.score = score;
        tilanne.visible = true;
        tilanne.click("Command4");
        tilanne.click("Command7");
    }
    void closeTopTen() {
        // Closing the top-ten screen ends the program, which the fake host shows by throwing
        // ProgramEnded; endingStarted shows the ending began first.
        EXPECT_THROW(topten.click("Command1"), ProgramEnded);
        EXPECT_TRUE(host.endingStarted);
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> v;
        for (const Control* c : topten.names) v.push_back(c->text);
        return v;
    }
    std::vector<std::string> shownValues() const {
        std::vector<std::string> v;
        for (const Control* c : topten.values) v.push_back(c->text);
        return v;
    }

    // Members are built in the order declared: the folder exists before game gets its
    // Installation, and host and random are built before they are passed to game.
    fs::path dir = freshDir();
    testing::FakeHost host;
    testing::ScriptedRandom random;
    Game game{random, host, Installation(dir)};
    // s names the game's own state, so whatever the tests set through it is what the models see.
    GameState& s = game.state;
    SituationCareerModel tilanne{game};
    ToptenModel topten{game};
    ScreenModels screens;
};

TEST_F(TopTen, CareerThatBeatsAnEntryEntersWithItsNameAndTheTableIsWrittenOnClose) {
    // 95.75 beats 90 and takes place 2; its fraction is dropped, so it shows and is stored as 95,
    // not 96.
    writeTable(modes::Vapaa, kDescending);
    s.playerName = "Piippolan Vaari";
    host.texts = {"Jussi"};
    retireWithScore(95.75f);

    EXPECT_FALSE(tilanne.Tarina.visible);
    EXPECT_FALSE(tilanne.enabled);
    EXPECT_TRUE(topten.visible);
    EXPECT_EQ(topten.caption, "Vapaan uran parhaat 10 maajussia");
    EXPECT_EQ(topten.background, "\\Kuvat\\OhraPelto2.jpg");
    // The one name prompt offers the player's name as its default; host.texts holds the answer
    // typed.
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, "Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi");
    EXPECT_EQ(host.prompts[0].title, "Top 10 Farmari");
    EXPECT_EQ(host.prompts[0].defaultText, "Piippolan Vaari");
    EXPECT_EQ(topten.newPlace(), 2);
    EXPECT_EQ(topten.n0.text, "Jussi");
    EXPECT_EQ(topten.p0.text, "95");
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{"A", "Jussi", "B", "C", "D", "E", "F", "G", "H", "I"}));
    EXPECT_EQ(shownValues(), (std::vector<std::string>{"100", "95", "90", "80", "70", "60", "50",
                                                       "40", "30", "20"}));
    // A won place on a sound table brings no message.
    EXPECT_TRUE(host.messages.empty());

    closeTopTen();
    // What is written on close is exactly the table that was shown.
    EXPECT_EQ(table(modes::Vapaa), topten.shownTable());
}

TEST_F(TopTen, CancelledNameEntersEmpty) {
    writeTable(modes::Vapaa, kDescending);
    // An empty answer, as a cancelled prompt gives, is stored as an empty name; 15 beats the tenth
    // entry, 10, so it takes place 10.
    host.texts = {""};
    retireWithScore(15);
    EXPECT_EQ(topten.newPlace(), 10);
    EXPECT_EQ(shownNames()[9], "");
    EXPECT_EQ(shownValues()[9], "15");
    closeTopTen();
    EXPECT_EQ(table(modes::Vapaa)->names[9], "");
}

TEST_F(TopTen, CareerThatBeatsNoEntryIsToldSoAndTheTableStaysAsItWas) {
    writeTable(modes::Vapaa, kDescending);
    retireWithScore(10);  // equal to the tenth: below it, so off the table
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Harmi, et päässyt TopTen listalle"}));
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_EQ(topten.newPlace(), 0);
    EXPECT_EQ(topten.shownTable(), tableOf(kDescending));
    closeTopTen();
    EXPECT_EQ(table(modes::Vapaa), tableOf(kDescending));
}

TEST_F(TopTen, TieEntersBelowTheEqualEntries) {
    // 400.9 is cut to 400 before ranking: it ties the entries at places 2 and 3 and goes below
    // both, to place 4. Ranked with its fraction, it would beat them and take place 2.
    writeTable(modes::KymmenenVuotta, {500, 400, 400, 300, 200, 100, 90, 80, 70, 60});
    s.gameMode = std::string(modes::KymmenenVuotta);
    host.texts = {"Uusi"};
    retireWithScore(400.9f);
    EXPECT_EQ(topten.newPlace(), 4);
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{"A", "B", "C", "Uusi", "D", "E", "F", "G", "H", "I"}));
    EXPECT_EQ(shownValues()[3], "400");
}

TEST_F(TopTen, MillionRanksTheSoonestFirst) {
    // 1590 loses to every entry of 100..1000 in a lower-is-better table, so the first retirement
    // gains no place.
    writeTable(modes::Miljoona, kAscending);
    s.gameMode = std::string(modes::Miljoona);
    s.year = 1980;
    s.month = 12;
    s.day = 30;               // 1980 - (360 + 30) = 1590
    s.cash = 1000064;         // the million gathered
    retireWithScore(123456);  // the score does not count here
    EXPECT_EQ(topten.caption, "Nopeiten miljoonan keränneiden top 10");
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Harmi, et päässyt TopTen listalle"}));
    EXPECT_EQ(topten.newPlace(), 0);

    // 1590 beats 1600 here for place 3; the screens are set back as the story leaves them so that
    // Command7 alone retires again.
    writeTable(modes::Miljoona, {1000, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300});
    topten.visible = false;
    tilanne.enabled = true;
    tilanne.Tarina.visible = true;
    host.texts = {"Jussi"};
    tilanne.click("Command7");
    EXPECT_EQ(topten.newPlace(), 3);
    EXPECT_EQ(shownValues()[2], "1590");
    closeTopTen();
    EXPECT_EQ(table(modes::Miljoona)->values[2], "1590");
}

// Retiring by hand on the first day would otherwise be the second fastest
// million ever.
TEST_F(TopTen, MillionCareerThatNeverGatheredTheMillionTakesNoPlace) {
    writeTable(modes::Miljoona, kAscending);
    s.gameMode = std::string(modes::Miljoona);
    s.cash = 1000000;  // not past it
    retireWithScore(0);
    EXPECT_EQ(host.messages, (std::vector<std::string>{std::string(kNoMillionMessage)}));
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_EQ(topten.newPlace(), 0);
    EXPECT_EQ(topten.shownTable(), tableOf(kAscending));
    closeTopTen();
    EXPECT_EQ(table(modes::Miljoona), tableOf(kAscending));
}

TEST_F(TopTen, MissingTableIsReplacedByAFreshOne) {
    struct Case {
        const char* file;
        std::string bytes;  // empty: no file at all
    };
    // Neither case holds any bytes; only "empty" writes a file, and "missing" leaves none.
    for (const Case& c : {Case{"missing", ""}, {"empty", ""}}) {
        fs::remove(dir / "Data" / "Topten.dat");
        if (std::string(c.file) == "empty")
            std::ofstream(dir / "Data" / "Topten.dat", std::ios::binary) << c.bytes;
        host.messages.clear();
        topten.visible = false;
        tilanne.visible = tilanne.enabled = true;
        tilanne.Tarina.visible = true;
        // The screens are reset on each pass; a score of 1000000 beats every entry of the fresh
        // table, so Jussi comes first.
        s.score = 1000000;
        s.cash = 2000000;
        host.texts = {"Jussi"};
        tilanne.click("Command7");
        ASSERT_FALSE(host.messages.empty()) << c.file;
        EXPECT_EQ(host.messages[0], kTableRenewedMessage) << c.file;
        TopTenTable want = freshTopTen(kindOf(modes::Vapaa));
        insertEntry(want, 1, "Jussi", "1000000");
        EXPECT_EQ(topten.shownTable(), want) << c.file;
    }
    // Only the last pass closes the screen, and the table must exist afterwards.
    closeTopTen();
    EXPECT_TRUE(table(modes::Vapaa).has_value());
}

TEST_F(TopTen, DamagedTableKeepsWhatCanBeReadAndIsKeptBesideTheNewOne) {
    // B's value, index 11, is made unreadable: B is lost, C to J move up and a fresh entry fills
    // the bottom. 75 falls between C's 80 and D's 70, so Jussi takes place 3 and J stays tenth.
    std::vector<std::string> lines = tableLines(tableOf(kDescending));
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i == 11 ? std::string("\x01") : scramble(lines[i])) + "\r\n";  // B's value
    std::ofstream(dir / "Data" / "Topten.dat", std::ios::binary) << bytes;
    host.texts = {"Jussi"};
    retireWithScore(75);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0],
              "Top 10 -lista oli vioittunut: 1 sija ei ollut luettavissa, ja sen tilalle tuli "
              "uusi. Muut sijat säilyivät. Vioittunut lista säilytetään nimellä Topten.dat.vika.");
    EXPECT_EQ(shownNames(),
              (std::vector<std::string>{"A", "C", "Jussi", "D", "E", "F", "G", "H", "I", "J"}));
    closeTopTen();
    // The damaged bytes are kept, unchanged, beside the new table.
    EXPECT_EQ(fileBytes(dir / "Data" / "Topten.dat.vika"), bytes);
    EXPECT_EQ(table(modes::Vapaa)->names[2], "Jussi");
}

// Several places lost are told of in the plural, in Finnish and in English.
TEST_F(TopTen, SeveralLostPlacesAreToldOfTogether) {
    // B's and C's values are unreadable: A and D to J stay, two fresh entries fill the bottom, and
    // 75 beats D's 70, so Jussi takes place 2.
    std::vector<std::string> lines = tableLines(tableOf(kDescending));
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i == 11 || i == 12 ? std::string("\x01") : scramble(lines[i])) + "\r\n";
    std::ofstream(dir / "Data" / "Topten.dat", std::ios::binary) << bytes;
    host.texts = {"Jussi"};
    retireWithScore(75);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0],
              "Top 10 -lista oli vioittunut: 2 sijaa ei ollut luettavissa, ja niiden tilalle "
              "tuli uusia. Muut sijat säilyivät. Vioittunut lista säilytetään nimellä "
              "Topten.dat.vika.");
    EXPECT_EQ(translateTo("en", host.messages[0]),
              "The top-ten table was damaged: 2 places could not be read and new ones took "
              "their places. The other places were kept. The damaged table is kept as "
              "Topten.dat.vika.");
    const std::vector<std::string> names = shownNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "Jussi");
    closeTopTen();
    EXPECT_EQ(fileBytes(dir / "Data" / "Topten.dat.vika"), bytes);
}

// A table of another shape is told of and kept; every damage keeps a copy
// of its own, never over an earlier one.
TEST_F(TopTen, EachDamagedTableIsKeptUnderANameOfItsOwn) {
    std::vector<std::string> lines = tableLines(tableOf(kDescending));
    lines.insert(lines.begin() + 13, lines[13]);  // a value doubled: 21 lines
    std::string bytes;
    for (const std::string& line : lines) bytes += scramble(line) + "\r\n";
    // Three damaged files in turn each get the next free copy name, and none overwrites an earlier
    // copy.
    for (const char* copy : {"Topten.dat.vika", "Topten.dat.vika.2", "Topten.dat.vika.3"}) {
        SCOPED_TRACE(copy);
        std::ofstream(dir / "Data" / "Topten.dat", std::ios::binary) << bytes;
        host.messages.clear();
        // Reset because closeTopTen checks it on every pass.
        host.endingStarted = false;
        topten.visible = false;
        tilanne.visible = tilanne.enabled = true;
        host.texts = {"Jussi"};
        retireWithScore(75);
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages[0],
                  "Top 10 -lista oli vioittunut: sen rivejä oli lisätty, kadonnut tai siirtynyt, "
                  "joten nimiä ei voitu yhdistää tuloksiin varmasti. Tilalle aloitettiin uusi "
                  "lista. Vioittunut lista säilytetään nimellä " +
                      std::string(copy) + ".");
        // No career of the old table shows, least of all with another's value.
        TopTenTable want = freshTopTen(kindOf(modes::Vapaa));
        // The table starts fresh and 75 earns no place in it, so the fresh table shows unchanged.
        EXPECT_EQ(topten.shownTable(), want);
        closeTopTen();
        EXPECT_EQ(fileBytes(dir / "Data" / copy), bytes);
        bytes += "\r\nX\r\n";  // the next damage differs from the last
    }
    // A fresh table was written in place of the damaged one.
    EXPECT_TRUE(table(modes::Vapaa).has_value());
}

// A table the game may not read (or no regular file at all) is shown fresh
// for this career, and never written over.
TEST_F(TopTen, TableThatCannotBeReadIsNeverReplaced) {
    // The free table's name is taken by a folder and the million's by a FIFO, and the ten-year
    // file is one byte past kTopTenMaxBytes.
    fs::create_directories(dir / "Data" / "Topten.dat");
    ASSERT_EQ(::mkfifo((dir / "Data" / "Topmilj.dat").c_str(), 0644), 0);
    std::ofstream(dir / "Data" / "Top10v.dat", std::ios::binary).close();
    fs::resize_file(dir / "Data" / "Top10v.dat", kTopTenMaxBytes + 1);
    for (std::string_view mode : {modes::Vapaa, modes::Miljoona, modes::KymmenenVuotta}) {
        SCOPED_TRACE(mode);
        host.messages.clear();
        host.endingStarted = false;
        topten.visible = false;
        tilanne.visible = tilanne.enabled = true;
        tilanne.Tarina.visible = true;
        s.gameMode = std::string(mode);
        // A score of 1000000 with 2000000 cash takes place 1 in every mode, the million's
        // included.
        s.score = 1000000;
        s.cash = 2000000;
        host.texts = {"Jussi"};
        tilanne.click("Command7");
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages[0], kTableUnreadableMessage);
        EXPECT_EQ(topten.newPlace(), 1);
        closeTopTen();
    }
    // Afterwards every path is as it was, and no damaged copy was made.
    EXPECT_TRUE(fs::is_directory(dir / "Data" / "Topten.dat"));
    EXPECT_TRUE(fs::is_fifo(dir / "Data" / "Topmilj.dat"));
    EXPECT_EQ(fs::file_size(dir / "Data" / "Top10v.dat"), kTopTenMaxBytes + 1);
    EXPECT_FALSE(fs::exists(dir / "Data" / "Topten.dat.vika"));
}

TEST_F(TopTen, EmptyGameModeIsRepairedToTheFreeCareer) {
    writeTable(modes::Vapaa, kDescending);
    s.gameMode = "";
    host.texts = {"Jussi"};
    // 55 beats F's 50 and takes place 6.
    retireWithScore(55);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0],
              "Nyt on jotain kummaa tapahtunut. Pelimode on tyhjä eikä ole tallenntunut. "
              "Pelimoodi on nyt muutettu normaaliksi vapaa ura moodiksi");
    // The mode is repaired in the state itself, not only for this screen.
    EXPECT_EQ(s.gameMode, "Vapaa");
    EXPECT_EQ(topten.caption, "Parhaiden maajussien taulu");
    EXPECT_EQ(topten.newPlace(), 6);
    closeTopTen();
    EXPECT_EQ(table(modes::Vapaa)->names[5], "Jussi");
}

TEST_F(TopTen, NameCharactersTheTableCannotStoreBecomeQuestionMarks) {
    writeTable(modes::Vapaa, kDescending);
    // The tab, the Cyrillic letter, the CR and the LF each become one '?', while ä and € are kept;
    // the stored name matches the shown one.
    host.texts = {"Jää\tKuu\u0416ppa\r\n€"};
    retireWithScore(1000);
    EXPECT_EQ(shownNames()[0], "Jää?Kuu?ppa??€");
    closeTopTen();
    EXPECT_EQ(table(modes::Vapaa)->names[0], "Jää?Kuu?ppa??€");
}

TEST_F(TopTen, TableThatCannotBeWrittenIsToldAndTheGameStillEnds) {
    writeTable(modes::Vapaa, kDescending);
    host.texts = {"Jussi"};
    retireWithScore(1000);
    // Something in the way of the table's file: a folder of the same name.
    fs::remove(dir / "Data" / "Topten.dat");
    fs::create_directories(dir / "Data" / "Topten.dat" / "este");
    closeTopTen();
    // The failure is the last message, and closeTopTen still sees the program end.
    EXPECT_EQ(host.messages.back(), kTableNotWrittenMessage);
    // The folder in the way is left where it is.
    EXPECT_TRUE(fs::is_directory(dir / "Data" / "Topten.dat"));
}

}  // namespace
}  // namespace kontio
