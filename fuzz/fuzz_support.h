// What the fuzz targets share: one installation folder per fuzzing process,
// whose files each input rewrites, so no input sees what an earlier one left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "state/installation.h"

namespace kontio::fuzzing {

// A fresh installation folder with an empty Data/ and Kuvat/ in a temporary
// folder (TMPDIR, else /dev/shm, else the system's), made at the first call
// and removed when the process ends.
const Installation& scratchInstallation();

// Empties Data/ again: every file an input or the game wrote there goes.
void clearData();

// Writes the bytes as the installation's file (a game path, "Data\x.sav").
void writeGameFile(std::string_view gamePath, const std::uint8_t* data, std::size_t size);

// The fuzzer's input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kontio::fuzzing
