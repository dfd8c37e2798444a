// The game's answers on its command line.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "state/translation.h"

namespace kontio {
namespace {

// Each case gives the arguments, whether answerCommandLine returns an answer instead of letting
// the game start, and a piece of the answer's text. "-platform offscreen" is passed over and "-h"
// is still answered, but after "--" the word "--help" is no longer an option.
TEST(CommandLine, HelpAndVersionAreAnsweredAndEverythingElseStartsTheGame) {
    // The help names this installation's pictures folder and data folder, which two of the cases
    // look for.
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
        // The last argument names the failing case in the output.
        SCOPED_TRACE(std::string(c.args.back()));
        const auto answer = answerCommandLine(c.args, "1.2.3", install);
        // ASSERT rather than EXPECT, so a case that went the wrong way stops before the answer is
        // dereferenced.
        ASSERT_EQ(answer.has_value(), c.answered);
        // A case that starts the game has no text to check.
        if (!answer) continue;
        // Version and help both finish with exit code 0.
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
    // The English help also shows the --language option, and the folder paths come out the same in
    // both languages.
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
        // The language is global state, and the help's text follows it.
        ASSERT_TRUE(setLanguage(c.language));
        const auto answer = answerCommandLine({"kontio", "--help"}, "1.2.3", install);
        ASSERT_TRUE(answer);
        for (std::string_view part : c.contains)
            EXPECT_NE(answer->text.find(part), std::string::npos) << answer->text;
    }
    // Back to Finnish, since the language outlives the test and later tests expect Finnish texts.
    setLanguage("fi");
}

// What the game cannot take is refused with the usage, naming what was given,
// and nothing starts: a typing mistake is not passed over.
TEST(CommandLine, UnknownArgumentsAndLanguagesAreRefusedNamingWhatWasGiven) {
    const Installation install("/usr/share/kontio", "/home/maija/.local/share/kontio/Data");
    struct Case {
        std::vector<std::string_view> args;
        std::string_view problem;
    };
    // A refusal is the problem line and then the usage line. A bad word is refused whether
    // "--help" comes before or after it, "--reverse=1" is refused, and "--language" without a
    // value is reported with an empty value.
    const Case cases[] = {
        {{"kontio", "--bogus"}, "kontio: tuntematon valitsin \"--bogus\"\n"},
        {{"kontio", "-x"}, "kontio: tuntematon valitsin \"-x\"\n"},
        {{"kontio", "--help", "--bogus"}, "kontio: tuntematon valitsin \"--bogus\"\n"},
        {{"kontio", "--reverse=1"}, "kontio: tuntematon valitsin \"--reverse=1\"\n"},
        {{"kontio", "peli.sav"}, "kontio: ylimääräinen argumentti \"peli.sav\"\n"},
        {{"kontio", "--language", "sv"},
         "kontio: --language \"sv\": valitse jokin pelin kielistä: fi, en\n"},
        {{"kontio", "--language=xx", "--help"},
         "kontio: --language \"xx\": valitse jokin pelin kielistä: fi, en\n"},
        {{"kontio", "--language"},
         "kontio: --language \"\": valitse jokin pelin kielistä: fi, en\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args.back()));
        const auto answer = answerCommandLine(c.args, "1.2.3", install);
        ASSERT_TRUE(answer);
        // Every refusal counts as refused() and exits with code 2, unlike help's 0.
        EXPECT_TRUE(answer->refused());
        EXPECT_EQ(answer->exitCode, 2);
        // Nothing else follows the usage line, which lists the languages fi and en.
        EXPECT_EQ(answer->text, std::string(c.problem) +
                                    "Käyttö: kontio [--help] [--version] [--language fi|en]\n");
    }
    // In English too.
    ASSERT_TRUE(setLanguage("en"));
    // Only the game's words change; the option names, the quoted arguments and the language codes
    // stay.
    const Case english[] = {
        {{"kontio", "--bogus"}, "kontio: unknown option \"--bogus\"\n"},
        {{"kontio", "peli.sav"}, "kontio: unexpected argument \"peli.sav\"\n"},
        {{"kontio", "--language", "sv"},
         "kontio: --language \"sv\": choose one of the game's languages: fi, en\n"},
    };
    for (const Case& c : english) {
        SCOPED_TRACE(std::string(c.args.back()));
        const auto answer = answerCommandLine(c.args, "1.2.3", install);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->exitCode, 2);
        EXPECT_EQ(answer->text, std::string(c.problem) +
                                    "Usage: kontio [--help] [--version] [--language fi|en]\n");
    }
    // Restores Finnish for the tests that follow.
    setLanguage("fi");
}

// The toolkit's own options start the game, with one dash or two, their value
// after them or after "=".
TEST(CommandLine, ToolkitOptionsStartTheGame) {
    const Installation install("/usr/share/kontio", "/home/maija/.local/share/kontio/Data");
    // All of these start the game: toolkit options with one dash or two, values given apart or
    // after "=", and a valid "--language en" among them. After -qwindowtitle, "--help" is the
    // title and not a request for help.
    const std::vector<std::string_view> cases[] = {
        {"kontio", "-platform", "offscreen", "--language", "en"},
        {"kontio", "--platform", "xcb"},
        {"kontio", "-style=fusion", "-reverse"},
        {"kontio", "-display", ":1", "-qwindowgeometry", "800x600"},
        // The value of an option is never taken for an option itself.
        {"kontio", "-qwindowtitle", "--help"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(std::string(args[1]));
        // No answer means the game goes on to start.
        EXPECT_FALSE(answerCommandLine(args, "1.2.3", install).has_value());
    }
}

}  // namespace
}  // namespace kontio
