// A window's controls refuse what a player could not do and change nothing then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/screen_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

// A window with one control of each kind. Every handler only bumps a counter, so a test can see
// whether an action reached it.
class Sample final : public ScreenModel {
  public:
    // The window is shown from the start, because actions on a hidden window are refused.
    explicit Sample(Game& game) : ScreenModel(game, "Malli") { visible = true; }
    int clicks = 0, changes = 0, hovers = 0;
    Control& Nappi = button("Nappi", "Paina", [this] { ++clicks; });
    Control& Kuva = picture("Kuva").clicked([this] { ++clicks; }).hovered([this] { ++hovers; });
    Control& Otsikko = label("Otsikko", "Teksti");
    Control& Paneeli = picture("Paneeli").hidden();
    Control& Sisalla = button("Sisalla", "Sisällä", [this] { ++clicks; }).in("Paneeli");
    // The limit of seven counts characters. Typing eight keeps the first seven, and the change
    // handler still fires once.
    Control& Laatikko = textBox("Laatikko", "1000").limit(7).changed([this] { ++changes; });
    Control& Ruksi = checkBox("Ruksi", "Myy").changed([this] { ++changes; });
    // The tests treat this as a bar from 0 to 4 that starts at 2: scrolling to 4 is taken,
    // scrolling to 5 is refused, and the value is still 2 after the refusals.
    Control& Rulla = scrollBar("Rulla", 0, 4, 2).changed([this] { ++changes; });
    // Starts with no items and no selection (-1), so the tests fill the items directly before
    // selecting.
    Control& Lista = list("Lista").changed([this] { ++changes; });
};

class ScreenModelTest : public testing::GameTest {
  protected:
    Sample w{game};
};

TEST_F(ScreenModelTest, ActionsReachVisibleEnabledControlsOfTheirKind) {
    w.click("Nappi");
    w.click("Kuva");
    w.hover("Kuva");
    // Eight characters cut to seven still count as one change.
    w.type("Laatikko", "12345678");
    w.tick("Ruksi", true);
    w.scroll("Rulla", 4);
    w.Lista.items = {"a", "b"};
    w.select("Lista", "b");
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.hovers, 1);
    // One change each from type, tick, scroll and select.
    EXPECT_EQ(w.changes, 4);
    EXPECT_EQ(w.Laatikko.text, "1234567");
    EXPECT_TRUE(w.Ruksi.checked);
    EXPECT_EQ(w.Rulla.value, 4);
    EXPECT_EQ(w.Lista.selected, 1);
}

TEST_F(ScreenModelTest, RefusalsChangeNothing) {
    w.Lista.items = {"a"};
    w.Nappi.enabled = false;
    // Each refusal must throw ScreenError, and the counters and values checked afterwards show
    // that nothing changed.
    const auto refused = [&](auto&& action) { EXPECT_THROW(action(), ScreenError); };
    refused([&] { w.click("Nappi"); });           // disabled
    refused([&] { w.click("Sisalla"); });         // in a hidden panel
    refused([&] { w.click("Puuttuu"); });         // no such control
    refused([&] { w.click("Otsikko"); });         // a label that does nothing
    refused([&] { w.type("Ruksi", "x"); });       // not a text box
    refused([&] { w.scroll("Rulla", 5); });       // beyond the bar
    refused([&] { w.select("Lista", "z"); });     // no such item
    // With one item, only index 0 exists.
    refused([&] { w.selectIndex("Lista", 1); });  // no such item
    // Hiding the window refuses even a tick that would otherwise be accepted.
    w.visible = false;
    refused([&] { w.tick("Ruksi", true); });  // window not shown
    EXPECT_EQ(w.clicks + w.changes, 0);
    EXPECT_EQ(w.Rulla.value, 2);
    EXPECT_FALSE(w.Ruksi.checked);
    EXPECT_EQ(w.Lista.selected, -1);

    // Showing the window and the panel again lets the same click through, so the earlier refusal
    // came from the hidden panel alone.
    w.visible = true;
    w.Paneeli.visible = true;
    w.click("Sisalla");
    EXPECT_EQ(w.clicks, 1);
}

TEST_F(ScreenModelTest, TextLimitCountsCharactersNotBytes) {
    // Each ä is two bytes in UTF-8, so eight of them are sixteen bytes. A limit counted in bytes
    // would cut a character in half; the character limit keeps seven whole ones, fourteen bytes.
    w.type("Laatikko", "ääääääää");
    EXPECT_EQ(w.Laatikko.text, "äääääää");
    EXPECT_EQ(characterCount(w.Laatikko.text), 7u);
}

