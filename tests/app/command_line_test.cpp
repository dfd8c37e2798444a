// The game's answers on its command line.
#include "app/command_line.h"

#include <gtest/gtest.h>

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
        {{"/usr/games/kontio", "--help"}, true, "Usage: kontio [--help] [--version]"},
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

}  // namespace
}  // namespace kontio
