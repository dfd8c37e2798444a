// Where the game's files are when it starts: a folder installation (the game
// beside Kuvat/ and Data/, as the build lays it out) or the installed game
// (pictures in the shared data, the player's games in their own data folder).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "state/installation.h"

namespace kontio {

// What the running program knows of its own place.
struct ProgramPlaces {
    // The folder of the running program.
    std::filesystem::path programDir;
    // The installed shared data: Kuvat/ under it.
    std::filesystem::path sharedDir;
    // The installed ending program.
    std::filesystem::path endingProgram;
};

// The value of an environment variable; empty when it is not set.
using Environment = std::function<std::string(std::string_view name)>;
Environment processEnvironment();

// Whether the game may make and replace files in a folder (or, when the folder
// is missing, make it).
using WritableTest = std::function<bool(const std::filesystem::path& folder)>;
bool folderWritable(const std::filesystem::path& folder);

// The player's own data folder for the game's Data/: $XDG_DATA_HOME/kontio/Data,
// or ~/.local/share/kontio/Data when XDG_DATA_HOME is unset or not an absolute
// path. Empty when there is no home either.
std::filesystem::path userDataDir(const Environment& env);

// The installation the game runs with:
// - the program's own folder holds Kuvat/: the pictures come from there, and
//   so do the games and tables while its Data/ can be written;
// - otherwise the pictures come from the shared data;
// - where Data/ cannot be used, the games and tables live in userDataDir().
// The ending program is Data/Loppu of the own folder when that exists,
// otherwise the installed one.
Installation chooseInstallation(const ProgramPlaces& places, const Environment& env,
                                const WritableTest& writable = folderWritable);

// Makes the player's own data folder on first use, with fresh top-ten tables.
// A folder installation's Data/ and a data folder already in use are left as
// they are. False when the folder or a table could not be made.
bool prepareDataFolder(const Installation& install);

}  // namespace kontio
