// The installation folder: the game beside Kuvat/ and Data/. Paths of the game
// ("\Kuvat\Kesä.jpg", "Data\Savetus.dat") are found here without regard to
// letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kontio {

class Installation {
  public:
    Installation() = default;
    explicit Installation(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The file a game path names. Each part is matched to an existing entry
    // without regard to letter case; parts that match nothing keep their
    // spelling. Empty parts, "." and ".." are dropped, so a path never leaves
    // the installation folder.
    std::filesystem::path resolve(std::string_view gamePath) const;

    // The folder where saved games, the last-game pointer and the tables live.
    std::filesystem::path dataDir() const { return resolve("Data"); }

  private:
    std::filesystem::path root_;
};

// Paths to and from UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8Of(const std::filesystem::path& p);

// Folds a UTF-8 name for comparison without letter case (ASCII and the
// Latin-1 letters, among them ä, ö and å).
std::string foldCase(std::string_view utf8);

}  // namespace kontio
