// What a screen reader calls each control a player can press, type into, move
// or choose from: a name of its own in its window, in every language, never the
// name the program knows it by.
#include <gtest/gtest.h>

#include <map>

#include "app/game_screens.h"
#include "state/translation.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class ScreenReaderNames : public testing::GameTest {
  protected:
    GameScreens screens{game};
    void expectNamesOfTheirOwn();
};

bool playerUses(const Control& c) {
    return c.onClick || c.onChange || c.kind == ControlKind::Button ||
           c.kind == ControlKind::TextBox || c.kind == ControlKind::List ||
           c.kind == ControlKind::ScrollBar || c.kind == ControlKind::CheckBox;
}

// In Finnish and in English alike: two names that differ in one language may
// meet in the other ("Sulje pankki" and "Sulje summan valinta" are not both "Close").
TEST_F(ScreenReaderNames, EveryControlAPlayerUsesHasANameOfItsOwnInEveryLanguage) {
    for (const std::string& language : availableLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(setLanguage(language));
        expectNamesOfTheirOwn();
    }
    setLanguage("fi");
}

void ScreenReaderNames::expectNamesOfTheirOwn() {
    for (const ScreenModel* window : screens.all.all()) {
        std::map<std::string, std::string> taken;
        for (const Control& c : window->controls()) {
            // Lists the game keeps hidden as storage are never seen.
            if (!playerUses(c) || !c.visible) continue;
            const std::string name = spokenName(c);
            const std::string where = window->name() + "/" + c.name;
            EXPECT_FALSE(name.empty()) << where << " says nothing";
            EXPECT_NE(name, c.name) << where << " is read by its program name";
            if (name.empty()) continue;
            const auto [it, fresh] = taken.emplace(name, c.name);
            EXPECT_TRUE(fresh) << where << " and " << it->second << " are both \"" << name << "\"";
        }
    }
}

}  // namespace
}  // namespace kontio
