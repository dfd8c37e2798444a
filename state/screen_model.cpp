// Windows as the player sees them, and the checks every player action passes.
#include "state/screen_model.h"

#include "state/translation.h"

#include <algorithm>

namespace kontio {

// The last return covers a value outside the listed kinds.
std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
            return "button";
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "text box";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::ScrollBar:
            return "scroll bar";
        case ControlKind::List:
            return "list";
        case ControlKind::Picture:
            return "picture";
    }
    return "control";
}

// A title always wins. Otherwise only buttons, labels and check boxes speak their text, so a text
// box, list, scroll bar or picture without a title gives an empty name.
std::string spokenName(const Control& c) {
    if (!c.title.empty()) return translate(c.title);
    const bool captioned = c.kind == ControlKind::Button || c.kind == ControlKind::Label ||
                           c.kind == ControlKind::CheckBox;
    if (!captioned) return {};
    return shownText(c, c.text);
}

std::string spokenFill(int percent) {
    return std::to_string(percent) + " %";
}

std::string shownText(const Control& c, std::string_view text) {
    return c.shownTranslated() ? translate(text) : std::string(text);
}

// Only Alt keys go through the catalogues, so each language names its own letter; a key such as
// "F5" is returned unchanged.
std::string shownShortcut(const Control& c) {
    return c.shortcut.starts_with("Alt+") ? translate(c.shortcut) : c.shortcut;
}

ScreenModel::ScreenModel(Game& game, std::string name) : game(game), name_(std::move(name)) {}

// A linear search: add checks no names, so when two controls share one, the first added is found.
Control* ScreenModel::find(std::string_view control) {
    for (Control& c : controls_)
        if (c.name == control) return &c;
    return nullptr;
}

const Control* ScreenModel::find(std::string_view control) const {
    for (const Control& c : controls_)
        if (c.name == control) return &c;
    return nullptr;
}

Control& ScreenModel::at(std::string_view control) {
    if (Control* c = find(control)) return *c;
    throw ScreenError("the window " + name_ + " has no control " + std::string(control));
}

// controls_ is a deque, and push_back on a deque leaves references to earlier elements valid, so
// the Control& each declaration returns stays usable while more controls are added.
Control& ScreenModel::add(Control c) {
    controls_.push_back(std::move(c));
    return controls_.back();
}

Control& ScreenModel::control(std::string name, ControlKind kind) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    return add(std::move(c));
}

Control& ScreenModel::button(std::string name, std::string caption, std::function<void()> onClick) {
    Control& c = control(std::move(name), ControlKind::Button);
    c.text = std::move(caption);
    c.onClick = std::move(onClick);
    return c;
}

Control& ScreenModel::label(std::string name, std::string caption) {
    Control& c = control(std::move(name), ControlKind::Label);
    c.text = std::move(caption);
    return c;
}

Control& ScreenModel::textBox(std::string name, std::string text) {
    Control& c = control(std::move(name), ControlKind::TextBox);
    c.text = std::move(text);
    return c;
}

Control& ScreenModel::checkBox(std::string name, std::string caption) {
    Control& c = control(std::move(name), ControlKind::CheckBox);
    c.text = std::move(caption);
    return c;
}

// range stores the start value without clamping it to min and max.
Control& ScreenModel::scrollBar(std::string name, int min, int max, int value) {
    return control(std::move(name), ControlKind::ScrollBar).range(min, max, value);
}

Control& ScreenModel::list(std::string name) {
    return control(std::move(name), ControlKind::List);
}

Control& ScreenModel::picture(std::string name) {
    return control(std::move(name), ControlKind::Picture);
}

// all_ is set only by ScreenModels::add, so a window that never joined the game's windows throws
// here.
ScreenModels& ScreenModel::screens() {
    if (!all_) throw ScreenError("the window " + name_ + " is not one of the game's windows");
    return *all_;
}

// The depth bound stops panel names that loop: a chain longer than the count of controls must
// repeat a control, and it is then taken as unreachable.
bool ScreenModel::reachable(const Control& c) const {
    if (!visible || !enabled || !c.visible || !c.enabled) return false;
    // Panels may lie in panels; a name that loops or is missing is unreachable.
    std::string_view panel = c.panel;
    for (std::size_t depth = 0; !panel.empty(); ++depth) {
        const Control* p = find(panel);
        if (!p || !p->visible || !p->enabled || depth > controls_.size()) return false;
        panel = p->panel;
    }
    return true;
}

