// The player actions the headless player knows.
//
// To add one: write a handler `void name(Session&, const Input& in, Json& out)`
// that reads its fields with textField/wholeField, refuses bad input with
// CommandError before it touches the game, runs the model's rule and writes
// its results into `out`; then add a row to the table at the end of this file.
#include "headless/commands.h"

#include <algorithm>
#include <string>

#include "headless/screen_commands.h"
#include "headless/session.h"
#include "headless/state_json.h"
#include "sim/day_advance.h"
#include "sim/month_end.h"
#include "state/codec.h"
#include "state/new_game.h"
#include "state/numerics.h"
#include "state/saved_game.h"

namespace kontio::headless {

namespace {

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// A window action of the start screen; its refusal becomes the command's error.
template <class F>
void onStartScreen(F&& action) {
    try {
        action();
    } catch (const ScreenError& e) {
        throw CommandError(e.what());
    }
}

// {"do":"new","name":"…","mode":"Vapaa"}: on the start screen, types the name,
// chooses the career and presses "Aloita uusi tilanne"; the loader runs at once.
void newGame(Session& session, const Input& in, Json& out) {
    const std::string& name = textField(in, "name");
    const std::string& mode = textField(in, "mode");
    if (session.started())
        throw CommandError("a game has already been started; a new game starts once per run");
    const auto it = std::find_if(kGameModes.begin(), kGameModes.end(),
                                 [&](const GameModeInfo& m) { return m.value == mode; });
    if (it == kGameModes.end())
        throw CommandError("unknown mode " + inQuotes(mode) +
                           "; the modes are \"Vapaa\", \"Miljoona\" and \"10 vuotta\"");
    const auto chars = decodeUtf8(name);
    if (!chars) throw CommandError("the name is not UTF-8 text");
    if (chars->size() > static_cast<std::size_t>(kNameMaxLength))
        throw CommandError("the name is longer than " + std::to_string(kNameMaxLength) +
                           " characters");
    if (!std::all_of(chars->begin(), chars->end(), isNameCharacter))
        throw CommandError("the name has a character that the game's files cannot store");

    StartModel& alku = session.screens().start;
    onStartScreen([&] {
        alku.type("Nimesi", name);
        alku.selectIndex("lista", static_cast<int>(it - kGameModes.begin()));
        alku.click("Command1");
    });
    out["progressSteps"] = 0;
    try {
        alku.loaderTick();
    } catch (const ProgramEnded&) {
        // A loader that ends the program still shows how far it came.
        out["progressSteps"] = alku.progressSteps();
        throw;
    }
    out["progressSteps"] = alku.progressSteps();
}

// {"do":"continue"}: presses the start screen's "Jatka tilannetta": reopens the
// game that the last-game pointer of the installation's Data/ names.
void continueGame(Session& session, const Input&, Json& out) {
    if (session.started())
        throw CommandError("a game has already been started; a game is continued once per run");
    StartModel& alku = session.screens().start;
    if (!alku.Command2.enabled)
        throw CommandError("no game has been saved: \"Jatka tilannetta\" is disabled");
    out["game"] = alku.Viime.text;
    out["progressSteps"] = 0;
    try {
        onStartScreen([&] { alku.click("Command2"); });
    } catch (const ProgramEnded&) {
        out["progressSteps"] = alku.progressSteps();
        throw;
    }
    out["progressSteps"] = alku.progressSteps();
}

// {"do":"wait"}: the player waits; a timer that is due fires.
void waitCommand(Session&, const Input&, Json&) {}

// {"do":"timer","screen":"Alku","control":"Timer2","times":N}: a window's timer
// fires, as a page fires it on its own clock: the start screen's loader
// (Timer1, when "Aloita uusi tilanne" has armed it) and its draws from the
// random source while the player thinks (Timer2, until a loader stops them);
// the main window's display timer (Timer1) copies the state into the labels.
void timer(Session& session, const Input& in, Json& out) {
    const std::string& screen = textField(in, "screen");
    const std::string& control = textField(in, "control");
    const std::int64_t times = wholeField(in, "times", 1, kMaxPresses, 1);
    StartModel& alku = session.screens().start;
    std::int64_t fired = 0;
    if (screen == "Alku" && control == "Timer1") {
        for (; fired < times && alku.loaderArmed(); ++fired) alku.loaderTick();
    } else if (screen == "Alku" && control == "Timer2") {
        for (; fired < times && alku.drawing(); ++fired) alku.drawTick();
    } else if (screen == "Kontio" && control == "Timer1") {
        session.requireGame();
        for (; fired < times; ++fired) session.screens().all.refreshLabels();
    } else {
        throw CommandError("the timers are Alku's Timer1 and Timer2 and Kontio's Timer1");
    }
    out["fired"] = fired;
}

// {"do":"day","times":N}: presses "Seuraava päivä" N times, closing each
// monthly report as the player would before the next press.
void day(Session& session, const Input& in, Json& out) {
    const std::int64_t times = wholeField(in, "times", 1, kMaxPresses, 1);
    session.requireGame();
    Game& game = session.game();
    RecordingHost& host = session.host();
    host.takeReportOpened();
    out["pressed"] = 0;
    for (std::int64_t i = 1; i <= times; ++i) {
        advanceDay(game);
        out["pressed"] = i;
        if (host.takeReportOpened()) {
            host.noteReportClosed();
            closeMonthlyReport(game);
        }
    }
    const GameState& s = game.state;
    out["date"] = intText(s.day) + "." + intText(s.month) + "." + intText(s.year);
}

// {"do":"answers","with":["yes","no","Matti",{"text":"yes"}]}: answers for the
// questions to come ("yes", "no", true, false) and for the text prompts to
// come (any other text, or {"text": ...} for a text that reads yes or no).
void answers(Session& session, const Input& in, Json& out) {
    const auto it = in.find("with");
    if (it == in.end()) throw CommandError("missing field \"with\"");
    if (!it->is_array()) throw CommandError("field \"with\" must be a list");
    struct Answer {
        bool isText;
        bool yes;
        std::string text;
    };
    std::vector<Answer> queued;
    for (const Input& a : *it) {
        if (a.is_boolean()) {
            queued.push_back({false, a.get<bool>(), {}});
        } else if (a.is_string()) {
            const auto& t = a.get_ref<const std::string&>();
            if (t == "yes" || t == "no")
                queued.push_back({false, t == "yes", {}});
            else
                queued.push_back({true, false, t});
        } else if (a.is_object() && a.size() == 1 && a.contains("text") && a["text"].is_string()) {
            queued.push_back({true, false, a["text"].get<std::string>()});
        } else {
            throw CommandError(
                "an answer is \"yes\", \"no\", true, false, a text or {\"text\": \"...\"}");
        }
    }
    RecordingHost& host = session.host();
    for (Answer& a : queued) {
        if (a.isText)
            host.queueText(std::move(a.text));
        else
            host.queueAnswer(a.yes);
    }
    out["queued"] = {{"answers", host.pendingAnswers()}, {"texts", host.pendingTexts()}};
}

// {"do":"state"}: the whole game record and the values the screens hold.
void state(Session& session, const Input&, Json& out) {
    out["state"] = stateJson(session.game().state);
    out["held"] = heldJson(session.game().held);
}

// {"do":"help"}: the commands and their fields.
void help(Session&, const Input&, Json& out) {
    Json list = Json::object();
    for (const Command& c : commandTable()) list[std::string(c.name)] = c.fields;
    out["commands"] = std::move(list);
}

}  // namespace

const std::string& textField(const Input& in, std::string_view key) {
    const auto it = in.find(key);
    if (it == in.end()) throw CommandError("missing field " + inQuotes(key));
    if (!it->is_string()) throw CommandError("field " + inQuotes(key) + " must be a text");
    return it->get_ref<const std::string&>();
}

std::int64_t wholeField(const Input& in, std::string_view key, std::int64_t min, std::int64_t max,
                        std::optional<std::int64_t> fallback) {
    const auto it = in.find(key);
    if (it == in.end()) {
        if (fallback) return *fallback;
        throw CommandError("missing field " + inQuotes(key));
    }
    const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(v) < min)
            throw CommandError("field " + inQuotes(key) + " must be" + range);
        return static_cast<std::int64_t>(v);
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v < min || v > max) throw CommandError("field " + inQuotes(key) + " must be" + range);
        return v;
    }
    throw CommandError("field " + inQuotes(key) + " must be a whole number" + range);
}

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table{
        {"new", {"name", "mode"}, newGame},
        {"continue", {}, continueGame},
        {"day", {"times"}, day},
        {"wait", {}, waitCommand},
        {"timer", {"screen", "control", "times"}, timer, false},
        {"answers", {"with"}, answers, false},
        {"state", {}, state, false},
        {"help", {}, help, false},
        {"click", {"screen", "control"}, clickCommand},
        {"type", {"screen", "control", "text"}, typeCommand},
        {"tick", {"screen", "control", "on"}, tickCommand},
        {"scroll", {"screen", "control", "value"}, scrollCommand},
        {"select", {"screen", "control", "item", "index"}, selectCommand},
        {"hover", {"screen", "control"}, hoverCommand},
        {"enter", {"screen", "control"}, enterCommand},
        {"escape", {"screen"}, escapeCommand},
        {"look", {"screen", "shown"}, lookCommand, false},
    };
    return table;
}

const Command* findCommand(std::string_view name) {
    for (const Command& c : commandTable())
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace kontio::headless
