// Finding the game's files without regard to letter case.
#include "state/installation.h"

#include <dirent.h>

#include <memory>
#include <system_error>
#include <vector>

namespace kontio {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// ASCII capitals become lower case, and a 0xC3 lead byte followed by 0x80..0x9E (not 0x97) has
// 0x20 added to its second byte, so "Ä" (0xC3 0x84) becomes "ä" (0xC3 0xA4); every other byte, and
// a 0xC3 at the very end, is copied as it is.
std::string foldCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // Latin-1 capitals U+00C0..U+00DE (not U+00D7) are 0xC3 0x80..0x9E.
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            if (d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
            out += static_cast<char>(c);
            out += static_cast<char>(d);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

namespace {

// Splits on either slash and drops empty parts, "." and "..": "\Kuvat\..\Kesä.jpg" gives {"Kuvat",
// "Kesä.jpg"}.
std::vector<std::string> partsOf(std::string_view gamePath) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : gamePath) {
        if (c == '\\' || c == '/') {
            if (!part.empty() && part != "." && part != "..") parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty() && part != "." && part != "..") parts.push_back(part);
    return parts;
}

// Follows the parts from `here`, each matched without regard to letter case.
std::filesystem::path follow(std::filesystem::path here, const std::vector<std::string>& parts,
                             std::size_t first) {
    for (std::size_t i = first; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        std::filesystem::path exact = here / pathFromUtf8(p);
        std::error_code ec;
        // The exact spelling is tried first, so a folder is listed only when that misses.
        if (std::filesystem::exists(exact, ec)) {
            here = exact;
            continue;
        }
        const std::string want = foldCase(p);
        std::filesystem::path found;
        // Listed with the system's own calls: the library's folder iterator
        // ends the program when the memory runs out, where this passes
        // std::bad_alloc to the caller. A folder that cannot be listed
        // leaves the part as it is spelled.
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(here.c_str()), ::closedir);
        while (folder) {
            const dirent* entry = ::readdir(folder.get());
            if (!entry) break;
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..") continue;
            if (foldCase(name) == want) {
                found = here / std::filesystem::path(std::string(name));
                break;
            }
        }
        // With no match the spelled name is kept; every later part then starts from a folder that
        // does not exist and cannot be listed, so it keeps its spelling too.
        here = found.empty() ? exact : found;
    }
    return here;
}

}  // namespace

std::filesystem::path Installation::resolve(std::string_view gamePath) const {
    const std::vector<std::string> parts = partsOf(gamePath);
    // A first part "Data" in any letter case is dropped and the rest is followed from the data
    // folder.
    if (!dataDir_.empty() && !parts.empty() && foldCase(parts.front()) == "data")
        return follow(dataDir_, parts, 1);
    return follow(root_, parts, 0);
}

std::filesystem::path Installation::resolvePicture(std::string_view gamePath,
                                                   std::string_view language) const {
    std::vector<std::string> parts = partsOf(gamePath);
    // Only a path of at least a folder and a name under Kuvat, with a one-part language other than
    // Finnish, gets a language folder.
    if (!language.empty() && language != "fi" && parts.size() >= 2 &&
        foldCase(parts.front()) == "kuvat" && partsOf(language).size() == 1) {
        // The language goes right after Kuvat: "\Kuvat\Kesä.jpg" in "sv" becomes
        // Kuvat/sv/Kesä.jpg.
        parts.insert(parts.begin() + 1, std::string(language));
        const std::filesystem::path own = follow(root_, parts, 0);
        std::error_code ec;
        // Only an existing regular file counts; otherwise the shared picture is resolved as usual.
        if (std::filesystem::is_regular_file(own, ec)) return own;
    }
    return resolve(gamePath);
}

std::filesystem::path Installation::endingProgram() const {
    if (!endingProgram_.empty()) return endingProgram_;
    return follow(root_, partsOf("Data\\Loppu"), 0);
}

}  // namespace kontio
