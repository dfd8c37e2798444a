// Retiring: the question, the life story's lines and tables by game mode, and
// the retirement that the million brings by itself.
#include <gtest/gtest.h>

#include "career/life_story.h"
#include "career/situation_model.h"
#include "career/status.h"
#include "state/translation.h"
#include "tests/support/english.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

// Each case pins one band edge of goalVerdict. In Vapaa the score splits at 50000 and 200000, and
// in KymmenenVuotta at 40000 and 100000. The Miljoona cases all use score 0 and differ by year:
// 1984 is fastest, 1985 to 1989 middling, 1990 on slow. The empty mode yields an empty verdict.
TEST(LifeStoryTables, VerdictOnTheGoalByModeScoreAndYear) {
    struct Case {
        std::string_view mode;
        float score;
        int year;
        std::string_view verdict;
    };
    for (Case c : {
             Case{modes::Vapaa, 49999, 1990, "et ehtinyt saavuttaa mitään tavoitteita."},
             {modes::Vapaa, 50000, 1981, "  saavutit itsellesi pienehkön maatilan ja eläkkeen."},
             {modes::Vapaa, 199999, 1981, "  saavutit itsellesi pienehkön maatilan ja eläkkeen."},
             {modes::Vapaa, 200000, 1981,
              "saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston."},
             {modes::Miljoona, 0, 1984, "Ehdit kerätä miljoonan todella nopeasti kasaan!"},
             {modes::Miljoona, 0, 1985, "Ehdit kerätä miljoonan keskiverto nopeudella."},
             {modes::Miljoona, 0, 1989, "Ehdit kerätä miljoonan keskiverto nopeudella."},
             {modes::Miljoona, 0, 1990, "Ehdit kerätä miljoonasi liian hitaasti."},
             {modes::Miljoona, 0, 1991, "Ehdit kerätä miljoonasi liian hitaasti."},
             {modes::KymmenenVuotta, 39999, 1990,
              "Et saavuttanut 10 vuodessa aikaan paljoa mitään!"},
             {modes::KymmenenVuotta, 40000, 1990,
              "Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen."},
             {modes::KymmenenVuotta, 100000, 1990,
              "Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!"},
             {"", 100000, 1990, ""},
         }) {
        // Streaming the mode and score names the failing row, since every row shares this one
        // assertion.
        EXPECT_EQ(goalVerdict(c.mode, c.score, c.year), c.verdict) << c.mode << " " << c.score;
        // Only a nonempty verdict goes to expectEnglish, so the empty mode's row is skipped. The
        // two leading spaces of the middle Vapaa verdict are part of the expected text.
        if (!c.verdict.empty()) testing::expectEnglish(c.verdict);
    }
}

// Band edges of moneyWord: zero and below take the first word, and each upper edge is inclusive.
// 10000 against 10000.5 and 200000 against 200001 show this, and 0.5 already leaves the lowest
// band.
TEST(LifeStoryTables, MoneyWordByNetWorth) {
    struct Case {
        float worth;
        std::string_view word;
    };
    for (Case c : {Case{-500, "vain"},
                   {0, "vain"},
                   {0.5f, "vaivaiset"},
                   {10000, "vaivaiset"},
                   {10000.5f, "sopivat"},
                   {50000, "sopivat"},
                   {100000, "mukavat"},
                   {150000, "mahtavat"},
                   {200000, "mahtavat"},
                   {200001, "valtavat"}}) {
        // The worth is streamed so a failure names the band edge that broke.
        EXPECT_EQ(moneyWord(c.worth), c.word) << c.worth;
        testing::expectEnglish(c.word);
    }
}

