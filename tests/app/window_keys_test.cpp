// The main window's keys: each of its buttons has one, and no two share it (a
// shared key would only move the focus between them).
#include <gtest/gtest.h>

#include <set>

#include "app/game_screens.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class MainWindowKeys : public testing::GameTest {
  protected:
    GameScreens screens{game};
};

TEST_F(MainWindowKeys, EveryButtonHasAKeyOfItsOwn) {
    std::set<std::string> keys;
    for (const Control* b : screens.main.buttons()) {
        EXPECT_FALSE(b->shortcut.empty()) << b->name;
        EXPECT_TRUE(keys.insert(b->shortcut).second) << b->name << " " << b->shortcut;
    }
}

}  // namespace
}  // namespace kontio
