// The player's own settings (~/.config/Kontio/Kontio.conf): a small INI file
// whose [General] section remembers the language chosen on the start screen.
// Whatever stands at that name, the game neither blocks nor loses a file over
// it: only a regular file of a sane size is read, and writing puts a new file
// in the name's place, never through a link.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/install_layout.h"

namespace kontio {

// The most a settings file may hold: far more than the game writes.
inline constexpr std::size_t kSettingsMaxBytes = std::size_t{64} << 10;

// $XDG_CONFIG_HOME/Kontio/Kontio.conf, or ~/.config/Kontio/Kontio.conf when
// XDG_CONFIG_HOME is unset or not an absolute path. Empty without a home.
std::filesystem::path settingsFile(const Environment& env);

// The value of a key of the [General] section of an INI text; empty when the
// key is not there.
std::string generalSetting(std::string_view ini, std::string_view key);
// The INI text with the key of [General] set to the value; every other line
// stays as it was.
std::string withGeneralSetting(std::string_view ini, std::string_view key, std::string_view value);

// Reads a key of [General] from the settings file; empty when the file is
// missing, unreadable, not a regular file or larger than kSettingsMaxBytes.
std::string readSetting(const std::filesystem::path& file, std::string_view key);
// Sets a key of [General] in the settings file, making its folder when
// needed. A file the game may not read as settings (a folder, a FIFO, a
// device, one too large) is left alone. False when nothing was written.
bool writeSetting(const std::filesystem::path& file, std::string_view key, std::string_view value);

}  // namespace kontio
