// The installation: the game's pictures under Kuvat/ and its Data/ folder with
// the saved games and the top-ten tables. Paths of the game ("\Kuvat\Kesä.jpg",
// "Data\Savetus.dat") are found here without regard to letter case.
//
// In a folder installation (the build folder, or a copy of it) Kuvat/ and
// Data/ lie side by side under one root. An installed game reads its pictures
// from the shared data and keeps Data/ in the player's own data folder; then
// every path that starts with "Data" is found in that folder instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kontio {

class Installation {
  public:
    Installation() = default;
    explicit Installation(std::filesystem::path root) : root_(std::move(root)) {}
    // Pictures under `root`, the game's Data/ at `dataDir` and the ending
    // program at `endingProgram` (empty: Data/Loppu under `root`).
    Installation(std::filesystem::path root, std::filesystem::path dataDir,
                 std::filesystem::path endingProgram = {})
        : root_(std::move(root)),
          dataDir_(std::move(dataDir)),
          endingProgram_(std::move(endingProgram)) {}

    const std::filesystem::path& root() const { return root_; }

    // The file a game path names. Each part is matched to an existing entry
    // without regard to letter case; parts that match nothing keep their
    // spelling. Empty parts, "." and ".." are dropped, so a path never leaves
    // the installation folder (or the data folder, for "Data\...").
    std::filesystem::path resolve(std::string_view gamePath) const;
    // The file of a picture ("\Kuvat\...") as a game in `language` shows it:
    // the language's own version, Kuvat/<language>/ and the same name below,
    // where the installation has one (a picture with words painted on it);
    // otherwise the picture itself. Finnish is the pictures' own language.
    std::filesystem::path resolvePicture(std::string_view gamePath,
                                         std::string_view language) const;

    // The folder where saved games, the last-game pointer and the tables live.
    std::filesystem::path dataDir() const { return resolve("Data"); }

    // Whether Data/ lies elsewhere than under the root.
    bool hasOwnDataDir() const { return !dataDir_.empty(); }

    // The ending program: where it was installed, or Data/Loppu beside the
    // pictures in a folder installation.
    std::filesystem::path endingProgram() const;

  private:
    std::filesystem::path root_;
    std::filesystem::path dataDir_;
    std::filesystem::path endingProgram_;
};

// Paths to and from UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8Of(const std::filesystem::path& p);

// Folds a UTF-8 name for comparison without letter case (ASCII and the
// Latin-1 letters, among them ä, ö and å).
std::string foldCase(std::string_view utf8);

}  // namespace kontio