Control& ScreenModel::reach(std::string_view control, std::string_view action) {
    Control& c = at(control);
    if (!visible) throw ScreenError("the window " + name_ + " is not shown");
    if (!enabled) throw ScreenError("the window " + name_ + " is disabled");
    // The message names the first reason found: the control hidden, then the control disabled,
    // else a hidden or disabled panel around it.
    if (!reachable(c)) {
        const std::string state = !c.visible   ? "hidden"
                                  : !c.enabled ? "disabled"
                                               : "in a hidden panel";
        throw ScreenError("cannot " + std::string(action) + " " + c.name + " of " + name_ +
                          ": it is " + state);
    }
    return c;
}

// A button with no handler takes the click and does nothing; any other kind is refused unless it
// has an onClick.
void ScreenModel::click(std::string_view control) {
    Control& c = reach(control, "click");
    if (c.kind != ControlKind::Button && !c.onClick)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          " that does nothing when clicked");
    if (c.onClick) c.onClick();
}

void ScreenModel::type(std::string_view control, std::string_view text) {
    Control& c = reach(control, "type into");
    if (c.kind != ControlKind::TextBox)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          ", not a text box");
    // The limit counts characters, not bytes, and cuts before accepts is asked: with a limit of 7,
    // "12345678" is checked and stored as "1234567". A refusal throws before setText, so the box
    // keeps its old text.
    std::string kept = c.maxLength > 0
                           ? firstCharacters(text, static_cast<std::size_t>(c.maxLength))
                           : std::string(text);
    if (c.accepts && !c.accepts(kept))
        throw ScreenError("the box " + c.name + " of " + name_ + " does not take \"" + kept + "\"");
    setText(c, std::move(kept));
}

void ScreenModel::tick(std::string_view control, bool on) {
    Control& c = reach(control, "tick");
    if (c.kind != ControlKind::CheckBox)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          ", not a check box");
    setChecked(c, on);
}

void ScreenModel::scroll(std::string_view control, int value) {
    Control& c = reach(control, "move");
    if (c.kind != ControlKind::ScrollBar)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          ", not a scroll bar");
    // Both ends are allowed: on a bar from 0 to 100, 0 and 100 pass and 101 throws.
    if (value < c.min || value > c.max)
        throw ScreenError("the scroll bar " + c.name + " goes from " + std::to_string(c.min) +
                          " to " + std::to_string(c.max));
    setValue(c, value);
}

void ScreenModel::select(std::string_view control, std::string_view item) {
    Control& c = reach(control, "choose from");
    if (c.kind != ControlKind::List)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          ", not a list");
    // With duplicate items the first match is chosen; onChange fires even when that item was
    // already the selected one.
    const auto it = std::find(c.items.begin(), c.items.end(), item);
    if (it == c.items.end())
        throw ScreenError("the list " + c.name + " has no item \"" + std::string(item) + "\"");
    c.selected = static_cast<int>(it - c.items.begin());
    if (c.onChange) c.onChange();
}

void ScreenModel::selectIndex(std::string_view control, int index) {
    Control& c = reach(control, "choose from");
    if (c.kind != ControlKind::List)
        throw ScreenError(c.name + " of " + name_ + " is a " + std::string(kindName(c.kind)) +
                          ", not a list");
    if (index < 0 || index >= static_cast<int>(c.items.size()))
        throw ScreenError("the list " + c.name + " has " + std::to_string(c.items.size()) +
                          " items");
    c.selected = index;
    if (c.onChange) c.onChange();
}

void ScreenModel::hover(std::string_view control) {
    Control& c = reach(control, "point at");
    if (c.onHover) c.onHover();
}

void ScreenModel::hoverWindow() {
    if (!visible) throw ScreenError("the window " + name_ + " is not shown");
    if (!enabled) throw ScreenError("the window " + name_ + " is disabled");
    windowHovered();
}

// Counts the panels around the control by following each panel's own panel name, and stops at a
// missing name; the bound on depth ends a loop of names.
std::size_t ScreenModel::panelDepth(const Control& c) const {
    std::size_t depth = 0;
    for (const Control* p = find(c.panel); p && depth <= controls_.size(); p = find(p->panel))
        ++depth;
    return depth;
}

Control& ScreenModel::enterTarget(std::string_view control) {
    Control& c = reach(control, "press Enter in");
    if (c.enterButton.empty())
        throw ScreenError("Enter in " + c.name + " of " + name_ + " presses no button");
    // The named button must be reachable as well, or the action is refused as "press".
    return reach(c.enterButton, "press");
}

void ScreenModel::enter(std::string_view control) {
    // The click looks the button up again by name and repeats the reach checks.
    click(enterTarget(control).name);
}