TEST(LifeStoryTables, LinesOnWhatTheFarmOwned) {
    struct Case {
        // A plain function pointer, so each row names which line builder it checks and calls it
        // with its count.
        std::string (*line)(int);
        int n;
        std::string text;
    };
    // Captureless lambdas convert implicitly to the pointer type of Case::line; buildingsLine and
    // landLine are stored in the rows directly.
    const auto animals = [](int n) { return animalsLine(n); };
    const auto workers = [](int n) { return workersLine(n); };
    // Iterated by const reference because Case holds a std::string, which copying each row would
    // copy too.
    for (const Case& c : {
             // Counts sit on band edges. Animals split at 10 and 50, and buildings at 1, 2, 6 and
             // 9, with a single building worded on its own. Land splits at 10, 50 and 101, and
             // workers at 10. Zero has its own line in every table.
             Case{animals, 0, "Et omista yhtään eläintä, joka on surkeasti!"},
             {animals, 9, "Omistat vaivaiset 9 eläintä."},
             {animals, 10, "Omistat kohtalaiset 10 eläintä."},
             {animals, 50, "Omistat valtavat 50 eläintä, joka on suurtilallisen merkki."},
             {buildingsLine, 0, "Et rakentanut tilallesi yhtään rakennusta!"},
             {buildingsLine, 1, "Rakennutit tilallesi vain yhden rakennuksen."},
             {buildingsLine, 5, "Rakennutit tilallesi vain 5 rakennusta."},
             {buildingsLine, 6, "Rakennutit tilallesi 6 rakennusta."},
             {buildingsLine, 8, "Rakennutit tilallesi 8 rakennusta."},
             {buildingsLine, 9, "Rakennutit tilallesi valtavat 9 rakennusta!"},
             {landLine, 0, "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!"},
             {landLine, 9, "Maata omistit vain vaivaiset 9 hehtaaria."},
             {landLine, 10, "Omistit maata kohtalaiset 10 hehtaaria."},
             {landLine, 49, "Omistit maata kohtalaiset 49 hehtaaria."},
             {landLine, 50, "Omistit maata mukavat 50 hehtaaria."},
             {landLine, 100, "Omistit maata mukavat 100 hehtaaria."},
             {landLine, 101, "Omistit maata valtavat 101 hehtaaria, joka on hyvin!"},
             {workers, 0, "Sinulla ei ole yhtään työntekijää."},
             {workers, 9, "Sinulla on 9 alaista palkkalistoilla."},
             {workers, 10, "Sinulla on 10 alaista palkkalistoilla, joka on hyvin."},
         }) {
        EXPECT_EQ(c.line(c.n), c.text) << c.n;
        // The builder is called a second time for the English check, so each line is built twice
        // per row.
        testing::expectEnglish(c.line(c.n));
    }
}

// closingJudgement bands: 10000 and below take the bottom line and 10000.5 the next. 100000,
// 150000 and 300000 each fall in a higher band. 400000 stays in the 300000 band, while 400001
// takes the top line.
TEST(LifeStoryTables, ClosingJudgementByScore) {
    struct Case {
        float score;
        std::string_view line;
    };
    for (Case c : {
             Case{10000,
                  "Loppujen lopuksi olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta."},
             {10000.5f, "Sinusta ei vain ole kunnon maanviljelijäksi."},
             {50000, "Sinusta ei vain ole kunnon maanviljelijäksi."},
             {100000, "Osaat maatilan hoidon, mutta et menesty taloudellisesti."},
             {150000, "Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti."},
             {300000,
              "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti."},
             {400000,
              "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti."},
             {400001,
              "Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!"},
         }) {
        EXPECT_EQ(closingJudgement(c.score), c.line) << c.score;
        testing::expectEnglish(c.line);
    }
}

