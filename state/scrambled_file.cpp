// Shifted files: every character stored its offset higher.
#include "state/scrambled_file.h"

#include <fstream>
#include <system_error>

#include "state/codec.h"

namespace kontio {
namespace {

// A Windows-1252 code that a shifted file stores: printable, and still a
// single byte once shifted.
bool storableByte(unsigned char b) {
    // The sum is taken as an int, so a byte whose shifted code would pass 0xFF is refused instead
    // of wrapping to a small code; control codes below 0x20 and DEL are refused too.
    return b >= 0x20 && b != 0x7F && b + kScrambleOffset <= 0xFF;
}

bool storableBytes(std::string_view cp1252) {
    for (char ch : cp1252)
        if (!storableByte(static_cast<unsigned char>(ch))) return false;
    return true;
}

}  // namespace

// toCp1252 gives nothing for a character with no Windows-1252 code, and the text is then
// unstorable even before any byte is checked.
bool isStorableText(std::string_view utf8) {
    const auto bytes = toCp1252(utf8);
    return bytes && storableBytes(*bytes);
}

// Each character is tested alone, and the ones that fail are dropped while the others keep their
// order; an empty text gives an empty result.
std::string storableText(std::string_view utf8) {
    std::string kept;
    for (std::size_t i = 0; i < utf8.size();) {
        // One whole UTF-8 character at a time.
        std::size_t len = 1;
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xC0) == 0x80)
            ++len;
        const std::string_view ch = utf8.substr(i, len);
        if (isStorableText(ch)) kept += ch;
        i += len;
    }
    return kept;
}

std::optional<std::vector<std::string>> readScrambledLines(const std::filesystem::path& file) {
    auto lines = readByteLines(file);
    if (!lines) return std::nullopt;
    for (std::string& line : *lines) {
        for (char& ch : line) {
            // One code that no storable byte shifts to fails the whole read, not just its line.
            const int code = static_cast<unsigned char>(ch) - kScrambleOffset;
            if (code < 0 || !storableByte(static_cast<unsigned char>(code))) return std::nullopt;
            ch = static_cast<char>(code);
        }
        // The line becomes UTF-8 only after every byte of it has been unshifted.
        line = fromCp1252(line);
    }
    return lines;
}

// Every line is encoded before any file is touched, so an unstorable line returns false with
// nothing written.
bool writeScrambledLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        const auto encoded = toCp1252(line);
        if (!encoded || !storableBytes(*encoded)) return false;
        bytes += scramble(*encoded);
        bytes += "\r\n";
    }
    std::filesystem::path beside = file;
    beside += ".uusi";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The flush pushes out buffered bytes so that a failed write shows in the stream state
        // before the file replaces the old one.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(beside, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(beside, file, ec);
    if (ec) {
        // The old file was never opened, so only the side file needs removing; that removal's own
        // error is ignored.
        std::filesystem::remove(beside, ec);
        return false;
    }
    return true;
}

}  // namespace kontio
