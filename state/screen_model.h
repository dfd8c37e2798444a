// What a player sees of a window, without Qt: its controls by name, each with
// its caption, visibility, state and picture, and its event handlers. The Qt
// windows copy these controls into their widgets; the headless player reads
// and drives them by the same names.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kontio {

class Game;
class ScreenModels;

enum class ControlKind : std::uint8_t {
    Button,     // a push button, usually with a picture
    Label,      // a caption or a number
    TextBox,    // a box the player types into
    CheckBox,   // a box the player ticks
    ScrollBar,  // a horizontal scroll bar with a whole-number value
    List,       // a list box of text items
    Picture,    // a picture box or an image; also a panel that holds other controls
};

std::string_view kindName(ControlKind kind);

struct Control;
// What a screen reader calls a control, in the player's language: the name its
// window gives it for readers (what a picture shows, what a box holds, which
// of two "Sulje" buttons it is), or else its caption. Never the control's name
// in the program: a control without either is a decoration and says nothing.
std::string spokenName(const Control& c);
// A text of a control (its caption or text, one of its items) as the player
// reads it: the game's words in the player's language, the player's own as
// they are.
std::string shownText(const Control& c, std::string_view text);
// A button's key as the player presses it: Alt with a letter of the caption the
// player reads, so it follows the language ("Alt+E" for "Eläimet", "Alt+A"
// for "Animals"); a key without a letter ("F5") is the same in every language.
std::string shownShortcut(const Control& c);
// What a screen reader says a gauge shows: its fill in percent ("57 %"), the
// same in every language.
std::string spokenFill(int percent);

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    // The caption of a button, label, check box or panel; the text of a text box.
    std::string text;
    bool visible = true;
    bool enabled = true;
    // Check boxes.
    bool checked = false;
    // Scroll bars: the value and its range.
    int value = 0, min = 0, max = 0;
    // List boxes: the items and the chosen one (-1 for none). A picture box that
    // the game draws on keeps its drawn lines here, one "x1 y1 x2 y2" each.
    std::vector<std::string> items;
    int selected = -1;
    // The picture shown, as the game names its file ("\Kuvat\Lehmä.jpg"); empty for none.
    std::string picture;
    std::string tip;
    // The caption's font size in points where the game changes it (the main
    // window's buttons grow under the mouse); 0 leaves the design size.
    int captionSize = 0;
    // The panel the control lies in (a Picture control of the same screen); empty
    // when it lies on the screen itself.
    std::string panel;
    // Whose words the text and items are. The game's own are shown in the
    // player's language; the player's own (what was typed into a box, names
    // in the top-ten table, the saved games' names) stay exactly as they are.
    // Text boxes hold the player's words unless they show the game's.
    enum class Words : std::uint8_t { Game, Player, Default };
    Words words = Words::Default;
    bool shownTranslated() const {
        return words == Words::Default ? kind != ControlKind::TextBox : words == Words::Game;
    }
    // Text boxes: the most characters they take as typed (a text the program
    // puts there may be longer); 0 for no limit.
    int maxLength = 0;
    // Text boxes: whether the box takes a text as typed; empty takes any.
    std::function<bool(std::string_view)> accepts;
    // The button that Enter in this control presses (a text box's "Valmis"); empty
    // when Enter presses nothing.
    std::string enterButton;
    // Buttons: whether Escape presses it, to close the panel it lies in (or the
    // panel escapePanel names, for a button outside the panel that it closes),
    // or the window when it lies in no panel.
    bool escape = false;
    std::string escapePanel;
    // Panels that no button of theirs closes: Escape hides the panel with this
    // handler (the window's own way of hiding it); empty when Escape leaves it.
    std::function<void()> onEscape;
    // Buttons: the key that presses it wherever the focus is in its window
    // ("F5", "Alt+E"), in Finnish; empty for none. An Alt key is a text of the
    // catalogues, so each language picks a letter of its own caption.
    std::string shortcut;
    // What a screen reader calls a control that has no caption of its own (the
    // thing a picture shows); empty calls it by its name.
    std::string title;
    // A gauge's frame: the bar in it whose value is the gauge's fill in
    // percent; empty for every other control.
    std::string gaugeBar;

    // Handlers. onClick: a button, picture or label clicked. onChange: a text box
    // typed into, a check box ticked, a scroll bar moved (also when the program
    // moves it), a list item chosen. onHover: the mouse moved over the control.
    std::function<void()> onClick;
    std::function<void()> onChange;
    std::function<void()> onHover;

    // Setters for declaring a window's controls in one line each:
    //   Control& Summa = textBox("Summa", "1000").in("Lappu").limit(7);
    Control& in(std::string panelName) {
        panel = std::move(panelName);
        return *this;
    }
    Control& withTip(std::string t) {
        tip = std::move(t);
        return *this;
    }
    Control& hidden() {
        visible = false;
        return *this;
    }
    Control& disabled() {
        enabled = false;
        return *this;
    }
    Control& limit(int characters) {
        maxLength = characters;
        return *this;
    }
    Control& accepting(std::function<bool(std::string_view)> f) {
        accepts = std::move(f);
        return *this;
    }
    Control& enterPresses(std::string button) {
        enterButton = std::move(button);
        return *this;
    }
    Control& answersEscape(std::string closedPanel = {}) {
        escape = true;
        escapePanel = std::move(closedPanel);
        return *this;
    }
    // A panel without a close button of its own: Escape hides it with `hide`.
    Control& hiddenByEscape(std::function<void()> hide) {
        onEscape = std::move(hide);
        return *this;
    }
    // The game's words in a box the player does not write in (a description).
    Control& gamesWords() {
        words = Words::Game;
        return *this;
    }
    // The player's words (names, saved games), never translated.
    Control& playersWords() {
        words = Words::Player;
        return *this;
    }
    Control& keyed(std::string key) {
        shortcut = std::move(key);
        return *this;
    }
    Control& titled(std::string t) {
        title = std::move(t);
        return *this;
    }
    Control& range(int from, int to, int start) {
        min = from;
        max = to;
        value = start;
        return *this;
    }
    Control& showing(std::string pictureFile) {
        picture = std::move(pictureFile);
        return *this;
    }
    Control& clicked(std::function<void()> f) {
        onClick = std::move(f);
        return *this;
    }
    Control& changed(std::function<void()> f) {
        onChange = std::move(f);
        return *this;
    }
    Control& hovered(std::function<void()> f) {
        onHover = std::move(f);
        return *this;
    }
};

