// The game's text files: Windows-1252 with CR LF line ends, and the character
// shift that saved games and top-ten tables store their lines with.
#pragma once

#include <cstddef>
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

// Whether a character can be written to the game's files and read back: a
// printable character of Windows-1252 whose code stays within the byte when
// shifted. The shift works on bytes, so a shifted code may be one the page
// leaves unused; only the last few codes of the page (ý, þ, ÿ) cannot be stored.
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

// Why a file of the game could not be read at all.
enum class ReadProblem {
    None,
    Missing,     // there is no such file
    NotAFile,    // a folder, a FIFO, a device, or a link to one
    Unreadable,  // the game may not read it, or reading it failed
    TooLarge,    // larger than any file of its kind that the game writes
    Empty,       // holds nothing at all
};

// The most a file of each kind may hold. A saved game of a career of thousands
// of years stays far below its cap.
inline constexpr std::size_t kSavedGameMaxBytes = std::size_t{16} << 20;
inline constexpr std::size_t kTopTenMaxBytes = std::size_t{64} << 10;
inline constexpr std::size_t kPointerMaxBytes = std::size_t{4} << 10;
inline constexpr std::size_t kPictureMaxBytes = std::size_t{32} << 20;

struct FileRead {
    std::string bytes;
    ReadProblem problem = ReadProblem::None;

    bool ok() const { return problem == ReadProblem::None; }
};

// Reads a whole regular file of at most maxBytes. Never blocks: a FIFO or a
// device (also behind a link) is refused before anything is read from it. An
// empty file is read, and reported as Empty.
FileRead readFileBytes(const std::filesystem::path& file, std::size_t maxBytes);

// Splits bytes into lines: CR LF, a lone LF and a lone CR each end a line; a
// last line without an end is a line too.
std::vector<std::string> splitLines(std::string_view bytes);

// The lines of bytes one after another, as splitLines cuts them, without
// copying them: each line is a view into the bytes.
class LineCursor {
  public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    // The next line; the cursor must not be at the end.
    std::string_view next();
    // Passes over up to n lines; returns how many there were.
    std::size_t skip(std::size_t n);
    // How many lines are left (counted, not read).
    std::size_t linesLeft() const;

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Shifts a stored line of a scrambled file back and turns it into UTF-8,
// into `out`; false (and `out` empty) when a code lies below the shift.
bool unscrambleToText(std::string_view stored, std::string& out);

// Reads a file's lines as they are stored, byte for byte (see splitLines). Empty
// when the file cannot be read or is larger than maxBytes.
std::optional<std::vector<std::string>> readByteLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes);
// Reads a text file into UTF-8 lines, as readByteLines does.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes);

// Writes lines of bytes, each ended by CR LF, in place of the file. The file is
// either left as it was or holds every new line, never a part: the lines are
// written to a new temporary file beside it (a unique name, created anew, never
// through a link someone left there), flushed to the disk, and then put in its
// place in one step. A link standing at the file's own name is replaced, not
// followed. False when that fails; the file is then as it was.
bool replaceFileLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Writes bytes in place of the file, as replaceFileLines does.
bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes);
// Writes bytes as a new file that takes nothing's place: as replaceFileBytes
// writes, but the finished file is put at its name only if nothing stands
// there, in one step. Exists when a file (or anything else) has that name.
enum class NewFile { Written, Exists, Failed };
NewFile writeNewFileBytes(const std::filesystem::path& file, std::string_view bytes);
// Writes UTF-8 lines as Windows-1252 with CR LF in place of the file, as
// replaceFileLines does. False when it cannot be written or a line has a
// character that the code page lacks.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The scrambled files (saved games, top-ten tables): reads the lines and shifts
// them back into plain UTF-8 text. Empty when the file cannot be read; fault 5
// when a stored code lies below the shift.
std::optional<std::vector<std::string>> readScrambledLines(const std::filesystem::path& file,
                                                           std::size_t maxBytes);
// Shifts the plain lines up and writes them in place of the file, as
// replaceFileLines does; characters that cannot be stored become "?".
bool writeScrambledLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The plain scratch file: written at one go through one buffer, created anew
// (never through a link, never over anything but a file of its own), and not
// flushed to the disk, as nothing reads it back. A failure to write it is
// silent: it stops the writing and nothing else.
class ScratchWriter {
  public:
    explicit ScratchWriter(const std::filesystem::path& file);
    ~ScratchWriter();
    ScratchWriter(const ScratchWriter&) = delete;
    ScratchWriter& operator=(const ScratchWriter&) = delete;
    // One line and its CR LF.
    void line(std::string_view bytes);
    // Writes what the buffer holds and closes the file.
    void finish();

  private:
    void put(std::string_view bytes);
    void flushBuffer();

    int fd_ = -1;
    std::string buffer_;
};

// Removes a file that is not a folder (a link itself, never what it points
// at); a failure is ignored.
void removeUnlessFolder(const std::filesystem::path& file);

// Every step of replacing a file passes here first: "open", "line", "flush",
// "replace"; the step fails when it answers false. Tests set it to make a write
// fail, or to stop it part-way as if the program were killed; the game leaves
// it empty.
using FileStepHook = std::function<bool(std::string_view step)>;
void setFileStepHook(FileStepHook hook);

// The first line of a text file of at most maxBytes; empty text when the file
// is missing, empty or cannot be read.
std::string readFirstLine(const std::filesystem::path& file, std::size_t maxBytes);

// Removes what a save that was stopped half-way left in a folder: the
// temporary files that writing puts beside the file it replaces.
void removeUnfinishedWrites(const std::filesystem::path& folder);

}  // namespace kontio
