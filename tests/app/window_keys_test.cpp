// The main window's keys: in every language each of its buttons has one, no
// two share it (a shared key would only move the focus between them), and an
// Alt key's letter is one of the caption the player reads.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "app/game_screens.h"
#include "state/translation.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class MainWindowKeys : public testing::GameTest {
  protected:
    void TearDown() override { setLanguage("fi"); }
    GameScreens screens{game};
};

// The letter's place in the caption, without regard to case (ASCII letters,
// as the keys are); npos for none.
std::size_t letterIn(const std::string& caption, char letter) {
    for (std::size_t i = 0; i < caption.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(caption[i])) == letter) return i;
    return std::string::npos;
}

TEST_F(MainWindowKeys, EveryButtonHasAKeyOfItsOwnWithALetterOfItsCaption) {
    for (const std::string& language : availableLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(setLanguage(language));
        std::set<std::string> keys;
        for (const Control* b : screens.main.buttons()) {
            const std::string key = shownShortcut(*b);
            EXPECT_FALSE(key.empty()) << b->name;
            EXPECT_TRUE(keys.insert(key).second) << b->name << " " << key;
            if (!key.starts_with("Alt+")) continue;
            ASSERT_EQ(key.size(), 5u) << b->name << " " << key;
            const char letter = key.back();
            EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << b->name << " " << key;
            const std::string caption = shownText(*b, b->text);
            EXPECT_NE(letterIn(caption, letter), std::string::npos)
                << b->name << " " << key << " " << caption;
        }
    }
}

TEST_F(MainWindowKeys, TheKeysFollowTheLanguagePlayed) {
    struct Case {
        const char* language;
        const Control& button;
        const char* key;
    };
    const MainWindowModel& m = screens.main;
    const Case cases[] = {
        {"fi", m.Command1, "Alt+E"}, {"en", m.Command1, "Alt+A"}, {"fi", m.Command6, "Alt+P"},
        {"en", m.Command6, "Alt+N"}, {"en", m.Lopetus, "Alt+Q"},  {"en", m.Command4, "F5"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(setLanguage(c.language));
        EXPECT_EQ(shownShortcut(c.button), c.key) << c.language << " " << c.button.name;
    }
    // The model keeps the Finnish caption and key whatever is played.
    ASSERT_TRUE(setLanguage("en"));
    EXPECT_EQ(screens.main.Command1.text, "Eläimet");
    EXPECT_EQ(screens.main.Command1.shortcut, "Alt+E");
}

}  // namespace
}  // namespace kontio
