// The three top-ten tables: which file and caption belong to each game mode,
// what a career is worth in it, where it places, and the files themselves.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"
#include "state/installation.h"
#include "state/translation.h"

namespace kontio {

inline constexpr int kTopTenPlaces = 10;

struct TopTenKind {
    std::string_view mode;
    std::string_view file;
    std::string_view caption;
    // The million is best reached soonest; the other tables rank the score.
    bool lowerIsBetter;
};

inline constexpr std::array<TopTenKind, 3> kTopTenKinds{{
    {modes::Vapaa, "Data\\Topten.dat", N_("Vapaan uran parhaat 10 maajussia"), false},
    {modes::Miljoona, "Data\\Topmilj.dat", N_("Nopeiten miljoonan keränneiden top 10"), true},
    {modes::KymmenenVuotta, "Data\\Top10v.dat", N_("Eniten 10 vuodessa tienanneiden top 10"),
     false},
}};

inline constexpr std::string_view kTopTenDesignCaption = N_("Parhaiden maajussien taulu");
inline constexpr std::string_view kTopTenPicture = "\\Kuvat\\OhraPelto2.jpg";
inline constexpr std::string_view kEmptyModeMessage =
    N_("Nyt on jotain kummaa tapahtunut. Pelimode on tyhjä eikä ole tallenntunut. Pelimoodi on "
       "nyt muutettu normaaliksi vapaa ura moodiksi");
inline constexpr std::string_view kNoPlaceMessage = N_("Harmi, et päässyt TopTen listalle");
// A million career that ended before its million takes no place among the
// fastest millionaires.
inline constexpr std::string_view kNoMillionMessage =
    N_("Miljoona jäi keräämättä, joten et päässyt nopeimpien miljoonan keränneiden listalle.");
inline constexpr std::string_view kNamePrompt =
    N_("Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi");
inline constexpr std::string_view kNameTitle = N_("Top 10 Farmari");
inline constexpr std::string_view kTableRenewedMessage =
    N_("Top 10 -lista puuttui tai oli vioittunut, joten tilalle aloitettiin uusi lista.");
inline constexpr std::string_view kTableNotWrittenMessage =
    N_("Top 10 -listaa ei voitu tallentaa. Edellinen lista jäi ennalleen.");
inline constexpr std::string_view kTableUnreadableMessage =
    N_("Top 10 -listaa ei voitu lukea, joten sitä ei muuteta. Sijoituksesi näkyy vain tässä "
       "ikkunassa.");
// The extension a damaged table is kept under before a new one replaces it.
inline constexpr std::string_view kDamagedTableExtension = ".vika";

// The table of a game mode; none for a mode the game does not know.
const TopTenKind* topTenOf(std::string_view gameMode);

// Places 1 to 10, best first: the names and the values as decimal text.
struct TopTenTable {
    std::array<std::string, kTopTenPlaces> names;
    std::array<std::string, kTopTenPlaces> values;

    bool operator==(const TopTenTable&) const = default;
};

// The table a fresh installation starts with.
TopTenTable freshTopTen(const TopTenKind& kind);

// The 20 lines of a table file: the ten names, then the ten values.
std::vector<std::string> tableLines(const TopTenTable& table);
// A table from the lines of its file. Empty when it is short (fewer than 20
// lines) or a value is not a number.
std::optional<TopTenTable> tableFromLines(const std::vector<std::string>& lines);

// What became of a table file as it was read.
enum class TableCondition {
    Whole,       // every entry read
    Damaged,     // some entries could not be read; the file is kept before it is replaced
    Missing,     // no file, or an empty one: a fresh table takes its place
    Unreadable,  // a file the game may not read (or no regular file): it is never replaced
};

struct StoredTopTen {
    // The entries that could be read, best first, and fresh entries in the
    // places of those that could not.
    TopTenTable table;
    TableCondition condition = TableCondition::Whole;
    int lostEntries = 0;
    // Whether the file's lines did not form ten names and ten values (a line
    // added, lost or moved): then no name is paired with a value.
    bool misshapen = false;
};

// A table from the stored (shifted) lines of its file, read by its shape.
// Twenty lines, the last ten values in the table's order (empty lines after
// them count for nothing), pair each name with the value ten lines below it:
// then a name or a value that cannot be read costs its own entry only, the
// entries read keep their order, and the places left at the bottom get
// entries of the fresh table, none better than the last entry kept. Lines
// of any other shape (a line added, lost or moved: more or fewer lines,
// values out of order, a name among the values while a number stands among
// the names) pair no name with certainty: every entry is dropped and the
// table starts fresh, rather than give a career another's value.
StoredTopTen tableFromStoredLines(const TopTenKind& kind, const std::vector<std::string>& stored);

// Reads a mode's table, keeping every entry it can.
StoredTopTen loadTopTen(const Installation& install, const TopTenKind& kind);
// Reads a mode's table; empty unless every entry of it could be read.
std::optional<TopTenTable> readTopTen(const Installation& install, const TopTenKind& kind);
// The name of a damaged table's copy beside it: the first is kept under
// kDamagedTableExtension (Topten.dat.vika), the next ones under a number
// after it (Topten.dat.vika.2, Topten.dat.vika.3, ...).
std::filesystem::path damagedTableCopy(const Installation& install, const TopTenKind& kind,
                                       int number);
// The number of the first copy name no file stands at yet.
int nextDamagedTableCopy(const Installation& install, const TopTenKind& kind);
// Keeps a damaged table's file beside it, under the first free copy name and
// never over an earlier copy, before a new table replaces it. The name it was
// kept under; empty when the copy could not be written.
std::optional<std::filesystem::path> keepDamagedTable(const Installation& install,
                                                      const TopTenKind& kind);
// Writes a mode's table in place of the old one; false when it could not.
bool writeTopTen(const Installation& install, const TopTenKind& kind, const TopTenTable& table);
// Writes a fresh table for each mode whose file is missing and leaves the
// others alone: a damaged table is repaired only when a career enters it, and
// kept beside it first. Returns false when one could not be written.
bool ensureTopTenTables(const Installation& install);

// How soon a million was reached, from the date of retirement (less is sooner).
double millionDayValue(int year, int month, int day);
// What the career is worth in its table: the million's day value, or the
// whole part of the score.
double careerValue(const GameState& s, const TopTenKind& kind);
// That value as the table writes it.
std::string careerValueText(double value, const TopTenKind& kind);

// The place 1 to 10 a value takes, or 0 when it beats none of the ten. A value
// equal to an entry's goes below it, so earlier careers keep their places.
int findPlace(const TopTenTable& table, double value, bool lowerIsBetter);
// Puts an entry at a place 1 to 10: the entries from there on move one place
// down and the tenth drops out.
void insertEntry(TopTenTable& table, int place, std::string name, std::string value);

}  // namespace kontio
