// The game's answers on its command line.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "state/translation.h"

namespace kontio {
namespace {

TEST(CommandLine, HelpAndVersionAreAnsweredAndEverythingElseStartsTheGame) {
    const Installation install("/usr/share/kontio", "/home/maija/.local/share/kontio/Data");
    struct Case {
        std::vector<std::string_view> args;
        bool answered;
        std::string_view contains;
    };
    const Case cases[] = {
        {{"/usr/games/kontio", "--version"}, true, "Kontio 1.2.3\n"},
        {{"kontio", "-v"}, true, "Kontio 1.2.3\n"},
        {{"/usr/games/kontio", "--help"}, true, "Käyttö: kontio [--help] [--version]"},
        {{"kontio", "-platform", "offscreen", "-h"},
         true,
         "/home/maija/.local/share/kontio/Data\n"},
        {{"kontio", "--help"}, true, "/usr/share/kontio/Kuvat\n"},
        {{"kontio"}, false, ""},
        {{"kontio", "-platform", "offscreen"}, false, ""},
        {{"kontio", "--", "--help"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args.back()));
        const auto answer = answerCommandLine(c.args, "1.2.3", install);
        ASSERT_EQ(answer.has_value(), c.answered);
        if (!answer) continue;
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_NE(answer->text.find(c.contains), std::string::npos) << answer->text;
    }
}

// The help speaks the game's language; the folders stay as they are.
TEST(CommandLine, HelpSpeaksTheGamesLanguage) {
    const Installation install("/usr/share/kontio", "/home/maija/.local/share/kontio/Data");
    struct Case {
        const char* language;
        std::vector<std::string_view> contains;
    };
    const Case cases[] = {
        {"fi",
         {"Käyttö: kontio [--help]", "näytä tämä ohje ja lopeta",
          "Tallennetut pelit ja Top 10 -listat: /home/maija/.local/share/kontio/Data\n"}},
        {"en",
         {"Usage: kontio [--help]", "show this help and exit", "--language LANG",
          "/usr/share/kontio/Kuvat\n", "/home/maija/.local/share/kontio/Data\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(setLanguage(c.language));
        const auto answer = answerCommandLine({"kontio", "--help"}, "1.2.3", install);
        ASSERT_TRUE(answer);
        for (std::string_view part : c.contains)
            EXPECT_NE(answer->text.find(part), std::string::npos) << answer->text;
        const auto wrong = answerCommandLine({"kontio", "--language", "sv"}, "1.2.3", install);
        ASSERT_TRUE(wrong);
        EXPECT_EQ(wrong->exitCode, 2);
    }
    setLanguage("fi");
}

}  // namespace
}  // namespace kontio
