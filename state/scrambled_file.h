// Files whose every character is stored shifted by the game's offset: the
// top-ten tables (and the saved games, which use the same shift).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kontio {

// Whether every character of a UTF-8 text can be stored in a shifted file and
// read back as it was.
bool isStorableText(std::string_view utf8);
// The text without the characters that a shifted file cannot store.
std::string storableText(std::string_view utf8);

// Reads a shifted file into plain UTF-8 lines; CR LF or LF ends a line. Empty
// when the file cannot be opened or holds a code that no stored character
// shifts to.
std::optional<std::vector<std::string>> readScrambledLines(const std::filesystem::path& file);

// Writes plain UTF-8 lines to a shifted file with CR LF line ends. The lines go
// to a file beside it first, which then replaces the old file in one step, so
// a failed write leaves the old file as it was. False when a line holds a
// character that cannot be stored or the file cannot be written.
bool writeScrambledLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace kontio