// Every candidate gets a depth, and the deepest wins. A panel with onEscape scores its own nesting
// plus one. A close button scores the nesting of the panel it closes plus one, or 0 as the
// window's close. Example: a panel P on the window with onEscape scores 0 + 1 = 1, and a close
// button inside P closes P, so it scores 1 as well; the tie goes to the button. Otherwise a tie
// keeps the control listed first.
Control& ScreenModel::escapeTarget() {
    if (!visible) throw ScreenError("the window " + name_ + " is not shown");
    if (!enabled) throw ScreenError("the window " + name_ + " is disabled");
    Control* best = nullptr;
    std::size_t bestDepth = 0;
    for (Control& c : controls_) {
        std::size_t depth = 0;
        if (c.onEscape) {
            // An open panel that Escape hides by itself.
            if (!reachable(c)) continue;
            depth = panelDepth(c) + 1;
        } else {
            if (!c.escape || !reachable(c)) continue;
            // The panel the button closes; none for the window's own close.
            const std::string& closed = c.escapePanel.empty() ? c.panel : c.escapePanel;
            if (!closed.empty()) {
                const Control* panel = find(closed);
                // A button whose panel is hidden, disabled or missing closes nothing now and is
                // skipped.
                if (!panel || !reachable(*panel)) continue;
                depth = panelDepth(*panel) + 1;
            }
        }
        // A panel's own close button wins over hiding the panel it lies in.
        if (!best || depth > bestDepth || (depth == bestDepth && best->onEscape && !c.onEscape)) {
            best = &c;
            bestDepth = depth;
        }
    }
    if (!best) throw ScreenError("Escape closes nothing on " + name_);
    return *best;
}

void ScreenModel::escape() {
    Control& target = escapeTarget();
    // The onEscape handler runs directly, since escapeTarget has already checked reachability; a
    // button goes through click, which checks again.
    if (target.onEscape)
        target.onEscape();
    else
        click(target.name);
}

// These setters do no range or kind checks, so a value outside a scroll bar's range is stored as
// given.
void ScreenModel::setValue(Control& c, int value) {
    c.value = value;
    if (c.onChange) c.onChange();
}

void ScreenModel::setChecked(Control& c, bool on) {
    c.checked = on;
    if (c.onChange) c.onChange();
}

void ScreenModel::setText(Control& c, std::string text) {
    c.text = std::move(text);
    if (c.onChange) c.onChange();
}

void ScreenModel::ensureLoaded() {
    // loaded_ is set before load() runs, so a load that calls ensureLoaded or open again does not
    // start a second load, and a load that throws is never retried.
    if (loaded_) return;
    loaded_ = true;
    load();
}

void ScreenModel::open() {
    ensureLoaded();
    // visible is set before prepare, so prepare finds the window shown; each open runs prepare
    // again, while load runs only the first time.
    visible = true;
    prepare();
}

void ScreenModel::close() {
    // Closing only hides the window; the controls and the loaded flag stay as they are.
    visible = false;
}

void ScreenModels::add(ScreenModel& model) {
    // The name is checked before the pointer is stored, so names among the windows stay unique.
    // Only a pointer is kept, so each window must outlive this list.
    if (find(model.name())) throw ScreenError("two windows are named " + model.name());
    all_.push_back(&model);
    model.attach(*this);
}

ScreenModel* ScreenModels::find(std::string_view name) const {
    for (ScreenModel* m : all_)
        if (m->name() == name) return m;
    return nullptr;
}

ScreenModel& ScreenModels::at(std::string_view name) const {
    if (ScreenModel* m = find(name)) return *m;
    throw ScreenError("the game has no window " + std::string(name));
}

void ScreenModels::refreshLabels() const {
    for (ScreenModel* m : all_) m->refreshLabels();
}

bool ScreenModels::setPicture(std::string_view slot, std::string_view picture) const {
    // The window name ends at the first dot: "Pankki" sets the background and "Pankki.ots" sets
    // the picture of control "ots"; any further dots belong to the control name.
    const auto dot = slot.find('.');
    ScreenModel* m = find(slot.substr(0, dot));
    if (!m) return false;
    if (dot == std::string_view::npos) {
        m->background = std::string(picture);
        return true;
    }
    Control* c = m->find(slot.substr(dot + 1));
    if (!c) return false;
    c->picture = std::string(picture);
    return true;
}

std::size_t characterCount(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "Lehmä" counts 5
    // characters across 6 bytes.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// Cuts just before the lead byte of character n+1. For n = 2, "ääb" has lead bytes at 0, 2 and 4,
// so it stops at 4 and returns "ää". With n = 0, a non-empty text returns empty, and a text of n
// characters or fewer comes back whole.
std::string firstCharacters(std::string_view utf8, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (chars == n) return std::string(utf8.substr(0, i));
            ++chars;
        }
    }
    return std::string(utf8);
}

}  // namespace kontio
