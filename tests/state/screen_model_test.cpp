// A window's controls refuse what a player could not do and change nothing then.
#include <gtest/gtest.h>

#include "state/screen_model.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class Sample final : public ScreenModel {
  public:
    explicit Sample(Game& game) : ScreenModel(game, "Malli") { visible = true; }
    int clicks = 0, changes = 0, hovers = 0;
    Control& Nappi = button("Nappi", "Paina", [this] { ++clicks; });
    Control& Kuva = picture("Kuva").clicked([this] { ++clicks; }).hovered([this] { ++hovers; });
    Control& Otsikko = label("Otsikko", "Teksti");
    Control& Paneeli = picture("Paneeli").hidden();
    Control& Sisalla = button("Sisalla", "Sisällä", [this] { ++clicks; }).in("Paneeli");
    Control& Laatikko = textBox("Laatikko", "1000").limit(7).changed([this] { ++changes; });
    Control& Ruksi = checkBox("Ruksi", "Myy").changed([this] { ++changes; });
    Control& Rulla = scrollBar("Rulla", 0, 4, 2).changed([this] { ++changes; });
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
    w.type("Laatikko", "12345678");
    w.tick("Ruksi", true);
    w.scroll("Rulla", 4);
    w.Lista.items = {"a", "b"};
    w.select("Lista", "b");
    EXPECT_EQ(w.clicks, 2);
    EXPECT_EQ(w.hovers, 1);
    EXPECT_EQ(w.changes, 4);
    EXPECT_EQ(w.Laatikko.text, "1234567");
    EXPECT_TRUE(w.Ruksi.checked);
    EXPECT_EQ(w.Rulla.value, 4);
    EXPECT_EQ(w.Lista.selected, 1);
}

TEST_F(ScreenModelTest, RefusalsChangeNothing) {
    w.Lista.items = {"a"};
    w.Nappi.enabled = false;
    const auto refused = [&](auto&& action) { EXPECT_THROW(action(), ScreenError); };
    refused([&] { w.click("Nappi"); });           // disabled
    refused([&] { w.click("Sisalla"); });         // in a hidden panel
    refused([&] { w.click("Puuttuu"); });         // no such control
    refused([&] { w.click("Otsikko"); });         // a label that does nothing
    refused([&] { w.type("Ruksi", "x"); });       // not a text box
    refused([&] { w.scroll("Rulla", 5); });       // beyond the bar
    refused([&] { w.select("Lista", "z"); });     // no such item
    refused([&] { w.selectIndex("Lista", 1); });  // no such item
    w.visible = false;
    refused([&] { w.tick("Ruksi", true); });  // window not shown
    EXPECT_EQ(w.clicks + w.changes, 0);
    EXPECT_EQ(w.Rulla.value, 2);
    EXPECT_FALSE(w.Ruksi.checked);
    EXPECT_EQ(w.Lista.selected, -1);

    w.visible = true;
    w.Paneeli.visible = true;
    w.click("Sisalla");
    EXPECT_EQ(w.clicks, 1);
}

TEST_F(ScreenModelTest, TextLimitCountsCharactersNotBytes) {
    w.type("Laatikko", "ääääääää");
    EXPECT_EQ(w.Laatikko.text, "äääääää");
    EXPECT_EQ(characterCount(w.Laatikko.text), 7u);
}

}  // namespace
}  // namespace kontio
