// What the headless player's tests share: an installation folder of their own
// and a player that runs one line at a time.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless/session.h"
#include "state/new_game.h"
#include "tests/support/tiny_jpeg.h"

namespace kontio::headless::testing {

namespace fs = std::filesystem;

// An installation folder of its own for each test, removed afterwards.
class TempInstallation {
  public:
    explicit TempInstallation(bool withPictures) {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("kontio-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_ / "Data");
        fs::create_directories(root_ / "Kuvat");
        if (withPictures)
            for (const PictureLoad& p : kNewGamePictures) addPicture(p.picture);
    }
    ~TempInstallation() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void addPicture(std::string_view gamePath) {
        const fs::path file = Installation(root_).resolve(gamePath);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << kontio::testing::kTinyJpeg;
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

class Player {
  public:
    explicit Player(const fs::path& root, std::uint64_t seed = 7) : session(Options{seed, root}) {}

    // Runs one line and reads its output back.
    Json run(const std::string& line) {
        const auto out = session.handleLine(line);
        EXPECT_TRUE(out.has_value()) << line;
        if (!out) return Json();
        EXPECT_EQ(out->find('\n'), std::string::npos);
        return Json::parse(*out);
    }
    Json state() { return run(R"({"do":"state"})"); }

    // The player does something to a control of a window; with no control
    // named, to the window itself.
    Json act(const std::string& what, const std::string& screen, const std::string& control,
             const Json& extra = Json::object()) {
        Json line{{"do", what}, {"screen", screen}};
        if (!control.empty()) line["control"] = control;
        line.update(extra);
        return run(line.dump());
    }
    // A control of a window as the player sees it.
    Json control(const std::string& screen, const std::string& name) {
        const Json look = run(Json{{"do", "look"}, {"screen", screen}}.dump());
        for (const Json& c : look["window"]["controls"])
            if (c["name"] == name) return c;
        ADD_FAILURE() << "no control " << name << " in " << screen;
        return Json::object();
    }
    std::string textOf(const std::string& screen, const std::string& name) {
        return control(screen, name).value("text", "");
    }

    Session session;
};

inline std::string newGame(const std::string& name, const std::string& mode = "Vapaa") {
    return Json{{"do", "new"}, {"name", name}, {"mode", mode}}.dump();
}

// The entries of a shown list that carry a key.
inline std::vector<Json> entriesWith(const Json& shown, const std::string& key) {
    std::vector<Json> found;
    for (const Json& e : shown)
        if (e.contains(key)) found.push_back(e);
    return found;
}

}  // namespace kontio::headless::testing
