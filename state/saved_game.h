// Saved games: the scrambled file of a game in Data/, the scratch file it passes
// through, the last-game pointer, and the names a player may give a game.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/codec.h"
#include "state/game.h"
#include "state/translation.h"

namespace kontio {

inline constexpr std::string_view kSavedGameExtension = ".sav";
// One plain line: the file name of the game saved last.
inline constexpr std::string_view kLastGamePointer = "Data\\Savetus.dat";
// The plain lines of a game (or a top-ten table) while it is written or read.
inline constexpr std::string_view kScratchFile = "Data\\temp.dat";

// The file's parts: the state and the stable's price bar, the six history
// lists (a count, then the items), and the products screen's choices, the
// game mode, overtime and wages.
inline constexpr std::size_t kHeadLineCount = 82;
inline constexpr std::size_t kTailLineCount = 47;

// The longest name a player may type for a game, ".sav" not counted.
inline constexpr std::size_t kGameNameMaxLength = 9;

// The plain lines of the running game as saving writes them, in file order.
std::vector<std::string> savedGameLines(const Game& game);
// How many lines that is.
std::size_t savedGameLineCount(const Game& game);

// What the player is told of a name that breaks the rules of a file name.
inline constexpr std::string_view kNameRuleMessage =
    N_("Tiedostonimi ei kelpaa! Kirjoita nimeen kirjaimia, numeroita tai välilyöntejä: merkit \\ "
       "ja / sekä kaksi pistettä peräkkäin eivät käy, nimi ei saa päättyä pisteeseen eikä olla "
       "pelkkiä välilyöntejä.");

// The name box's text without a ".sav" at its end (in any letter case): the
// game's name. The name box shows the full file name after a save or an open,
// so pressing "Tallenna" again saves the same game.
std::string_view gameNameOf(std::string_view text);
// The name a file of the list stands for: its name without the ".sav".
std::string_view gameNameOfFile(std::string_view fileName);

// Why a typed name cannot be saved, as the message the player is shown; empty
// when it can. A name is a plain file name of Data/: no folders, no "..", no
// device, only characters the game's files store.
std::string saveNameProblem(std::string_view name);

// The path of a game file ("peli.sav") in Data/, found without regard to letter
// case; nothing when the name is not a plain file name that stays in Data/.
std::optional<std::filesystem::path> gameFilePath(const Installation& install,
                                                  std::string_view fileName);
// Whether Data/ holds a game file of that name, in any letter case.
bool gameFileExists(const Installation& install, std::string_view fileName);

// The saved games in Data/ ("*.sav"), in the order the file list shows them.
std::vector<std::string> savedGameFiles(const Installation& install);

// The file name of the game saved last; empty when there is none.
std::string lastSavedGame(const Installation& install);

enum class SaveResult { Written, Failed };

// Writes the game to Data/ under the file name ("peli.sav"), through the
// scratch file, and names it in the last-game pointer. A game file or pointer
// of that name is replaced only by a complete new one: when the writing fails,
// the file and the pointer stay as they were and the result says so. Faults
// while the plain lines are written go to the fault handler.
SaveResult saveGame(Game& game, std::string_view fileName);

// A game file of Data/ read whole, before anything of the running game changes:
// its stored bytes, or why it could not be read at all (missing, not a regular
// file, unreadable, larger than any game, empty).
struct StoredGame {
    std::string bytes;
    ReadProblem problem = ReadProblem::None;
};
StoredGame readStoredGame(const Installation& install, std::string_view fileName);

// What the player is told of a game file that could not be read at all.
std::string unreadableGameMessage(ReadProblem problem, std::string_view fileName);

// Whether the game read over the running one starts from its history lists
// (they get the file's items appended) or from empty ones.
enum class OpenedLists { Appended, Emptied };

// Reads a game file's stored bytes into the state and the held values, under
// the fault trap. The game is read into a new one built aside from the
// running game (its lists emptied first when asked, then `prepare` run on
// it), and takes the running game's place only once the whole read has
// succeeded, in one step that cannot fail: a read that fails on the way (out
// of memory, std::bad_alloc) leaves the running game as it was.
//
// The file is read once, line by line in place; the plain lines pass through
// the scratch file where it can be written, but nothing depends on it. A
// missing or broken line leaves its holding value as it was: empty for each
// head line at first, so its field becomes 0 (or empty); the list counts, the
// list items and the tail lines each share one holding value, so there a
// missing line repeats the last value read, the repeats appended at once. A
// line that does not convert leaves its field as it was before the opening.
// The lists' items may take, all told, twice the file's size in memory (at
// least kListRoomAtLeast), and the repeats of missing lines no more than the
// file's size (at least kRepeatRoomAtLeast), and a list holds no more than
// kHistoryItemsMax items: an item beyond that is not appended, as the game's
// memory has run out for it (fault 7).
void openGame(Game& game, std::string_view stored, OpenedLists lists = OpenedLists::Appended,
              const std::function<void(Game&)>& prepare = {});

// The memory the lists' items of an opened game may always take: far more
// than a career of thousands of years fills.
inline constexpr std::size_t kListRoomAtLeast = std::size_t{32} << 20;
// A save of a game whose lists are full (kHistoryItemsMax items of the
// longest text each) reopens whole: the items fit the allowance, and the file
// keeps within kSavedGameMaxBytes with a mebibyte to spare for the rest of it.
static_assert(kHistoryCount * kHistoryItemsMax * (sizeof(std::string) + kHistoryItemMaxChars + 1) <=
              kListRoomAtLeast);
static_assert(kHistoryCount * kHistoryItemsMax * (kHistoryItemMaxChars + 2) +
                  (std::size_t{1} << 20) <=
              kSavedGameMaxBytes);
// The memory the repeats of missing list lines may always take.
inline constexpr std::size_t kRepeatRoomAtLeast = std::size_t{1} << 20;

// Deletes the scratch file if it is there; a failure is ignored.
void removeScratchFile(const Installation& install);

// The season of the state's month and the main window's picture for it; a
// month outside 1 to 12 changes neither.
void showSeason(Game& game);

// After a game has been read: tells the player of the faults counted while it
// was read, and sets the count back to 0.
void reportOpeningFaults(Game& game);

}  // namespace kontio