// Fixture over GameTest whose state s each test edits directly before building the story.
class LifeStory : public testing::GameTest {
  protected:
    // A farm of 1987 worth 150000 in money, with some of everything.
    void setUpRichFarm() {
        // 1987, less the 1980 start named in the head lines, makes the seven years of the expected
        // middle lines.
        s.year = 1987;
        // Net money is 160000 cash less the 20000 loan plus the 10000 deposit, 150000. The farm
        // has 12 + 30 = 42 animals, six buildings, 30 + 12 = 42 hectares and 3 + 1 = 4 workers,
        // matching the farm lines of StoryByGameMode.
        s.cash = 160000;
        s.loanBalance = 20000;
        s.depositBalance = 10000;
        s.animals.cows = 12;
        s.animals.hens = 30;
        s.buildings.dairy = 1;
        s.buildings.greenhouse = 1;
        s.buildings.mill = 1;
        s.buildings.sawmill = 1;
        s.buildings.bakery = 1;
        s.buildings.stable = 1;
        s.fieldHectares = 30;
        s.forestHectares = 12;
        s.workerCount[WorkerType::Metsuri] = 3;
        s.workerCount[WorkerType::Puutarhuri] = 1;
        // 300000 lands in the skilled-farmer closing band. It is also above the 200000 and 100000
        // top edges of the Vapaa and KymmenenVuotta verdicts.
        s.score = 300000;
    }
};

// The story is five fixed head lines, a middle that depends on the mode, and seven farm lines. The
// verdict is prefixed with "  aikana ". A money line follows it only in Vapaa and KymmenenVuotta,
// so a Miljoona story is one line shorter.
TEST_F(LifeStory, StoryByGameMode) {
    setUpRichFarm();
    const std::vector<std::string> head{
        "",
        "         Sinun tarinasi:",
        "",
        "    Aloitit maatalous uran vuonna 1980 ja jäit",
        "   eläkkeelle vuonna 1987. Tavoitteenasi oli ",
    };
    const std::vector<std::string> farm{
        "Omistat kohtalaiset 42 eläintä.",
        "Rakennutit tilallesi 6 rakennusta.",
        "Omistit maata kohtalaiset 42 hehtaaria.",
        "Sinulla on 4 alaista palkkalistoilla.",
        "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti.",
        "",
        "       Loppu.......",
    };
    // 150000 falls in the moneyWord band from 150000 to 200000, hence "mahtavat".
    const std::string money = "  Rahaa sinulle jäi kouraan mahtavat 150000 yhteensä.";
    struct Case {
        std::string_view mode;
        std::vector<std::string> middle;
    };
    for (const Case& c : {
             Case{modes::Vapaa,
                  {"        Menestyä mahdollisimman hyvin maataloudessa.",
                   "          ja näiden 7 vuoden",
                   "  aikana saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston.",
                   money}},
             {modes::Miljoona,
              {"        Kerätä mahdollisimman nopeasti miljoonan.", "          ja näiden 7 vuoden",
               // 150000 is short of the million that this career was for.
               "  aikana et ehtinyt kerätä miljoonaa."}},
             {modes::KymmenenVuotta,
              {"        Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa.",
               "          ja näiden 7 vuoden",
               "  aikana Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!", money}},
         }) {
        // The same farm serves every row and only the mode changes, so each difference in the
        // story comes from the mode alone.
        s.gameMode = std::string(c.mode);
        std::vector<std::string> want = head;
        // Assembled as head, then middle, then farm, the order in which lifeStory emits its lines.
        want.insert(want.end(), c.middle.begin(), c.middle.end());
        want.insert(want.end(), farm.begin(), farm.end());
        EXPECT_EQ(lifeStory(s), want) << c.mode;
    }
}

