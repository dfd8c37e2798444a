// Wage negotiations: who opens, the question, agreeing, thinking again,
// walking out, and a fault ending the pass.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "sim/wage_negotiations.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using W = WorkerType;

// The kinds in the order they are visited.
constexpr std::array<W, 10> kVisitOrder{
    W::Tallimestari, W::Metsuri, W::Puutarhuri, W::Teurastaja, W::Meijerityontekija,
    W::Ompelija,     W::Leipuri, W::Kirvesmies, W::Myllari,    W::Siementaja,
};

// Gives the kind's position in kVisitOrder, or −1 for a kind not in it. Callers use the position
// to queue one closed kind's draws for each kind visited earlier.
int visitIndex(W k) {
    for (int i = 0; i < 10; ++i)
        if (kVisitOrder[i] == k) return i;
    return -1;
}

// Draws for a kind that does not open: its chance draw fails.
void addClosedKind(testing::ScriptedRandom& r) {
    // Every visited kind uses three draws, a chance draw, an unrest draw and a demand draw, even
    // when it does not open. That is why a closed kind still needs all three.
    r.add({0.99, 0.0, 0.0});
}

const char* kLawyer = "\\Kuvat\\sattumat\\lakimies.jpg";

// The worker's name appears twice in the question, and the wage offered is the old wage plus the
// demand.
std::string question(const std::string& n, std::int64_t offered) {
    return n + " on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n" + n +
           " ilmoitti palkkavaatimukseksi " + std::to_string(offered) +
           " / kk. Suostutko uuteen sopimukseen?";
}

class WageNegotiations : public GameTest {
  protected:
    // The kind opens with the chance draw 0 and a demand of Int(500 * d) + 100.
    void openKind(W k, double d) {
        // Queuing closed kinds for every earlier position lines k's three draws up with its turn
        // in the visit order.
        for (int i = 0; i < visitIndex(k); ++i) addClosedKind(random);
        // A chance draw of 0 always passes and 0.99 keeps the unrest low. The demand draw d gives
        // the demand: d = 0.5 gives Int(250) + 100 = 350.
        random.add({0.0, 0.99, d});
    }
    // Each later kind gets its three failing draws, so the pass can visit them all without running
    // out of scripted draws.
    void closeKindsAfter(W k) {
        for (int i = visitIndex(k) + 1; i < 10; ++i) addClosedKind(random);
    }
};

// Ten kinds at three draws each makes 30 draws, used although no one is hired. No question or
// event window follows.
TEST_F(WageNegotiations, EveryKindIsDrawnForEvenWithNobodyHired) {
    for (int i = 0; i < 10; ++i) random.add({0.0, 0.99, 0.5});  // all would open if hired
    negotiateWages(game);
    EXPECT_EQ(random.used(), 30);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_FALSE(host.eventVisible);
}

struct OpeningCase {
    const char* name;
    W kind;
    int count;
    int wage;
    double c, u, d;
    bool opens;
};

TEST_F(WageNegotiations, AKindOpensOnlyWhenHiredLuckyUnderpaidAndBelowStandardPlusDemand) {
    const std::array<OpeningCase, 10> cases{{
        {"nobody hired", W::Metsuri, 0, 7000, 0.0, 0.99, 0.5, false},
        {"forester chance 1 in 32", W::Metsuri, 1, 7000, 0.031, 0.99, 0.5, true},
        {"forester chance missed", W::Metsuri, 1, 7000, 0.03125, 0.99, 0.5, false},
        {"stable master chance 1 in 2", W::Tallimestari, 1, 7000, 0.49, 0.99, 0.5, true},
        {"stable master chance missed", W::Tallimestari, 1, 7000, 0.5, 0.99, 0.5, false},
        // u = 7000 - Int(14000 * Rnd) + 100 must stay below 3
        {"unrest 3 is not enough", W::Metsuri, 1, 7000, 0.0, 7097.5 / 14000, 0.5, false},
        {"unrest 2 opens", W::Metsuri, 1, 7000, 0.0, 7098.5 / 14000, 0.5, true},
        // the wage must lie below the standard wage plus the demand
        {"wage equal to standard plus demand", W::Metsuri, 1, 7500, 0.0, 0.99, 0.8, false},
        {"wage one below standard plus demand", W::Metsuri, 1, 7500, 0.0, 0.99, 0.802, true},
        {"well paid seamstress", W::Ompelija, 3, 5600, 0.0, 0.99, 0.99, false},
    }};
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new host, random source and game, so questions and draws from one
        // case cannot leak into the next.
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        g.state.workerCount[c.kind] = c.count;
        g.state.wage[c.kind] = c.wage;
        for (int i = 0; i < visitIndex(c.kind); ++i) addClosedKind(r);
        r.add({c.c, c.u, c.d});
        for (int i = visitIndex(c.kind) + 1; i < 10; ++i) addClosedKind(r);

        negotiateWages(g);

        // Opening shows exactly one question and the event window; a closed kind shows neither.
        EXPECT_EQ(h.questions.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(h.eventVisible, c.opens);
    }
}

