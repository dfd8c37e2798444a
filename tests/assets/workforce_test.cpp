// The hired help: the kinds and their list texts, hiring and its refusals,
// dismissing and the lawsuit, wages, overtime and the two verdicts.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "assets/workforce.h"
#include "state/fault.h"
#include "tests/support/english.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using W = WorkerType;

// Besides the order, each name must resolve both ways: `helpKindNamed` finds the entry by name,
// and `helpKind` of its type returns that very table entry, which the address comparison checks.
TEST(HelpKinds, TheListNamesEveryKindOnceInTheScreensOrder) {
    const std::array<const char*, 14> order{
        "Nahkuri",    "Puutarhuri",   "Ompelija",          "Leipuri",    "Mylläri",
        "Teurastaja", "Metsuri",      "Meijerityöntekijä", "Vahtikoira", "Siivooja",
        "Kirvesmies", "Kirjanpitäjä", "Tallimestari",      "Siementäjä"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(kHelpKinds[i].name, order[i]);
        const HelpKind* k = helpKindNamed(order[i]);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->type, workerNamed(order[i]));
        EXPECT_EQ(&helpKind(k->type), k);
        // As the subject of a sentence the kind is its name in Finnish.
        EXPECT_EQ(subjectOf(k->type), order[i]);
    }
}

TEST(HelpKinds, MachinesAndOtherTextsNameNoKind) {
    for (std::string_view text : kMachines) {
        // Machine names are no kinds. The lookup is exact, so a lower-case name, another word or
        // an empty string also give `nullptr`.
        EXPECT_EQ(helpKindNamed(text), nullptr) << text;
        testing::expectEnglish(text);
    }
    EXPECT_EQ(helpKindNamed("Työntekijä"), nullptr);
    EXPECT_EQ(helpKindNamed("metsuri"), nullptr);
    EXPECT_EQ(helpKindNamed(""), nullptr);
}

TEST(HelpKinds, OnlyTheTannerAndTheWatchdogHaveAFixedWage) {
    for (const HelpKind& k : kHelpKinds) {
        SCOPED_TRACE(std::string(k.name));
        const bool fixed = k.type == W::Nahkuri || k.type == W::Vahtikoira;
        // Overtime cannot be set for the two fixed-wage kinds, nor for Kirjanpitaja and
        // Siementaja.
        const bool noOvertime = fixed || k.type == W::Kirjanpitaja || k.type == W::Siementaja;
        EXPECT_EQ(k.wageSettable, !fixed);
        EXPECT_EQ(k.overtimeSettable, !noOvertime);
        testing::expectEnglish(k.name);
        testing::expectEnglish(k.description);
        // Every base wage but the tanner's is the kind's standard wage.
        if (k.type != W::Nahkuri) {
            EXPECT_EQ(k.baseWage, info(k.type).standardWage);
        }
    }
    // Nahkuri's base is 500 rather than its standard wage; the bar handler shows it when moved for
    // that kind.
    EXPECT_EQ(helpKind(W::Nahkuri).baseWage, 500);
}