// The story takes the loan off the cash before it adds the deposits, the
// summary adds the deposits first; each rounds to the float after each step.
TEST_F(LifeStory, TheMoneyLeftIsCashLessTheLoanPlusTheDepositsRoundedAfterEachStep) {
    struct Case {
        float deposit;
        const char* story;
        const char* summary;
    };
    // Above 2^24 = 16777216 a float steps by 2, and ties go to the even value. Deposit 1: the
    // story does 16777216 - 1 = 16777215, then + 1 = 16777216; the summary does 16777216 + 1 =
    // 16777217, rounded to 16777216, then - 1 = 16777215. Deposit 3: the story reaches 16777218
    // exactly; the summary's 16777219 rounds to 16777220, and 16777219 rounds back to 16777220.
    for (const Case& c :
         {Case{1, " 16777216 yhteensä.", "16777215"}, Case{3, " 16777218 yhteensä.", "16777220"}}) {
        s.cash = 16777216;
        s.loanBalance = 1;
        s.depositBalance = c.deposit;
        s.score = 0;
        const auto story = lifeStory(s);
        // Sixteen lines means a money line is present at index 8, after the five head lines and
        // the goal, years and verdict lines.
        ASSERT_EQ(story.size(), 16u);
        EXPECT_NE(story[8].find(c.story), std::string::npos) << story[8];
        // farmWorth(s).netCash is the summary's figure, compared as text through floatText.
        EXPECT_EQ(floatText(farmWorth(s).netCash), c.summary) << c.deposit;
    }
}

// Miljoona's verdict depends on whether net money, cash less loan plus deposits, is over a
// million. Exactly 1000000 still misses, and 1500000 less a 600000 loan leaves 900000, which
// misses. 600000 cash plus 500000 deposited makes 1100000, which counts. Year 1980 puts a gathered
// million in the fastest band.
TEST_F(LifeStory, MillionCareerIsJudgedOnTheMillionOnlyOnceItWasGathered) {
    struct Case {
        float cash, deposit, loan;
        std::string_view verdict;
        std::string_view english;
    };
    s.gameMode = std::string(modes::Miljoona);
    s.year = 1980;
    const std::string_view missed = "you did not gather the million.";
    const std::string_view gathered = "you gathered your million really fast!";
    for (Case c :
         {Case{10000, 0, 0, "et ehtinyt kerätä miljoonaa.", missed},
          {1000000, 0, 0, "et ehtinyt kerätä miljoonaa.", missed},
          {1500000, 0, 600000, "et ehtinyt kerätä miljoonaa.", missed},
          {1000064, 0, 0, "Ehdit kerätä miljoonan todella nopeasti kasaan!", gathered},
          {600000, 500000, 0, "Ehdit kerätä miljoonan todella nopeasti kasaan!", gathered}}) {
        s.cash = c.cash;
        s.depositBalance = c.deposit;
        s.loanBalance = c.loan;
        // Index 7 is the verdict line; lifeStory is called again for each check on the same state.
        EXPECT_EQ(lifeStory(s)[7], "  aikana " + std::string(c.verdict)) << c.cash;
        // In English the "  aikana " lead becomes a four-space indent before the sentence.
        EXPECT_EQ(translateTo("en", lifeStory(s)[7]), "    " + std::string(c.english)) << c.cash;
    }
}

