// The fault handler: the message, the warning from the fifth fault, silence from the ninth.
#include <gtest/gtest.h>

#include "state/fault_handler.h"
#include "state/translation.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using testing::ProgramEnded;

// Checks the whole message for a first fault. It has a fixed preamble, a cause line indented by
// twenty spaces with the number and description, and the solution looked up by number. It closes
// with the question after another twenty-space indent. A count of 1 adds no warning paragraph.
TEST(FaultMessage, NamesTheFaultAndItsSolution) {
    // The second argument is the running fault count, and it alone decides whether the warning
    // paragraph appears.
    const std::string m = faultMessage(Fault(53, "Tiedostoa ei löydy"), 1);
    const std::string s20(20, ' ');
    EXPECT_EQ(m,
              "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n"
              "Jos peliä ei voi enään jatkaa lataa peli uudestaan. Lue pelin mukana tulevasta "
              "ohjeita.htm tiedostosta jos vikaan löytyy ratkaisu. Ongelman jatkuessa ota yhteyttä "
              "tekijään.\n\n" +
                  s20 + "Vian syy : vikanro.53  Selite : Tiedostoa ei löydy\n\nRatkaisu:\n" +
                  faultSolution(53) + "\n\n" + s20 +
                  "Yritetäänkö vielä jatkaa peliä viasta huolimatta?");
}

// In English every line reads in English, the fault's own description too,
// and the player is sent to the English guide.
TEST(FaultMessage, ReadsInEnglishAndNamesTheEnglishGuide) {
    // A count of 5 is the lowest that adds the warning. This English check therefore also covers
    // the warning's translated text, which sits between the solution and the question after three
    // newlines.
    const std::string m = translateTo("en", faultMessage(Fault(53, "Tiedostoa ei löydy"), 5));
    const std::string s20(20, ' ');
    EXPECT_EQ(m,
              "A fault occurred somewhere in the game, but the game will try to solve the problem "
              "itself.\nIf the game cannot go on, load it again. The guide that comes with the "
              "game, guide.htm, may have a solution to the fault. If the problem goes on, contact "
              "the author.\n\n" +
                  s20 + "Cause: fault no. 53  Description: File not found\n\nSolution:\n" +
                  translateTo("en", faultSolution(53)) +
                  "\n\n\nNote! The game has already met 5 problems. It probably cannot go on "
                  "normally. Close the game and try starting it again. If the problem does not go "
                  "away, install the game again. If even that does not solve it, download the game "
                  "from its website again.\n\n" +
                  s20 + "Try to carry on with the game despite the fault?");
    // The guide's file name changes with the language, so the Finnish name must not survive
    // translation anywhere in the message.
    EXPECT_EQ(m.find("ohjeita.htm"), std::string::npos);
}

// Every fault number the game knows names its fault in English, and one it
// does not know is an unknown fault; each solution reads in English too.
TEST(FaultMessage, EveryFaultIsNamedInEnglish) {
    // Pairs each fault number with the English description expected on the cause line.
    struct Case {
        int number;
        const char* english;
    };
    // Number 99 is not among the known numbers, so it shows that any unlisted number falls back to
    // the unknown-fault description.
    for (const Case& c : {Case{5, "Invalid value"},
                          {6, "Overflow"},
                          {7, "Out of memory"},
                          {11, "Division by zero"},
                          {13, "Type mismatch"},
                          {52, "Invalid file"},
                          {53, "File not found"},
                          {62, "Read past the end of the file"},
                          {75, "The file cannot be written"},
                          {76, "Path not found"},
                          {380, "Invalid property value"},
                          {481, "Invalid picture"},
                          {99, "Unknown fault"}}) {
        SCOPED_TRACE(c.number);
        // The fault is built from its number alone, so the description comes from the number and
        // is then translated.
        const std::string m = translateTo("en", faultMessage(Fault(c.number), 1));
        EXPECT_NE(m.find("Cause: fault no. " + std::to_string(c.number) +
                         "  Description: " + c.english + "\n"),
                  std::string::npos)
            << m;
        const std::string solution = translateTo("en", faultSolution(c.number));
        // The translated solution must differ from the Finnish one, which proves each solution has
        // its own English entry rather than passing through unchanged.
        EXPECT_NE(solution, faultSolution(c.number));
        EXPECT_NE(m.find("Solution:\n" + solution + "\n"), std::string::npos) << m;
    }
}

