// Reading a command line, running it and printing what came of it.
#include "headless/session.h"

#include <algorithm>
#include <string>
#include <vector>

#include "headless/commands.h"
#include "state/codec.h"
#include "state/fault.h"

namespace kontio::headless {

namespace {

std::unique_ptr<RandomSource> makeRandom(const Options& options) {
    if (options.seed) return std::make_unique<GameRandom>(*options.seed);
    return std::make_unique<GameRandom>();
}

std::unique_ptr<RecordingHost> makeHost(const Options& options) {
    const Installation install(options.root);
    if (options.host) return options.host(install);
    return std::make_unique<RecordingHost>(install);
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

Session::Session(const Options& options)
    : random_(makeRandom(options)),
      host_(makeHost(options)),
      game_(*random_, *host_, Installation(options.root)),
      screens_(game_) {
    lockResult_ = lock_.take(game_.install.dataDir());
    if (lockResult_ == GameLock::Result::Held) removeUnfinishedWrites(game_.install.dataDir());
    host_->watch(game_.state);
    host_->mirrorInto(screens_);
    // The program starts on its start screen; the player sees every step of
    // a loader's bar.
    StartModel& start = screens_.start;
    start.onProgress = [this, &start] { host_->noteLoading(start.palkki.value, start.Texti.text); };
    start.open();
}

void Session::requireGame() const {
    if (!started())
        throw CommandError(
            "no game yet: start one on the start screen \"Alku\" or with {\"do\":\"new\",...}");
}

void Session::runTimers() {
    if (screens_.start.loaderArmed()) screens_.start.loaderTick();
}

std::optional<std::string> Session::handleLine(std::string_view line) {
    line = trimmed(line);
    if (line.empty()) return std::nullopt;
    if (ended_) return dump({{"error", "the program has ended"}});

    Json error = Json::object();
    Json out = Json::object();
    try {
        // The command's own keys in the order they were written, so the first
        // unknown one is the one named.
        std::vector<std::string> keys;
        const auto noteKey = [&keys](int depth, Input::parse_event_t event, Input& parsed) {
            if (depth == 1 && event == Input::parse_event_t::key)
                keys.push_back(parsed.get<std::string>());
            return true;
        };
        Input in;
        try {
            in = Input::parse(line, noteKey);
        } catch (const Input::parse_error& e) {
            throw CommandError(std::string("not JSON: ") + e.what());
        }
        if (!in.is_object()) throw CommandError("a command is a JSON object");
        const std::string& name = textField(in, "do");
        const Command* command = findCommand(name);
        if (!command) throw CommandError("unknown command \"" + name + "\"");
        for (const std::string& key : keys) {
            if (key == "do") continue;
            if (std::find(command->fields.begin(), command->fields.end(), key) ==
                command->fields.end())
                throw CommandError("unknown field \"" + key + "\" for \"" + name + "\"");
        }
        out["do"] = name;
        // Time passes before each of the player's actions, not while he only
        // looks: a timer that is due fires first.
        if (command->passesTime) runTimers();
        command->run(*this, in, out);
        // The display timer runs between the player's actions.
        if (started()) screens_.all.refreshLabels();
    } catch (const CommandError& e) {
        error["error"] = e.what();
    } catch (const ProgramEnded&) {
        ended_ = true;
    } catch (const Fault& f) {
        // A fault outside any trap: the action stops where it failed.
        error["error"] = "fault " + std::to_string(f.number()) + ": " + f.description();
    } catch (const std::exception& e) {
        error["error"] = e.what();
    }

    Json shown = host_->takeShown();
    if (!error.empty()) {
        if (!shown.empty()) error["shown"] = std::move(shown);
        return dump(error);
    }
    out["shown"] = std::move(shown);
    if (ended_) out["ended"] = true;
    return dump(out);
}

}  // namespace kontio::headless