// In English the story reads as sentences, and the counts take their forms.
TEST_F(LifeStory, TheStoryReadsInEnglishWithEachCountInItsForm) {
    setUpRichFarm();
    s.gameMode = std::string(modes::Miljoona);
    // 1981 is one year after the 1980 start, which gives the singular "In this 1 year".
    s.year = 1981;
    // Emptying each collection before setting one item makes every count exactly 1, so each line
    // takes its singular form.
    s.animals = {};
    s.animals.cows = 1;
    s.buildings = {};
    s.buildings.dairy = 1;
    s.fieldHectares = 1;
    s.forestHectares = 0;
    s.workerCount = {};
    s.workerCount[WorkerType::Metsuri] = 1;
    s.cash = 1100000;  // the million gathered
    // Fifteen lines: a Miljoona story has no money line, and the rich farm's 300000 score keeps
    // the skilled-farmer closing.
    const std::vector<std::string> english{
        "",
        "         Your story:",
        "",
        "    You began your farming career in 1980",
        "    and retired in 1981. Your goal was to",
        "        gather a million as fast as you could.",
        "    In this 1 year",
        "    you gathered your million really fast!",
        "You own just 1 animal.",
        "You put up only one building on your farm.",
        "You owned just 1 hectare of land.",
        "You have 1 person on your payroll.",
        "You are a really skilled farmer and know how to make the most of your money.",
        "",
        "       The end.......",
    };
    std::vector<std::string> shown;
    for (const std::string& line : lifeStory(s)) shown.push_back(translateTo("en", line));
    EXPECT_EQ(shown, english);

    // Two of each, and a story of several years in another career.
    s.gameMode = std::string(modes::Vapaa);
    s.year = 1983;
    s.animals.cows = 2;
    s.fieldHectares = 2;
    s.workerCount[WorkerType::Metsuri] = 2;
    // 500 falls in the moneyWord band above 0 and up to 10000, which reads as "a mere" in English.
    s.cash = 500;
    s.loanBalance = 0;
    s.depositBalance = 0;
    shown.clear();
    for (const std::string& line : lifeStory(s)) shown.push_back(translateTo("en", line));
    // Sixteen lines now: Vapaa adds the money line at index 8 and moves the farm lines from index
    // 9 on.
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown[5], "        succeed in farming as well as you could.");
    EXPECT_EQ(shown[6], "    In these 3 years");
    EXPECT_EQ(shown[8], "    You were left with a mere 500 in cash.");
    // Only the cows were kept after the earlier reset, so there are two animals in all, while the
    // buildings stay at one dairy.
    EXPECT_EQ(shown[9], "You own a mere 2 animals.");
    EXPECT_EQ(shown[11], "You owned a mere 2 hectares of land.");
    EXPECT_EQ(shown[12], "You have 2 people on your payroll.");
}

// Only cash and score are set on the fixture's defaults, so every count is zero and takes its
// table's zero line. Cash 0 takes "vain", and -10000 shares the bottom closing band with 0, so
// closingJudgement(0) yields the same text.
TEST_F(LifeStory, AnEmptyFarmGetsTheFirstLineOfEveryTable) {
    s.cash = 0;
    s.score = -10000;
    const auto story = lifeStory(s);
    // Sixteen lines, so the fixture's mode carries a money line at index 8.
    ASSERT_EQ(story.size(), 16u);
    EXPECT_EQ(story[8], "  Rahaa sinulle jäi kouraan vain 0 yhteensä.");
    EXPECT_EQ(story[9], animalsLine(0));
    EXPECT_EQ(story[10], buildingsLine(0));
    EXPECT_EQ(story[11], landLine(0));
    EXPECT_EQ(story[12], workersLine(0));
    EXPECT_EQ(story[13], closingJudgement(0));
}

// Fixture that drives the situation screen through its buttons, with the host's questions and
// answers scripted.
class Retirement : public testing::GameTest {
  protected:
    // Registers the screen with the screen list before any test body runs.
    Retirement() { screens.add(tilanne); }
    // The main window's "Tilanne": the screen (its title strip drawn at the
    // first load) and its summary.
    void openSituation() {
        // A random value for the title strip is queued only before the first load, since later
        // openings draw none for it; the second value serves the summary drawn at every opening.
        if (!tilanne.loaded()) random.add(0.5);
        random.add(0.5);
        tilanne.open();
    }
    SituationModel tilanne{game};
    ScreenModels screens;
};

// Command4 is the retire button. Each mode is answered no, and then the summary's ten lines must
// stay while the story stays hidden.
TEST_F(Retirement, EveryModeAsksFirstAndNoKeepsTheGameGoing) {
    for (std::string_view mode : {modes::Vapaa, modes::Miljoona, modes::KymmenenVuotta}) {
        s.gameMode = std::string(mode);
        // Cleared each round so the size check counts only this mode's question.
        host.questions.clear();
        openSituation();
        host.answers = {false};
        tilanne.click("Command4");
        ASSERT_EQ(host.questions.size(), 1u) << mode;
        EXPECT_EQ(host.questions[0].title, "Siirry eläkkeelle");
        // A stray Enter must not end the career.
        EXPECT_EQ(host.questions[0].preselected, Preselected::No);
        EXPECT_EQ(host.questions[0].text, "Oletko varma että haluat siirtyä eläkkeelle?");
        EXPECT_FALSE(tilanne.Tarina.visible) << mode;
        EXPECT_EQ(tilanne.Lines.items.size(), 10u) << mode;
        // The screen still closes with its "Sulje".
        tilanne.click("Command3");
        EXPECT_FALSE(tilanne.visible) << mode;
    }
}

