// Where the game's files are when it starts.
#include "app/install_layout.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "career/top_ten.h"

namespace kontio {

namespace fs = std::filesystem;

Environment processEnvironment() {
    return [](std::string_view name) {
        const char* value = std::getenv(std::string(name).c_str());
        return std::string(value ? value : "");
    };
}

bool folderWritable(const fs::path& folder) {
    std::error_code ec;
    fs::path here = folder;
    // A missing folder can be made where its nearest existing parent can be written.
    while (!fs::exists(here, ec)) {
        if (!here.has_relative_path() || here.parent_path() == here) return false;
        here = here.parent_path();
    }
    return fs::is_directory(here, ec) && ::access(here.c_str(), W_OK | X_OK) == 0;
}

fs::path userDataDir(const Environment& env) {
    const fs::path xdg = pathFromUtf8(env("XDG_DATA_HOME"));
    if (xdg.is_absolute()) return xdg / "kontio" / "Data";
    const fs::path home = pathFromUtf8(env("HOME"));
    if (home.is_absolute()) return home / ".local" / "share" / "kontio" / "Data";
    return {};
}

Installation chooseInstallation(const ProgramPlaces& places, const Environment& env,
                                const WritableTest& writable) {
    const Installation own(places.programDir);
    std::error_code ec;
    const bool folderInstallation = fs::is_directory(own.resolve("Kuvat"), ec);
    if (folderInstallation && writable(own.dataDir())) return own;

    const fs::path root = folderInstallation ? places.programDir : places.sharedDir;
    const fs::path ownEnding = own.endingProgram();
    const fs::path ending = fs::is_regular_file(ownEnding, ec) ? ownEnding : places.endingProgram;
    const fs::path data = userDataDir(env);
    // Without a home the games are looked for beside the pictures; saving
    // there fails with the game's own message.
    if (data.empty()) return Installation(root, Installation(root).dataDir(), ending);
    return Installation(root, data, ending);
}

bool prepareDataFolder(const Installation& install) {
    if (!install.hasOwnDataDir()) return true;
    const fs::path data = install.dataDir();
    std::error_code ec;
    if (fs::is_directory(data, ec)) return true;
    fs::create_directories(data, ec);
    if (ec) return false;
    return ensureTopTenTables(install);
}

}  // namespace kontio