TEST_F(WageNegotiations, AgreedRaisesGoOnWithTheNextKind) {
    s.workerCount[W::Tallimestari] = 1;
    s.workerCount[W::Metsuri] = 2;
    s.totalWages = 21000;
    // On a new farm this kind is paid 7000, so a demand of 100 makes 7100. The forester's draw of
    // 0.998 gives Int(499) + 100 = 599.
    openKind(W::Tallimestari, 0.0);  // demand 100
    random.add({0.0, 0.99, 0.998});  // forester: demand 599
    closeKindsAfter(W::Metsuri);

    // No answers are scripted here, and both demands end up accepted, as the raised wages show.
    negotiateWages(game);

    EXPECT_EQ(s.wage[W::Tallimestari], 7100);
    EXPECT_EQ(s.wage[W::Metsuri], 7599);
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[0].title, "Palkkaneuvottelut");
    EXPECT_EQ(host.questions[0].icon, Icon::Critical);
    EXPECT_EQ(host.questions[0].text, question("Tallimestari", 7100));
    EXPECT_EQ(host.questions[1].text, question("Metsuri", 7599));
    EXPECT_EQ(host.eventPicture, kLawyer);
    EXPECT_EQ(host.eventTexts,
              (std::vector<std::string>{
                  "Tallimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                  "Palkkaneuvottelut ovat käynnissä.",
                  "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on 7100 / kk",
                  "Metsurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                  "Palkkaneuvottelut ovat käynnissä.",
                  "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on 7599 / kk",
              }));
    // One notice per raise is collected, but the notice panel is not shown during the pass.
    EXPECT_EQ(host.notices, (std::vector<std::string>{"Tallimestari sai palkankorotuksen",
                                                      "Metsuri sai palkankorotuksen"}));
    EXPECT_FALSE(host.noticesVisible);
    EXPECT_TRUE(host.messages.empty());
    // The wage bill and the motivations wait for their next computation.
    EXPECT_EQ(s.totalWages, 21000);
    EXPECT_EQ(s.motivation[W::Metsuri], 0);
}

// After the first refusal an extra draw decides the next step. The halved demand 350 / 2 = 175
// gives the second question, at 7175, which is accepted. The worker count stays 1.
TEST_F(WageNegotiations, AWorkerWhoThinksAgainAsksForHalf) {
    s.workerCount[W::Metsuri] = 1;
    openKind(W::Metsuri, 0.5);  // demand 350
    host.answers = {false, true};
    random.add(0.5);  // q = 2: thinks again
    closeKindsAfter(W::Metsuri);

    negotiateWages(game);

    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[0].text, question("Metsuri", 7350));
    EXPECT_EQ(host.questions[1].text, question("Metsuri", 7175));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Metsuri miettii uutta palkkavaatimusta."});
    EXPECT_EQ(s.wage[W::Metsuri], 7175);
    ASSERT_EQ(host.eventTexts.size(), 3u);
    EXPECT_EQ(host.eventTexts[1], "Neuvottelussa ei päästy vielä yhteisymmärrykseen");
    EXPECT_EQ(host.eventTexts[2],
              "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on 7175 / kk");
    EXPECT_EQ(s.workerCount[W::Metsuri], 1);
}

// Each refusal uses one draw of 0.5 and halves the demand with integer division, down to 0. The
// eighth question therefore offers the old wage of 7000, and its acceptance is still reported as a
// raise.
TEST_F(WageNegotiations, ADemandHalvedToNothingStillCountsAsARaise) {
    s.workerCount[W::Metsuri] = 1;
    openKind(W::Metsuri, 0.0);  // 100, then 50, 25, 12, 6, 3, 1, 0
    host.answers = {false, false, false, false, false, false, false, true};
    for (int i = 0; i < 7; ++i) random.add(0.5);
    closeKindsAfter(W::Metsuri);

    negotiateWages(game);

    ASSERT_EQ(host.questions.size(), 8u);
    EXPECT_EQ(host.questions[6].text, question("Metsuri", 7001));
    EXPECT_EQ(host.questions[7].text, question("Metsuri", 7000));
    EXPECT_EQ(s.wage[W::Metsuri], 7000);
    EXPECT_EQ(host.notices, std::vector<std::string>{"Metsuri sai palkankorotuksen"});
}