// No answer is scripted here, and the story still appears after the single question.
TEST_F(Retirement, StoryReplacesTheSummaryAndPrintsOnceInEveryMode) {
    for (std::string_view mode : {modes::Vapaa, modes::Miljoona, modes::KymmenenVuotta}) {
        // The model persists across modes, so the farm and the story's visibility are reset each
        // round.
        setUpNewFarm(s);
        s.gameMode = std::string(mode);
        host.questions.clear();
        tilanne.Tarina.visible = false;
        openSituation();
        tilanne.click("Command4");
        EXPECT_EQ(host.questions.size(), 1u) << mode;
        EXPECT_TRUE(tilanne.Tarina.visible) << mode;
        // The summary's lines are emptied when the story takes their place.
        EXPECT_TRUE(tilanne.Lines.items.empty()) << mode;
        EXPECT_EQ(tilanne.TarinaLines.items, lifeStory(s)) << mode;

        // A second press neither asks nor prints the story again.
        tilanne.click("Command4");
        EXPECT_EQ(host.questions.size(), 1u) << mode;
        EXPECT_EQ(tilanne.TarinaLines.items, lifeStory(s)) << mode;
        // While the story shows, the screen's "Sulje" does nothing.
        tilanne.click("Command3");
        EXPECT_TRUE(tilanne.visible) << mode;
    }
}

// Ten horses make the summary's score 70000, which the story judges even after they are sold. The
// animal line reads the current count of 0, so counts are read live while the score is the one
// last printed.
TEST_F(Retirement, StoryJudgesTheScoreOfTheLastSummary) {
    s.animals.horses = 10;  // 70000
    openSituation();
    s.animals.horses = 0;  // sold after the summary was printed
    tilanne.click("Command4");
    // Index 13 is the closing line of a story that has a money line.
    EXPECT_EQ(tilanne.TarinaLines.items[13], closingJudgement(70000));
    EXPECT_EQ(tilanne.TarinaLines.items[9], animalsLine(0));
}

// retireFromGoal works out the score itself: 1000001 cash plus 40000 for the ten cows gives
// 1040001, with no summary opened and no question asked.
TEST_F(Retirement, MillionRetiresWithTheScoreWorkedOutAndNoSummary) {
    s.gameMode = std::string(modes::Miljoona);
    s.cash = 1000001;
    s.animals.cows = 10;
    s.score = 0;      // the summary was never opened
    random.add(0.5);  // the title strip of the first load, and nothing else
    tilanne.retireFromGoal();
    EXPECT_TRUE(tilanne.visible);
    EXPECT_FLOAT_EQ(s.score, 1040001);
    EXPECT_TRUE(tilanne.Lines.items.empty());
    EXPECT_TRUE(host.questions.empty());
    ASSERT_TRUE(tilanne.Tarina.visible);
    EXPECT_EQ(tilanne.TarinaLines.items[12], closingJudgement(1040001));  // no money line

    // Every later day above the million leaves the story as it is.
    const auto story = tilanne.TarinaLines.items;
    s.cash = 2000000;
    // A second call with more cash keeps both story and score, so retiring from the goal happens
    // once.
    tilanne.retireFromGoal();
    EXPECT_EQ(tilanne.TarinaLines.items, story);
    EXPECT_FLOAT_EQ(s.score, 1040001);
}

}  // namespace
}  // namespace kontio