TEST(WageBar, StandsAtTheWagesDistanceFromTheBaseAndHoldsAtItsEnds) {
    struct Case {
        W kind;
        std::int64_t wage;
        int bar;
    };
    const std::array<Case, 7> cases{{
        {W::Metsuri, 7300, 300},
        {W::Metsuri, 7000, 0},
        {W::Metsuri, 8000, 1000},
        {W::Metsuri, 8001, 1000},
        {W::Metsuri, 6000, -1000},
        {W::Metsuri, -5'000'000'000, -1000},
        {W::Puutarhuri, 3010, -990},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        // The bar is the wage minus the kind's base, held to ±1000. Metsuri at 7300 gives 300,
        // 8001 stops at 1000, and even −5e9 stops at −1000. Puutarhuri at 3010 gives −990 from its
        // 4000 base.
        EXPECT_EQ(wageBarValue(helpKind(c.kind), c.wage), c.bar);
    }
}

class Workforce : public GameTest {};

TEST_F(Workforce, HiringCostsNothingAndDrawsNothing) {
    for (const HelpKind& k : kHelpKinds) {
        EXPECT_TRUE(hireWorker(game, k.type));
        EXPECT_TRUE(hireWorker(game, k.type));
        // Two hires of each kind, no message and no cash change. The fourteen kinds give the total
        // of 28.
        EXPECT_EQ(s.workerCount[k.type], 2);
    }
    EXPECT_EQ(s.cash, 10000.0f);
    EXPECT_EQ(workerTotal(s), 28);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Workforce, HiringPastTheFieldsWidthIsRefusedWithAMessage) {
    struct Case {
        const char* name;
        W kind;
        std::int32_t count;
        std::string_view message;
    };
    // 306783 foresters at 7000 are a wage bill just under the 32-bit limit.
    const std::array<Case, 4> cases{{
        {"the count's width", W::Nahkuri, std::numeric_limits<std::int32_t>::max(),
         kTooManyWorkers},
        {"the bill's width", W::Metsuri, 306783, kWageBillTooLarge},
        {"one kind's share", W::Vahtikoira, 21474836, kWageBillTooLarge},
        {"the count's width comes first", W::Metsuri, 2'147'483'647, kTooManyWorkers},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::setUpNewFarm(s);
        // Messages are cleared per case so that each refusal is seen alone.
        host.messages.clear();
        s.workerCount[c.kind] = c.count;
        EXPECT_FALSE(hireWorker(game, c.kind));
        EXPECT_EQ(s.workerCount[c.kind], c.count);
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string(c.message)});
    }
}

TEST_F(Workforce, HiringJustBelowTheLimitGoesThrough) {
    s.workerCount[W::Metsuri] = 306782;
    EXPECT_TRUE(hireWorker(game, W::Metsuri));
    EXPECT_EQ(s.workerCount[W::Metsuri], 306783);
    // The tanner is paid per skinning: a full wage bill does not stop him.
    EXPECT_TRUE(hireWorker(game, W::Nahkuri));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Workforce, DismissingAKindNobodyHoldsDoesNothingAndDrawsNothing) {
    EXPECT_FALSE(dismissWorker(game, W::Metsuri));
    EXPECT_EQ(s.workerCount[W::Metsuri], 0);
    EXPECT_FALSE(host.eventVisible);
    // No draw is taken when nobody of the kind is held.
    EXPECT_EQ(random.used(), 0);
}

TEST_F(Workforce, TwoTimesInThreeTheDismissedWorkerGoesQuietly) {
    // Both 1/3 and 0.999 send the worker off quietly, with cash and events untouched.
    for (double roll : {1.0 / 3, 0.999}) {
        s.workerCount[W::Leipuri] = 3;
        random.add(roll);
        EXPECT_TRUE(dismissWorker(game, W::Leipuri));
        EXPECT_EQ(s.workerCount[W::Leipuri], 2);
        EXPECT_EQ(s.cash, 10000.0f);
        EXPECT_FALSE(host.eventVisible);
    }
}

TEST_F(Workforce, TheDismissedWorkerSuesAndTheCompensationComesOutOfCash) {
    struct Case {
        const char* name;
        float cash;
        double draw;
        std::int32_t award;
    };
    // A = Int(3000 + cash / 5 * Rnd) + 500, never below 0.
    const std::array<Case, 8> cases{{
        {"cash share half", 10000, 0.5, 4500},
        {"cash share rounds down", 10001, 0.5, 4500},
        {"the least award", 10000, 0.0, 3500},
        {"no cash", 0, 0.7, 3500},
        {"in debt, smaller award", -10000, 0.5, 2500},
        {"deeper in debt, smaller still", -17400, 0.5, 1760},
        {"deep in debt, nothing at the edge", -17500, 1.0 - 1e-12, 0},
        {"deep in debt, the court never pays the farmer", -100000, 0.9, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::setUpNewFarm(s);
        s.cash = c.cash;
        s.workerCount[W::Meijerityontekija] = 1;
        random.add({0.0, c.draw});
        EXPECT_TRUE(dismissWorker(game, W::Meijerityontekija));
        EXPECT_EQ(s.workerCount[W::Meijerityontekija], 0);
        EXPECT_EQ(s.cash, c.cash - static_cast<float>(c.award));
        EXPECT_TRUE(host.eventVisible);
        EXPECT_EQ(host.eventPicture, "\\Kuvat\\sattumat\\tuomari.jpg");
        EXPECT_EQ(host.eventText,
                  "Meijerityöntekijä ei ollut tyytyväinen erottamiseen ja haastoi sinut "
                  "oikeuteen. Jouduit korvaamaan :" +
                      std::to_string(c.award));
        // The flag is reset so the next case shows that its own dismissal raised the event.
        host.eventVisible = false;
    }
}

TEST_F(Workforce, AnAwardPastTheWidthIsAnOverflowAfterTheWorkerHasGone) {
    // With cash 1e12 the award is about 3000 + 2e11 × 0.5, far past 32 bits. The count has already
    // dropped when the fault is thrown, but cash and the event are untouched.
    s.cash = 1e12f;
    s.workerCount[W::Siivooja] = 1;
    random.add({0.0, 0.5});
    try {
        dismissWorker(game, W::Siivooja);
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.workerCount[W::Siivooja], 0);
    EXPECT_EQ(s.cash, 1e12f);
    EXPECT_FALSE(host.eventVisible);
}

TEST_F(Workforce, AWageIsSetUnlessTheBillWouldPassItsWidth) {
    EXPECT_TRUE(setWage(game, W::Metsuri, 7990));
    EXPECT_EQ(s.wage[W::Metsuri], 7990);

    s.workerCount[W::Metsuri] = 300000;
    // 300000 × 8000 = 2.4e9 passes the limit. A 3e9 wage passes it alone, even with no Kirvesmies
    // hired. Both refusals leave the wages as they were and add one message each.
    EXPECT_FALSE(setWage(game, W::Metsuri, 8000));
    EXPECT_FALSE(setWage(game, W::Kirvesmies, 3'000'000'000));
    EXPECT_EQ(s.wage[W::Metsuri], 7990);
    EXPECT_EQ(s.wage[W::Kirvesmies], 5000);
    EXPECT_EQ(host.messages, (std::vector<std::string>{std::string(kWageBillTooLarge),
                                                       std::string(kWageBillTooLarge)}));
}

TEST_F(Workforce, OvertimeIsSetForEveryKindButTheTannerAndTheWatchdog) {
    // Asking for overtime on every kind leaves the two fixed-wage kinds off.
    for (const HelpKind& k : kHelpKinds) setOvertime(game, k.type, true);
    for (const HelpKind& k : kHelpKinds) {
        const bool fixed = k.type == W::Nahkuri || k.type == W::Vahtikoira;
        EXPECT_EQ(s.overtime[k.type], fixed ? kFalse : kTrue) << k.name;
    }
    setOvertime(game, W::Metsuri, false);
    EXPECT_EQ(s.overtime[W::Metsuri], kFalse);
}

TEST_F(Workforce, StressIsJudgedByTheKindsThatWorkNoOvertime) {
    struct Case {
        int overtimeKinds;  // the first kinds in the state's order with overtime on
        std::int64_t workers;
        const char* verdict;
    };
    const std::array<Case, 9> cases{{
        {0, 0, ""},
        {9, 0, ""},
        {0, 1, "Rento meininki"},
        {1, 1, "Rento meininki"},
        {2, 3, "Ei stressiä"},
        {5, 3, "Ei stressiä"},
        {6, 3, "Lievä stressi"},
        {8, 3, "Lievä stressi"},
        {9, 3, "Burnout!"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overtimeKinds);
        testing::setUpNewFarm(s);
        // `overtime` is indexed by position, so the first `overtimeKinds` entries in the state's
        // order are switched on.
        for (int i = 0; i < c.overtimeKinds; ++i) s.overtime[i] = kTrue;
        // With no workers the verdict is empty, whatever the overtime. With three workers the
        // cases read `Ei stressiä` up to five kinds, `Lievä stressi` from six to eight, and
        // `Burnout!` at nine.
        EXPECT_EQ(stressVerdict(s, c.workers), c.verdict);
        // "Burnout!" is English already.
        if (*c.verdict && std::string_view(c.verdict) != "Burnout!")
            testing::expectEnglish(c.verdict);
    }
}

TEST_F(Workforce, MotivationIsWorkedOutAfreshAndJudgedByItsSum) {
    struct Case {
        int points;  // the stable master's wage is this many thousands off the standard
        const char* verdict;
    };
    const std::array<Case, 9> cases{{
        {-6, "Surkea!"},
        {-5, "Huono"},
        {-3, "Huono"},
        {-2, "Normaali"},
        {0, "Normaali"},
        {1, "Normaali"},
        {2, "Hyvä"},
        {4, "Hyvä"},
        {5, "Todella hyvä"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        testing::setUpNewFarm(s);
        // Each thousand off Tallimestari's 7000 standard is one point. The cases put the verdict
        // bounds between −6 and −5, −3 and −2, 1 and 2, and 4 and 5.
        s.wage[W::Tallimestari] = 7000 + 1000 * c.points;
        EXPECT_EQ(motivationVerdict(game, 1), c.verdict);
        testing::expectEnglish(c.verdict);
        EXPECT_EQ(s.motivation[W::Tallimestari], c.points);
    }
}

TEST_F(Workforce, WithNobodyHiredMotivationIsNeitherJudgedNorWorkedOut) {
    s.wage[W::Metsuri] = 9000;
    // With no workers, the 9000 Metsuri wage, worth two points, is not stored into `motivation`.
    EXPECT_EQ(motivationVerdict(game, 0), "");
    EXPECT_EQ(s.motivation[W::Metsuri], 0);
}

}  // namespace
}  // namespace kontio
