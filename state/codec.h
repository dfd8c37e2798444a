// The game's text files: Windows-1252 with CR LF line ends, and the character
// shift that saved games and top-ten tables store their lines with.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kontio {

// Every character of a saved game or a top-ten table is stored this much higher.
inline constexpr int kScrambleOffset = 3;

// Whether a character can be written to the game's files and read back:
// printable in Windows-1252 and still a single byte when shifted.
bool isStorableCharacter(char32_t c);

// UTF-8 to Windows-1252; empty when a character has no place in it.
std::optional<std::string> toCp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (the five unused codes become U+FFFD).
std::string fromCp1252(std::string_view bytes);

// Shifts every character code of a Windows-1252 line up (or down) by the
// offset. Fault 5 when a code would leave the single-byte range.
std::string scramble(std::string_view cp1252);
std::string unscramble(std::string_view cp1252);

// Reads a file's lines as they are stored, without converting them; CR LF or
// LF both end a line. Empty when the file cannot be opened.
std::optional<std::vector<std::string>> readByteLines(const std::filesystem::path& file);
// Reads a text file into UTF-8 lines; CR LF or LF both end a line. Empty when
// the file cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);
// Writes UTF-8 lines as Windows-1252 with CR LF. False when it cannot be written
// or a line has a character that the code page lacks.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The first line of a text file; empty text when the file is missing or empty.
std::string readFirstLine(const std::filesystem::path& file);

}  // namespace kontio