// A player action that the window cannot take (no such control, hidden,
// disabled, of the wrong kind). Nothing has changed when it is thrown.
class ScreenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ScreenModel {
  public:
    ScreenModel(Game& game, std::string name);
    virtual ~ScreenModel() = default;
    ScreenModel(const ScreenModel&) = delete;
    ScreenModel& operator=(const ScreenModel&) = delete;

    // The window's name in the game ("Pankki").
    const std::string& name() const { return name_; }
    // The controls in the order the window lists them.
    const std::deque<Control>& controls() const { return controls_; }
    Control* find(std::string_view control);
    const Control* find(std::string_view control) const;
    // The control of a name; a ScreenError when the window has none.
    Control& at(std::string_view control);

    // Whether the window is shown, and whether it takes input.
    bool visible = false;
    bool enabled = true;
    // The window's background picture, and its title where it shows one.
    std::string background;
    std::string caption;
    // How the window lies among the others: the start screen and the main
    // window at the bottom, the screens that cover them over them, and the
    // small windows (the report, the cash sign, the top ten) over both.
    enum class Layer : std::uint8_t { Base, Screen, Small };
    Layer layer = Layer::Screen;
    // Whether the player saves and opens his games in this window.
    bool keepsSavedGames = false;

    // The player's actions, by control name. Each checks first that the player
    // can reach the control (the window is shown and enabled, the control and
    // every panel it lies in are visible, and it is enabled and of a kind that
    // takes the action), and throws a ScreenError with nothing changed when not.
    void click(std::string_view control);
    void type(std::string_view control, std::string_view text);
    void tick(std::string_view control, bool on);
    void scroll(std::string_view control, int value);
    void select(std::string_view control, std::string_view item);
    void selectIndex(std::string_view control, int index);
    void hover(std::string_view control);
    // The mouse over the bare window, between its controls.
    void hoverWindow();
    // Enter in a control: presses the button the control names for it, as a
    // click does. Refused when the control or that button cannot be reached,
    // or when Enter there presses nothing.
    void enter(std::string_view control);
    // Escape: presses the button that closes the innermost open panel (or hides
    // a panel that has no such button), or the window's own close when no
    // panel is open. Refused when nothing answers it.
    void escape();
    // The buttons Enter and Escape would press now (for Escape, the panel it
    // hides where no button closes it); a ScreenError as above when they would
    // press none.
    Control& enterTarget(std::string_view control);
    Control& escapeTarget();

