// Window actions by name, through the windows' models.
#include "headless/screen_commands.h"

#include <algorithm>

#include "headless/session.h"
#include "sim/status.h"
#include "state/translation.h"

namespace kontio::headless {
namespace {

ScreenModel& windowOf(Session& session, const Input& in) {
    const std::string& name = textField(in, "screen");
    ScreenModel* window = session.screens().all.find(name);
    if (!window) throw CommandError("the game has no window \"" + name + "\"");
    // Before a game only the start screen is there to play.
    if (window != &session.screens().start) session.requireGame();
    return *window;
}

// Runs a window action; a window's refusal becomes the command's error.
template <class F>
void act(F&& action) {
    try {
        action();
    } catch (const ScreenError& e) {
        throw CommandError(e.what());
    }
}

std::string_view layerName(ScreenModel::Layer layer) {
    switch (layer) {
        case ScreenModel::Layer::Base:
            return "base";
        case ScreenModel::Layer::Small:
            return "small";
        case ScreenModel::Layer::Screen:
            break;
    }
    return "screen";
}

// A gauge's frame as a screen reader reads it: its fill in percent from 0 up
// (past 100 when overfull) and what is said of it.
Json meterJson(int fill) {
    return {
        {"value", fill}, {"min", 0}, {"max", std::max(100, fill)}, {"spoken", spokenFill(fill)}};
}

}  // namespace

Json windowJson(const ScreenModel& window, const RecordingHost& host) {
    // A picture's own path, and the file shown for it in the player's language
    // where that is another.
    const auto picture = [&](Json& j, const char* key, const char* shownKey,
                             const std::string& path) {
        if (path.empty()) return;
        j[key] = path;
        if (std::string shown = host.pictureInLanguage(path); !shown.empty())
            j[shownKey] = std::move(shown);
    };
    Json j = Json::object();
    j["screen"] = window.name();
    j["visible"] = window.visible;
    j["enabled"] = window.enabled;
    j["layer"] = layerName(window.layer);
    if (window.keepsSavedGames) j["keepsSavedGames"] = true;
    if (!window.caption.empty()) j["caption"] = translate(window.caption);
    picture(j, "background", "shownBackground", window.background);
    Json controls = Json::array();
    for (const Control& c : window.controls()) {
        Json k = Json::object();
        k["name"] = c.name;
        k["kind"] = kindName(c.kind);
        if (c.kind != ControlKind::Picture && c.kind != ControlKind::ScrollBar &&
            c.kind != ControlKind::List)
            // What the player typed into a box stays as typed.
            k["text"] = shownText(c, c.text);
        k["visible"] = c.visible;
        k["enabled"] = c.enabled;
        if (c.kind == ControlKind::CheckBox) k["checked"] = c.checked;
        if (c.kind == ControlKind::ScrollBar || c.value != 0) {
            k["value"] = c.value;
            if (c.kind == ControlKind::ScrollBar) {
                k["min"] = c.min;
                k["max"] = c.max;
            }
        }
        if (c.kind == ControlKind::List) {
            Json items = Json::array();
            for (const std::string& item : c.items) items.push_back(shownText(c, item));
            k["items"] = std::move(items);
            k["selected"] = c.selected;
        } else if (c.kind == ControlKind::Picture && !c.items.empty()) {
            k["lines"] = c.items;
        }
        picture(k, "picture", "shownPicture", c.picture);
        if (!c.tip.empty()) k["tip"] = translate(c.tip);
        if (c.captionSize > 0) k["captionSize"] = c.captionSize;
        if (!c.panel.empty()) k["panel"] = c.panel;
        if (!c.enterButton.empty()) k["enter"] = c.enterButton;
        if (c.escape) k["escape"] = true;
        if (!c.escapePanel.empty()) k["escapePanel"] = c.escapePanel;
        if (!c.shortcut.empty()) k["shortcut"] = c.shortcut;
        if (c.maxLength > 0) k["maxLength"] = c.maxLength;
        // A picture or label that a click presses.
        if (c.onClick && (c.kind == ControlKind::Picture || c.kind == ControlKind::Label))
            k["pressable"] = true;
        // What a screen reader calls it; nothing for a decoration.
        if (std::string spoken = spokenName(c); !spoken.empty()) k["spoken"] = std::move(spoken);
        // A gauge: its fill as a screen reader reads it, and the share of the
        // frame its bar covers from the bottom, as the main window draws it
        // (an overfull gauge shows full).
        if (!c.gaugeBar.empty())
            if (const Control* bar = window.find(c.gaugeBar)) k["meter"] = meterJson(bar->value);
        if (const Control* frame = c.panel.empty() ? nullptr : window.find(c.panel);
            frame && frame->gaugeBar == c.name)
            k["covers"] = std::min(100, gaugeBar(c.value, 100).height);
        controls.push_back(std::move(k));
    }
    j["controls"] = std::move(controls);
    return j;
}

void clickCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    act([&] { w.click(control); });
    out["screen"] = w.name();
}

void typeCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    const std::string& text = textField(in, "text");
    act([&] { w.type(control, text); });
    out["text"] = w.at(control).text;
}

void tickCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    const auto it = in.find("on");
    if (it == in.end() || !it->is_boolean())
        throw CommandError("field \"on\" must be true or false");
    act([&] { w.tick(control, it->get<bool>()); });
    out["checked"] = w.at(control).checked;
}

void scrollCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    const auto value = static_cast<int>(wholeField(in, "value", -32768, 32767));
    act([&] { w.scroll(control, value); });
    out["value"] = w.at(control).value;
}

void selectCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    if (in.contains("item") == in.contains("index"))
        throw CommandError("give either \"item\" (the item's text) or \"index\" (from 0)");
    if (in.contains("item")) {
        const std::string& item = textField(in, "item");
        act([&] {
            // An item is named as the player reads it, or by the game's own text.
            const Control& list = w.at(control);
            for (std::size_t i = 0; i < list.items.size(); ++i)
                if (list.items[i] != item && translate(list.items[i]) == item)
                    return w.selectIndex(control, static_cast<int>(i));
            w.select(control, item);
        });
    } else {
        const auto index = static_cast<int>(wholeField(in, "index", 0, 1000000));
        act([&] { w.selectIndex(control, index); });
    }
    out["selected"] = w.at(control).selected;
}

void hoverCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    // Without a control the mouse is over the bare window.
    if (!in.contains("control")) {
        act([&] { w.hoverWindow(); });
        out["screen"] = w.name();
        return;
    }
    const std::string& control = textField(in, "control");
    act([&] { w.hover(control); });
    out["screen"] = w.name();
}

// Enter in a control presses the button the control names for it.
void enterCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    const std::string& control = textField(in, "control");
    std::string pressed;
    act([&] {
        pressed = w.enterTarget(control).name;
        w.enter(control);
    });
    out["pressed"] = pressed;
}

// Escape presses the button that closes the open panel (or hides a panel that
// has none: the answer names it as "closed"), or else the window's close.
void escapeCommand(Session& session, const Input& in, Json& out) {
    ScreenModel& w = windowOf(session, in);
    std::string target;
    bool hides = false;
    act([&] {
        const Control& c = w.escapeTarget();
        target = c.name;
        hides = static_cast<bool>(c.onEscape);
        w.escape();
    });
    out[hides ? "closed" : "pressed"] = target;
}

void lookCommand(Session& session, const Input& in, Json& out) {
    if (!in.contains("screen")) {
        // Without a window: every window and whether it is shown; with
        // "shown": true the shown ones whole, as a look at each would give.
        const bool whole = in.value("shown", false);
        Json windows = Json::array();
        for (const ScreenModel* w : session.screens().all.all()) {
            if (whole && w->visible)
                windows.push_back(windowJson(*w, session.host()));
            else
                windows.push_back({{"screen", w->name()}, {"visible", w->visible}});
        }
        out["windows"] = std::move(windows);
        return;
    }
    out["window"] = windowJson(windowOf(session, in), session.host());
}

}  // namespace kontio::headless
