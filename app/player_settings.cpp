// The player's settings file.
#include "app/player_settings.h"

#include <system_error>

#include "state/codec.h"

namespace kontio {

namespace {

// Carriage returns are stripped only at the back, so a line ending in CRLF parses like one ending
// in LF.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// One line of an INI text: a section's name, or a key and its value.
struct IniLine {
    bool section = false;
    std::string_view name;  // the section's or the key's
    std::string_view value;
};

IniLine parse(std::string_view line) {
    IniLine out;
    const std::string_view t = trimmed(line);
    // A bracketed line is a section even with spaces inside: "[ General ]" names "General".
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        out.section = true;
        out.name = trimmed(t.substr(1, t.size() - 2));
        return out;
    }
    // Blank lines, comments and lines without '=' come back as a non-section with an empty name
    // and value.
    if (t.empty() || t.front() == ';' || t.front() == '#') return out;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return out;
    out.name = trimmed(t.substr(0, eq));
    out.value = trimmed(t.substr(eq + 1));
    // Only one pair of surrounding quotes is removed: "\"fi\"" gives fi, while a lone quote stays.
    if (out.value.size() >= 2 && out.value.front() == '"' && out.value.back() == '"')
        out.value = out.value.substr(1, out.value.size() - 2);
    return out;
}

// Calls f(line, start, end) for each line of the text, its end included in
// [start, end).
template <typename F>
void eachLine(std::string_view ini, F f) {
    std::size_t at = 0;
    while (at < ini.size()) {
        std::size_t end = ini.find('\n', at);
        // The end is taken past the newline, so [start, end) holds it; a last line without one
        // ends at the text's size.
        end = end == std::string_view::npos ? ini.size() : end + 1;
        std::string_view line = ini.substr(at, end - at);
        if (line.ends_with('\n')) line.remove_suffix(1);
        f(line, at, end);
        at = end;
    }
}

constexpr std::string_view kGeneral = "General";

}  // namespace

std::filesystem::path settingsFile(const Environment& env) {
    // An unset variable reads as empty, which is not absolute, so it falls back to HOME.
    std::filesystem::path base(env("XDG_CONFIG_HOME"));
    if (!base.is_absolute()) {
        const std::filesystem::path home(env("HOME"));
        if (!home.is_absolute()) return {};
        base = home / ".config";
    }
    return base / "Kontio" / "Kontio.conf";
}

std::string generalSetting(std::string_view ini, std::string_view key) {
    bool general = false;
    std::string found;
    // Each section line sets whether [General] is current; a key found twice there is overwritten,
    // so the last one wins.
    eachLine(ini, [&](std::string_view line, std::size_t, std::size_t) {
        const IniLine l = parse(line);
        if (l.section)
            general = l.name == kGeneral;
        else if (general && l.name == key)
            found = l.value;
    });
    return found;
}

std::string withGeneralSetting(std::string_view ini, std::string_view key, std::string_view value) {
    const std::string entry = std::string(key) + "=" + std::string(value) + "\n";
    std::string out;
    out.reserve(ini.size() + entry.size() + 16);
    bool general = false, sawGeneral = false, written = false;
    // Lines are copied as they stand, each ending in a newline. The first matching key is
    // replaced; later copies in [General] are dropped. "[General]\nlanguage=en\n[Other]\nx=1" with
    // fi gives "[General]\nlanguage=fi\n[Other]\nx=1\n".
    eachLine(ini, [&](std::string_view line, std::size_t start, std::size_t end) {
        const IniLine l = parse(line);
        if (l.section) {
            // The key goes at the end of [General] when it was not there.
            if (general && !written) {
                out += entry;
                written = true;
            }
            general = l.name == kGeneral;
            sawGeneral = sawGeneral || general;
        } else if (general && l.name == key) {
            if (!written) out += entry;
            written = true;
            return;
        }
        out += ini.substr(start, end - start);
        if (!out.ends_with('\n')) out += '\n';
    });
    if (!written) {
        if (!sawGeneral) {
            // [General] comes first, as other sections follow it.
            return "[General]\n" + entry + (out.empty() ? "" : "\n" + out);
        }
        // Reached only when [General] was the last section and never held the key.
        out += entry;
    }
    return out;
}

std::string readSetting(const std::filesystem::path& file, std::string_view key) {
    if (file.empty()) return {};
    const FileRead read = readFileBytes(file, kSettingsMaxBytes);
    // An unreadable file reads as no setting.
    return read.ok() ? generalSetting(read.bytes, key) : std::string();
}

bool writeSetting(const std::filesystem::path& file, std::string_view key, std::string_view value) {
    if (file.empty()) return false;
    FileRead read = readFileBytes(file, kSettingsMaxBytes);
    // Only a file read without problem, a missing one or an empty one goes on to be rewritten.
    if (read.problem != ReadProblem::None && read.problem != ReadProblem::Missing &&
        read.problem != ReadProblem::Empty)
        return false;
    std::error_code ec;
    // The folder's error is not checked; the result comes from replaceFileBytes alone.
    std::filesystem::create_directories(file.parent_path(), ec);
    return replaceFileBytes(file, withGeneralSetting(read.bytes, key, value));
}

}  // namespace kontio