// The opening and prefix forms of the name differ only for Kirvesmies.
struct QuitCase {
    W kind;
    const char* name;
    const char* opening;
    const char* prefix;
};

// For each kind, its opening demand of 350 is refused. A first draw of 0.0 then makes the worker
// walk out, and a second of 0.5 sets the claim to Int(2 × wage × 0.5) + 1000 = wage + 1000.
TEST_F(WageNegotiations, AWorkerWhoWalksOutBillsTheFarmAndEndsThePass) {
    const std::array<QuitCase, 10> cases{{
        {W::Tallimestari, "Tallimestari", "Tallimestarisi", "Tallimestarisi"},
        {W::Metsuri, "Metsuri", "Metsurisi", "Metsurisi"},
        {W::Puutarhuri, "Puutarhuri", "Puutarhurisi", "Puutarhurisi"},
        {W::Teurastaja, "Teurastaja", "Teurastajasi", "Teurastajasi"},
        {W::Meijerityontekija, "Meijerityöntekijä", "Meijerityöntekijäsi", "Meijerityöntekijäsi"},
        {W::Ompelija, "Ompelija", "Ompelijasi", "Ompelijasi"},
        {W::Leipuri, "Leipuri", "Leipurisi", "Leipurisi"},
        {W::Kirvesmies, "Kirvesmies", "Kirvesmies", "Kirvesmiessi"},
        {W::Myllari, "Mylläri", "Myllärisi", "Myllärisi"},
        {W::Siementaja, "Siementäjä", "Siementäjäsi", "Siementäjäsi"},
    }};
    for (const QuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        GameState& st = g.state;
        testing::setUpNewFarm(st);
        // Every kind has two workers, so any kind visited after the walk-out would ask a question
        // too. The single question checked below shows that the pass stops at the walk-out.
        for (W k : kVisitOrder) st.workerCount[k] = 2;  // the later kinds would open too
        const std::int64_t w = st.wage[c.kind];
        for (int i = 0; i < visitIndex(c.kind); ++i) addClosedKind(r);
        r.add({0.0, 0.99, 0.5});  // opens, demand 350
        h.answers = {false};
        r.add({0.0, 0.5});  // q = 1: walks out; claim Int(2 * wage * 0.5) + 1000
        const std::int64_t claim = w + 1000;

        negotiateWages(g);

        EXPECT_EQ(h.eventPicture, kLawyer);
        ASSERT_EQ(h.eventTexts.size(), 2u);
        EXPECT_EQ(h.eventTexts[0], std::string(c.opening) +
                                       " on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                                       "Palkkaneuvottelut ovat käynnissä.");
        ASSERT_EQ(h.questions.size(), 1u);
        EXPECT_EQ(h.questions[0].text, question(c.name, w + 350));
        EXPECT_EQ(h.messages,
                  std::vector<std::string>{"Sopimus ei miellyttänyt. " + std::string(c.prefix) +
                                           " otti lopputilin ja jätti " + std::to_string(claim) +
                                           " laskun sinulle!"});
        EXPECT_EQ(h.eventTexts[1], std::string(c.prefix) + " otti lopputilin ja " +
                                       std::to_string(claim) + " korvausvaatimuksen");
        EXPECT_EQ(h.notices, std::vector<std::string>{std::string(c.name) + " otti lopputilin"});
        EXPECT_FALSE(h.noticesVisible);
        // One worker of the two leaves and the wage stays as it was. The claim is taken from the
        // new farm's cash of 10000.
        EXPECT_EQ(st.workerCount[c.kind], 1);
        EXPECT_EQ(st.wage[c.kind], w);
        EXPECT_FLOAT_EQ(st.cash, 10000.0f - static_cast<float>(claim));
    }
}

TEST_F(WageNegotiations, AWageLeavingThirtyTwoBitsEndsThePass) {
    s.workerCount[W::Metsuri] = 1;
    // The wage sits 47 below 2147483647, the largest 32-bit signed value, so even the smallest
    // demand of 100 passes it.
    s.standardWage[W::Metsuri] = 2147483600;
    s.wage[W::Metsuri] = 2147483600;
    s.workerCount[W::Puutarhuri] = 1;
    openKind(W::Metsuri, 0.0);  // demand 100 takes the wage past 32 bits

    // The call must end in a Fault; catching it lets the state be checked afterwards.
    try {
        negotiateWages(game);
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.wage[W::Metsuri], 2147483600);
    EXPECT_TRUE(host.notices.empty());
    // Six draws are three for the closed stable master and three for the forester. The gardener is
    // hired but is never reached.
    EXPECT_EQ(random.used(), 6);  // the gardener was never visited
}

}  // namespace
}  // namespace kontio