    // The program setting a control the way its own code does; these fire the
    // change handler just as the player would (a scroll bar's change event also
    // fires when the program sets its value) and check nothing.
    void setValue(Control& c, int value);
    void setChecked(Control& c, bool on);
    void setText(Control& c, std::string text);

    // Whether the player can reach a control now (see the actions above).
    bool reachable(const Control& c) const;

    // The first time the window is loaded: its pictures and start values.
    // Runs once, from open() or from the game's loader.
    void ensureLoaded();
    bool loaded() const { return loaded_; }
    // The main window's button opens it: shows it, then prepares it.
    void open();
    // Hides it.
    void close();
    // The display timer's copy of the state into the window's labels.
    virtual void refreshLabels() {}

    // Set when the window joins the game's windows.
    void attach(ScreenModels& all) { all_ = &all; }
    bool attached() const { return all_ != nullptr; }

  protected:
    Control& add(Control c);
    // Adds a control and names the handler that its click runs.
    Control& button(std::string name, std::string caption, std::function<void()> onClick = {});
    Control& label(std::string name, std::string caption);
    Control& textBox(std::string name, std::string text);
    Control& checkBox(std::string name, std::string caption);
    Control& scrollBar(std::string name, int min, int max, int value);
    Control& list(std::string name);
    // A picture box or image; also a panel that holds other controls.
    Control& picture(std::string name);
    Control& control(std::string name, ControlKind kind);

    virtual void load() {}
    virtual void prepare() {}
    // The mouse moved over the bare window; most windows do nothing then.
    virtual void windowHovered() {}

    Game& game;
    ScreenModels& screens();

  private:
    Control& reach(std::string_view control, std::string_view action);
    // How many panels a control lies in, one inside another.
    std::size_t panelDepth(const Control& c) const;

    std::string name_;
    std::deque<Control> controls_;
    bool loaded_ = false;
    ScreenModels* all_ = nullptr;
};

// Every window of the game by name, for the windows that open or read one another
// and for the players (the Qt windows and the headless player) that drive them.
class ScreenModels {
  public:
    void add(ScreenModel& model);
    ScreenModel* find(std::string_view name) const;
    // The window of a name; a ScreenError when there is none.
    ScreenModel& at(std::string_view name) const;
    const std::vector<ScreenModel*>& all() const { return all_; }
    // The display timer: every window copies the state into its labels.
    void refreshLabels() const;
    // A picture loaded into a slot ("Pankki" for the background, "Pankki.ots"
    // for a control); false when no window or control has that name.
    bool setPicture(std::string_view slot, std::string_view picture) const;

  private:
    std::vector<ScreenModel*> all_;
};

// The characters of a UTF-8 text, counted as a player counts them.
std::size_t characterCount(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string firstCharacters(std::string_view utf8, std::size_t n);

}  // namespace kontio
