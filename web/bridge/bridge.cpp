// The game in a browser: the headless player's session behind functions the
// page calls, with the page's dialogs as the host's message boxes.
//
// The page speaks the headless player's protocol, one JSON command in and one
// JSON answer out (see web/BRIDGE.md). A rule that asks the player waits for
// the page's dialog: the call suspends (Asyncify) and resumes with the answer.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "career/top_ten.h"
#include "ending/ending_sequence.h"
#include "headless/session.h"
#include "state/codec.h"
#include "state/random.h"
#include "state/saved_game.h"
#include "state/translation.h"
#include "web/bridge/page_words.h"
#include "web/bridge/web_host.h"

namespace {

namespace fs = std::filesystem;
using kontio::headless::Json;

// The installation inside the page: Data/ lies on the browser's storage.
const fs::path kRoot = "/Kontio";

std::unique_ptr<kontio::headless::Session> session;
std::string lastAnswer;
std::string dataPrint;

// Suspends the game until the page's dialog is answered.
// clang-format off
EM_ASYNC_JS(char*, kontio_ask_page, (const char* kind, const char* fields), {
    const answer = await Module.kontioAsk(UTF8ToString(kind), JSON.parse(UTF8ToString(fields)));
    const text = String(answer === undefined || answer === null ? "" : answer);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on

std::string askPage(std::string_view kind, const Json& fields) {
    char* answer = kontio_ask_page(std::string(kind).c_str(), fields.dump().c_str());
    if (!answer) return {};
    std::string text(answer);
    std::free(answer);
    return text;
}

// What Data/ holds, to tell whether a command wrote a file.
std::string printOfData() {
    std::string print;
    std::error_code ec;
    for (fs::directory_iterator it(kRoot / "Data", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        const auto size = it->is_regular_file(e) ? it->file_size(e) : 0;
        const auto time = static_cast<long long>(it->last_write_time(e).time_since_epoch().count());
        print += it->path().filename().string() + '\n' + std::to_string(size) + '\n' +
                 std::to_string(time) + '\n';
    }
    return print;
}

const char* answer(Json j) {
    lastAnswer = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return lastAnswer.c_str();
}

}  // namespace

extern "C" {

// Starts the game on its start screen; `seed` is a whole number for a
// repeatable game or empty, `language` "fi" or "en". Data/ must be in place.
EMSCRIPTEN_KEEPALIVE const char* kontio_start(const char* seed, const char* language) {
    kontio::headless::Options options;
    const std::string_view seedText = seed;
    if (!seedText.empty()) {
        std::uint64_t value = 0;
        const auto [end, ec] =
            std::from_chars(seedText.data(), seedText.data() + seedText.size(), value);
        if (ec != std::errc{} || end != seedText.data() + seedText.size())
            return answer({{"error", "the seed is a whole number from 0 to 18446744073709551615"}});
        options.seed = value;
    }
    if (!kontio::setLanguage(language))
        return answer({{"error", "the languages are \"fi\" and \"en\""}});
    options.root = kRoot;
    options.host = [](const kontio::Installation& install) {
        return std::make_unique<kontio::web::WebHost>(install, askPage,
                                                      kontio::web::servedPictures());
    };
    session.reset();
    // A fresh browser starts with the three top-ten tables, as a fresh
    // installation does; played ones stay.
    const bool tables = kontio::ensureTopTenTables(kontio::Installation(kRoot));
    session = std::make_unique<kontio::headless::Session>(options);
    dataPrint = printOfData();
    Json out = {{"started", true}, {"language", kontio::currentLanguage()}};
    if (!tables) out["topTenTables"] = "not written";
    out["shown"] = session->host().takeShown();
    return answer(std::move(out));
}

// Runs one command line of the headless player's protocol.
EMSCRIPTEN_KEEPALIVE const char* kontio_command(const char* line) {
    if (!session) return answer({{"error", "the game has not been started"}});
    const auto out = session->handleLine(line);
    if (!out) return answer({{"error", "an empty line is no command"}});
    lastAnswer = *out;
    return lastAnswer.c_str();
}

// Whether a file of Data/ was written, removed or added since the last call.
EMSCRIPTEN_KEEPALIVE int kontio_data_changed() {
    std::string now = printOfData();
    const bool changed = now != dataPrint;
    dataPrint = std::move(now);
    return changed ? 1 : 0;
}

// Stores an uploaded saved game in Data/ under its name ("peli.sav"), with the
// checks and messages of saving and opening a game: a name the game cannot
// store, a file too large or empty or damaged is refused and told, and a game
// of the same name is replaced only when the player says so. Nothing stored
// changes until the file has passed, and then it is written whole or not at
// all. Answers {"imported": file} or {"refused": file}.
EMSCRIPTEN_KEEPALIVE const char* kontio_import_save(const char* fileName, const char* data,
                                                    int size) {
    if (!session) return answer({{"error", "the game has not been started"}});
    const std::string bytes(data, static_cast<std::size_t>(std::max(size, 0)));
    Json out = kontio::web::importSave(session->game(), fileName, bytes);
    out["shown"] = session->host().takeShown();
    return answer(std::move(out));
}

// The path of a saved game of Data/ ("peli.sav", any letter case) for the
// page to download; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* kontio_save_path(const char* fileName) {
    lastAnswer.clear();
    if (session && kontio::gameFileExists(session->game().install, fileName))
        if (const auto path = kontio::gameFilePath(session->game().install, fileName))
            lastAnswer = path->string();
    return lastAnswer.c_str();
}

// The saved games of Data/, as the file list shows them.
EMSCRIPTEN_KEEPALIVE const char* kontio_saves() {
    return answer(kontio::savedGameFiles(kontio::Installation(kRoot)));
}

// The page's own words in the player's language.
EMSCRIPTEN_KEEPALIVE const char* kontio_page_texts() {
    return answer(kontio::web::pageTexts());
}

// The ending program's sequence for a page of `width` x `height` pixels: its
// picture, where its lines sit, and each step of its timer in order, the time
// since the step before and the line it shows in the player's language, the
// last step ending it. Asked after the game has ended, so it needs no session.
EMSCRIPTEN_KEEPALIVE const char* kontio_ending(int width, int height) {
    const auto box = [](const loppu::Box& b) { return Json::array({b.x, b.y, b.width, b.height}); };
    const loppu::Placement place = loppu::placementFor(width, height);
    Json steps = Json::array();
    int interval = loppu::kFirstIntervalMs;
    for (int tick = 1;; ++tick) {
        const loppu::Step step = loppu::stepForTick(tick);
        Json shown = {{"after", interval}};
        if (step.showsLine) shown["line"] = kontio::translate(step.line);
        if (step.ends) shown["end"] = true;
        steps.push_back(std::move(shown));
        if (step.ends) break;
        if (step.newIntervalMs > 0) interval = step.newIntervalMs;
    }
    return answer({{"picture", loppu::kPictureName},
                   {"fontPixels", place.fontPixels},
                   {"text1", box(place.text1)},
                   {"text2", box(place.text2)},
                   {"steps", std::move(steps)}});
}

// A text of the game in the player's language.
EMSCRIPTEN_KEEPALIVE const char* kontio_text(const char* finnish) {
    lastAnswer = kontio::translate(finnish);
    return lastAnswer.c_str();
}

}  // extern "C"