// A window with a panel over it and a smaller panel inside that: each closes
// with Escape, the inner first; a button outside a panel may close it too.
class Keys final : public ScreenModel {
  public:
    explicit Keys(Game& game) : ScreenModel(game, "Näppäimet") { visible = true; }
    std::vector<std::string> pressed;
    // Answers Escape for the whole window, the last choice when no open panel has a close of its
    // own.
    Control& Sulje = button("Sulje", "Sulje", press("Sulje")).answersEscape();
    Control& Lappu = picture("Lappu").hidden();
    Control& Summa = textBox("Summa", "1000").in("Lappu").enterPresses("Valmis");
    Control& Valmis = button("Valmis", "Valmis", press("Valmis")).in("Lappu");
    Control& Kiinni = button("Kiinni", "Sulje", press("Kiinni")).in("Lappu").answersEscape();
    Control& Sisus = picture("Sisus").in("Lappu").hidden();
    Control& Pois = button("Pois", "Sulje", press("Pois")).in("Sisus").answersEscape();
    Control& Hinnasto = picture("Hinnasto").hidden();
    // Answers Escape only while the Hinnasto panel shows, even though it lies outside that panel.
    Control& Hinnat = button("Hinnat", "Hinnasto", press("Hinnat")).answersEscape("Hinnasto");
    // Has no Enter target, so Enter on this box is refused.
    Control& Nimi = textBox("Nimi", "");

  private:
    // The name is captured by value so that the handler outlives the argument.
    std::function<void()> press(std::string name) {
        return [this, name] { pressed.push_back(name); };
    }
};

class WindowKeys : public testing::GameTest {
  protected:
    Keys w{game};
};

TEST_F(WindowKeys, EscapePressesTheCloseOfTheInnermostOpenPanelElseOfTheWindow) {
    struct Case {
        bool lappu, sisus, hinnasto;
        const char* pressed;
    };
    // With Lappu and Sisus open, Pois wins as the innermost close. Sisus open inside a hidden
    // Lappu counts as closed, so Sulje answers. With all three panels open, Pois still wins over
    // Hinnat.
    const Case cases[] = {
        {false, false, false, "Sulje"}, {true, false, false, "Kiinni"}, {true, true, false, "Pois"},
        {false, true, false, "Sulje"},   // the inner panel lies in a hidden one
        {false, false, true, "Hinnat"},  // closes a panel it does not lie in
        {true, true, true, "Pois"},
    };
    for (const Case& c : cases) {
        w.Lappu.visible = c.lappu;
        w.Sisus.visible = c.sisus;
        w.Hinnasto.visible = c.hinnasto;
        // Cleared each round so that the check sees only this case's press.
        w.pressed.clear();
        // escapeTarget names the control without pressing it, and escape must then press exactly
        // that control.
        EXPECT_EQ(w.escapeTarget().name, c.pressed);
        w.escape();
        EXPECT_EQ(w.pressed, std::vector<std::string>{c.pressed});
    }
}

TEST_F(WindowKeys, EscapeSkipsACloseThatCannotBePressedAndRefusesWhenNoneCan) {
    w.Lappu.visible = true;
    // With Kiinni disabled, the search passes over it to the window's Sulje.
    w.Kiinni.enabled = false;
    EXPECT_EQ(w.escapeTarget().name, "Sulje");
    // With Sulje hidden as well, no close can be pressed, so Escape throws.
    w.Sulje.visible = false;
    EXPECT_THROW(w.escape(), ScreenError);
    w.Sulje.visible = true;
    // A disabled or hidden window refuses Escape even when Sulje itself could be pressed.
    w.enabled = false;
    EXPECT_THROW(w.escape(), ScreenError);
    w.enabled = true;
    w.visible = false;
    EXPECT_THROW(w.escape(), ScreenError);
    EXPECT_TRUE(w.pressed.empty());
}

TEST_F(WindowKeys, EnterPressesTheButtonItsBoxNamesAsAClickDoes) {
    w.Lappu.visible = true;
    w.type("Summa", "6150");
    EXPECT_EQ(w.enterTarget("Summa").name, "Valmis");
    // Enter presses Valmis just as a click would, and leaves the typed text as it was.
    w.enter("Summa");
    EXPECT_EQ(w.pressed, std::vector<std::string>{"Valmis"});
    EXPECT_EQ(w.Summa.text, "6150");

    w.pressed.clear();
    const auto refused = [&](auto&& action) { EXPECT_THROW(action(), ScreenError); };
    refused([&] { w.enter("Nimi"); });     // Enter there presses nothing
    refused([&] { w.enter("Puuttuu"); });  // no such control
    w.Valmis.enabled = false;
    refused([&] { w.enter("Summa"); });  // the button is disabled
    w.Valmis.enabled = true;
    w.Summa.enabled = false;
    refused([&] { w.enter("Summa"); });  // the box is disabled
    w.Summa.enabled = true;
    w.Lappu.visible = false;
    // Hiding Lappu hides both the box and its button.
    refused([&] { w.enter("Summa"); });  // both lie in a hidden panel
    EXPECT_TRUE(w.pressed.empty());
}

}  // namespace
}  // namespace kontio
