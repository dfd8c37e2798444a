// Fuzz target: command lines for the headless player. Each input plays on a
// fresh session over an empty Data/, started with a new game so that window
// actions reach the windows' own handlers. The input's lines (at most
// kMaxLines; a single line is the usual case) go in one by one, and every
// answer must be one line of JSON. An input whose first byte is kEnglish plays
// in English (that byte left out); any other plays in Finnish.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "headless/session.h"
#include "state/new_game.h"
#include "state/translation.h"

namespace {

constexpr int kMaxLines = 8;
constexpr std::uint8_t kEnglish = 0x01;
constexpr std::string_view kNewGame = R"({"do":"new","name":"Testi","mode":"Vapaa"})";

// Every answer is a single line holding one JSON object.
void checkAnswer(const std::optional<std::string>& out) {
    if (!out) return;
    if (out->find('\n') != std::string::npos) std::abort();
    if (!nlohmann::json::parse(*out).is_object()) std::abort();
}

void putNewGamePictures() {
    static bool done = false;
    if (done) return;
    const kontio::Installation& install = kontio::fuzzing::scratchInstallation();
    for (const kontio::PictureLoad& p : kontio::kNewGamePictures) {
        const auto file = install.resolve(p.picture);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "jpeg";
    }
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kontio;
    putNewGamePictures();
    fuzzing::clearData();
    const bool english = size > 0 && data[0] == kEnglish;
    setLanguage(english ? "en" : "fi");
    if (english) {
        ++data;
        --size;
    }

    headless::Options options;
    options.seed = 7;
    options.root = fuzzing::scratchInstallation().root();
    headless::Session session(options);
    checkAnswer(session.handleLine(kNewGame));

    std::string_view rest = fuzzing::textOf(data, size);
    for (int n = 0; n < kMaxLines && !session.ended(); ++n) {
        const auto end = rest.find('\n');
        checkAnswer(session.handleLine(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return 0;
}
