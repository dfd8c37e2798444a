// The game's text files: Windows-1252 with CR LF line ends, and the character
// shift that saved games and top-ten tables store their lines with.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kontio {

// Every character of a saved game or a top-ten table is stored this much higher.
// With 3, every letter, digit and sign of the game's own texts (ä, ö, å, é and ü
// among them) stays a printable character of the code page when shifted, and
// nothing becomes a line end.
inline constexpr int kScrambleOffset = 3;

// Whether a character can be written to the game's files and read back:
// printable in Windows-1252, and still a printable character of the code page
// when shifted.
bool isStorableCharacter(char32_t c);

// UTF-8 to Windows-1252 for the game's files: a character that cannot be stored
// there (see isStorableCharacter) is written as "?", so a line never breaks and
// its shifted form never leaves the code page.
std::string toStorableCp1252(std::string_view utf8);

// The characters of a UTF-8 text; empty when it is not well formed.
std::optional<std::u32string> decodeUtf8(std::string_view utf8);

// UTF-8 to Windows-1252; empty when a character has no place in it.
std::optional<std::string> toCp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (the five unused codes become U+FFFD).
std::string fromCp1252(std::string_view bytes);

// Shifts every character code of a Windows-1252 line up (or down) by the
// offset. Fault 5 when a code would leave the single-byte range.
std::string scramble(std::string_view cp1252);
std::string unscramble(std::string_view cp1252);

// Reads a file's lines as they are stored, byte for byte; CR LF or LF both end
// a line. Empty when the file cannot be opened.
std::optional<std::vector<std::string>> readByteLines(const std::filesystem::path& file);
// Reads a text file into UTF-8 lines; CR LF or LF both end a line. Empty when
// the file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// Writes lines of bytes, each ended by CR LF, in place of the file. The file is
// either left as it was or holds every new line, never a part: the lines are
// written beside it, flushed to the disk, and then put in its place in one
// step. False when that fails; the file is then as it was.
bool replaceFileLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Writes UTF-8 lines as Windows-1252 with CR LF in place of the file, as
// replaceFileLines does. False when it cannot be written or a line has a
// character that the code page lacks.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The scrambled files (saved games, top-ten tables): reads the lines and shifts
// them back into plain UTF-8 text. Empty when the file cannot be opened; fault 5
// when a stored code lies below the shift.
std::optional<std::vector<std::string>> readScrambledLines(const std::filesystem::path& file);
// Shifts the plain lines up and writes them in place of the file, as
// replaceFileLines does; characters that cannot be stored become "?".
bool writeScrambledLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Every step of replacing a file passes here first: "open", "line", "flush",
// "replace"; the step fails when it answers false. Tests set it to make a write
// fail, or to stop it part-way as if the program were killed; the game leaves
// it empty.
using FileStepHook = std::function<bool(std::string_view step)>;
void setFileStepHook(FileStepHook hook);

// The first line of a text file; empty text when the file is missing or empty.
std::string readFirstLine(const std::filesystem::path& file);

}  // namespace kontio