TEST(FaultMessage, SolutionsByNumber) {
    // Numbers 53 and 76 share one solution while 62 has its own, and 6 and 11 both get the
    // no-solution text.
    EXPECT_EQ(faultSolution(53), faultSolution(76));
    EXPECT_NE(faultSolution(53), faultSolution(62));
    EXPECT_EQ(faultSolution(6), "Tähän ongelmaan ei löydy ratkaisua");
    EXPECT_EQ(faultSolution(11), "Tähän ongelmaan ei löydy ratkaisua");
    EXPECT_TRUE(faultSolution(13).starts_with("Olet kirjoittanut pelissä numeron"));
    EXPECT_TRUE(faultSolution(380).starts_with("Olet todennäköisesti muuttanut"));
    EXPECT_TRUE(faultSolution(62).starts_with("Tiedosto jota avattiin on väärän kokoinen."));
    EXPECT_TRUE(faultSolution(52).starts_with("Tiedostosta ladattaessa avattiin tietoa"));
}

TEST(FaultMessage, WarningParagraphFromTheFifthFault) {
    // Counts 4 and 5 are the boundary: the warning is absent at 4 and present from 5 on, with the
    // count written into it.
    EXPECT_EQ(faultMessage(Fault(6), 4).find("Huom!"), std::string::npos);
    const std::string m = faultMessage(Fault(6), 5);
    EXPECT_NE(m.find("\n\n\nHuom! pelissä on tullut jo 5 ongelmaa. Peliä ei todennäköisesti"),
              std::string::npos);
    // The warning is followed by the usual blank line and twenty-space indent before the question,
    // so it is inserted before the question rather than appended after it.
    EXPECT_NE(
        m.find("lataa peli sivustolta uudestaan.\n\n" + std::string(20, ' ') + "Yritetäänkö vielä"),
        std::string::npos);
}

class HandleFault : public GameTest {};

// For ten faults of the same kind, only the first eight ask the player, while the ninth and tenth
// just raise faultCount to 10. Question index 4 carries count 5, the first warning, and index 7
// carries count 8.
TEST_F(HandleFault, AsksEightTimesThenCountsSilently) {
    for (int i = 1; i <= 10; ++i) handleFault(game, Fault(6));
    EXPECT_EQ(s.faultCount, 10);
    ASSERT_EQ(host.questions.size(), 8u);
    EXPECT_EQ(host.questions[0].title, "VikaTila");
    EXPECT_EQ(host.questions[0].icon, Icon::Critical);
    EXPECT_EQ(host.questions[3].text.find("Huom!"), std::string::npos);
    EXPECT_NE(host.questions[4].text.find("tullut jo 5 ongelmaa"), std::string::npos);
    EXPECT_NE(host.questions[7].text.find("tullut jo 8 ongelmaa"), std::string::npos);
}

// Answering no throws ProgramEnded and marks the host ended without starting the ending program,
// so the program stops at once.
TEST_F(HandleFault, NoEndsTheProgramAtOnceWithoutTheEndingProgram) {
    host.answers = {false};
    EXPECT_THROW(handleFault(game, Fault(13)), ProgramEnded);
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(host.endingStarted);
}

// The test expects day to stay 255 and trap to return false. This means U8 raises a fault on
// overflow instead of wrapping, and the failed statement leaves no effect.
TEST_F(HandleFault, TrapSkipsTheFailedStatementAndGoesOn) {
    U8 day = 255;
    int after = 0;
    EXPECT_FALSE(trap(game, [&] { day += 1; }));
    // A trap after a fault still runs its statement, so one fault does not stop the statements
    // that follow.
    trap(game, [&] { after = 1; });
    EXPECT_EQ(day, 255);
    EXPECT_EQ(after, 1);
    // Only the overflow counts, because the second trapped statement raised nothing.
    EXPECT_EQ(s.faultCount, 1);
    // trapTest yields true when the guarded test raises fault 11 instead of returning a value.
    EXPECT_TRUE(trapTest(game, [&]() -> bool { raiseFault(11); }));
}

}  // namespace
}  // namespace kontio
