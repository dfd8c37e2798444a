// The month's accounts: interest, the loan instalment, the bill, wages and the
// employment subsidy, the monthly report's lines, the history appends and cash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/month_end.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using W = WorkerType;
using Lines = std::vector<std::string>;

// The fixture settles day 1 of month 7 in summer. Summer halves the bill, so the bare farm's bill
// of 220 becomes 110.
class MonthEnd : public GameTest {
  protected:
    void SetUp() override {
        s.day = 1;
        s.month = 7;
        s.seasonName = "Kesä";
    }
    // Returns the lines appended so far to one history series, one line per settled month.
    const std::vector<std::string>& history(History h) { return game.held.history[h]; }
    bool reportHas(const std::string& line) {
        for (const auto& l : host.reportLines)
            if (l == line) return true;
        return false;
    }
};

// Loan 10040 after interest less a quarter (2510) leaves 7530. Subsidy is 2500 × 3 eligible
// workers, and net wages are 17100 + 300 - 7500 = 9900.
TEST_F(MonthEnd, FullReportWithEveryLine) {
    s.loanBalance = 10000;
    s.workerCount[W::Metsuri] = 2;
    s.workerCount[W::Kirjanpitaja] = 1;
    s.workerCount[W::Vahtikoira] = 1;
    s.workerCount[W::Nahkuri] = 3;
    s.overtimePay = 300;
    s.monthTurnover = 5500;
    s.ridingIncome = 240;
    s.buildings.stable = 1;
    settleMonth(game);

    EXPECT_TRUE(host.reportVisible);
    EXPECT_EQ(host.reportCaption, "Testi - Kuukausiraportti : 1.7.1980");
    EXPECT_EQ(host.reportLines, (Lines{"  Kuukauden menot:              Kuukauden tulot:", "",
                                       "  Sähkö ja vesilasku :111", "            Palkat :17100",
                                       " Ylityö korvaukset :300", "  Työllistämistuki :7500",
                                       "       Nettopalkat :9900", "", "    Lainan lyhennys :2510",
                                       "                               Ratsastustunnit :240", "",
                                       "", "                           Brutto Tulot :5500",
                                       "                           Netto Liikevaihto :-4511"}));
    // 305 is barn 5 + silo 50 + storage 150 plus 100 for the stable.
    EXPECT_EQ(history(History::Rakennuksia), Lines{"305"});
    // Netto is 5500 - 111 - 9900, with neither the instalment nor the riding income in it.
    // YHTPalkat is 17100 - 7500, without the overtime.
    EXPECT_EQ(history(History::Netto), Lines{"-4511"});
    EXPECT_EQ(history(History::YHTPalkat), Lines{"9600"});
    EXPECT_EQ(history(History::LV), Lines{"5500"});
    EXPECT_EQ(history(History::Rahatila), Lines{"-2281"});
    // Riding income counts toward cash here because the stable is built; the -2281 in Rahatila is
    // this final cash.
    EXPECT_EQ(s.cash, 10000.0f - 2510 - 9900 - 111 + 240);
    EXPECT_EQ(s.loanBalance, 7530.0f);
    EXPECT_EQ(s.totalWages, 17100);
    EXPECT_EQ(s.ridingIncome, 0);
    EXPECT_EQ(s.overtimePay, 0);
    EXPECT_EQ(s.monthTurnover, 5500);  // kept until the report is closed
    EXPECT_FALSE(host.mainEnabled);
}

// With no workers the wage lines are left out, yet the leftover overtime is still paid: cash falls
// by 50 + 220 and Netto is 400 - 220 - 50 = 130.
TEST_F(MonthEnd, FarmWithoutHelpPrintsNoWageLines) {
    s.seasonName = "Kevät";
    s.monthTurnover = 400;
    s.overtimePay = 50;  // left over from a worker already dismissed
    settleMonth(game);
    EXPECT_EQ(host.reportLines, (Lines{"  Kuukauden menot:              Kuukauden tulot:", "",
                                       "  Sähkö ja vesilasku :220", "", "",
                                       "                           Brutto Tulot :400",
                                       "                           Netto Liikevaihto :130"}));
    EXPECT_EQ(history(History::YHTPalkat), Lines{"0"});
    EXPECT_EQ(s.cash, 10000.0f - 50 - 220);
}

// settleMonth leaves the main window disabled until the report is closed, and closing it also
// clears the turnover.
TEST_F(MonthEnd, ClosingTheReportBringsTheMainWindowBackAndZeroesTheTurnover) {
    s.monthTurnover = 700;
    settleMonth(game);
    EXPECT_FALSE(host.mainEnabled);
    closeMonthlyReport(game);
    EXPECT_TRUE(host.mainEnabled);
    EXPECT_EQ(s.monthTurnover, 0);
}

// Monthly interest is 0.4% on the loan and 0.2% on the deposit. While the delay is running no
// instalment is taken, and the delay counts down by one.
TEST_F(MonthEnd, InterestOnTheLoanAndTheDeposit) {
    s.loanBalance = 10000;
    s.repaymentDelay = 3;
    s.depositBalance = 10000;
    settleMonth(game);
    EXPECT_EQ(s.loanBalance, 10040.0f);
    EXPECT_EQ(s.depositBalance, 10020.0f);
    EXPECT_EQ(s.repaymentDelay, 2);
    EXPECT_FALSE(reportHas("    Lainan lyhennys :2510"));
}

// The delay reaches 0 in this same month, so the first quarter instalment is taken at once.
TEST_F(MonthEnd, DelayRunningOutTakesTheFirstInstalmentAtOnce) {
    s.loanBalance = 10000;
    s.repaymentDelay = 1;
    settleMonth(game);
    EXPECT_EQ(s.repaymentDelay, 0);
    EXPECT_EQ(s.loanBalance, 7530.0f);
    EXPECT_TRUE(reportHas("    Lainan lyhennys :2510"));
}

// The delay counts down only while there is a loan balance.
TEST_F(MonthEnd, DelayStaysWithoutALoan) {
    s.repaymentDelay = 4;
    settleMonth(game);
    EXPECT_EQ(s.repaymentDelay, 4);
}

// 300.5 × 1.004 = 301.702, which is below 600 and so due in full. Cash 1000.75 is cut to 1000,
// then only the whole 301 and the summer bill of 110 are taken.
TEST_F(MonthEnd, BalanceBelow600IsPaidWholeAndItsFractionWrittenOff) {
    s.loanBalance = 300.5f;  // 301.702 with interest
    s.cash = 1000.75f;
    settleMonth(game);
    EXPECT_TRUE(reportHas("    Lainan lyhennys :301.702"));
    EXPECT_EQ(s.loanBalance, 0.0f);
    EXPECT_EQ(s.cash, 1000.0f - 301 - 110);
}

// A balance below 1 cannot be repaid by whole instalments: it is printed once
// more and written off, instead of growing and being printed every month.
TEST_F(MonthEnd, FractionBelowOneEndsTheLoan) {
    s.loanBalance = 0.5f;
    s.cash = 100.75f;
    settleMonth(game);
    // The fraction is still printed, but its whole part is 0, so only the bill comes out of cash.
    EXPECT_TRUE(reportHas("    Lainan lyhennys :0.502"));
    EXPECT_EQ(s.loanBalance, 0.0f);
    EXPECT_EQ(s.cash, 100.0f - 110);  // cash is cut to a whole number

    // A second month with the loan at 0 prints no instalment line at all.
    settleMonth(game);
    for (const auto& line : host.reportLines)
        EXPECT_EQ(line.find("Lainan lyhennys"), std::string::npos);
}

TEST_F(MonthEnd, InstalmentDoesNotEnterTheNetTurnover) {
    s.loanBalance = 10000;
    s.monthTurnover = 1000;
    settleMonth(game);
    // 1000 less the summer bill of 110; the 2510 instalment is left out of the net turnover.
    EXPECT_EQ(history(History::Netto), Lines{"890"});
}

// The bill: (2 x barn + silo / 2 + storage / 2 + the building flags) x 2, half as
// much again in winter, half in summer.
struct BillCase {
    const char* season;
    int barn, silo, storage;
    int dairy, stable;
    int bill;
};

// The first rows give 220 for the bare farm: (10 + 25 + 75) × 2. The fractions of the seasonal
// results are dropped, so 113.5 becomes 113 and 340.5 becomes 340.
TEST_F(MonthEnd, BillByTheBuildingsAndTheSeason) {
    const std::vector<BillCase> cases{
        {"Kevät", 5, 50, 150, 0, 0, 220}, {"Syksy", 5, 50, 150, 0, 0, 220},
        {"Talvi", 5, 50, 150, 0, 0, 330}, {"Kesä", 5, 50, 150, 0, 0, 110},
        {"Talvi", 5, 51, 150, 1, 2, 340},  // 227 x 1.5 = 340.5
        {"Kesä", 5, 51, 150, 1, 2, 113},   // 227 x 0.5 = 113.5
        {"Kevät", 5, 51, 150, 1, 2, 227},
    };
    for (const BillCase& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.bill));
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        GameState& st = g.state;
        st.seasonName = c.season;
        st.barnCapacity = c.barn;
        st.siloCapacity = c.silo;
        st.storageCapacity = c.storage;
        st.buildings.dairy = c.dairy;
        st.buildings.stable = c.stable;
        settleMonth(g);
        // Index 2 is the bill line, after the heading and a blank line.
        ASSERT_GE(h.reportLines.size(), 3u);
        EXPECT_EQ(h.reportLines[2], "  Sähkö ja vesilasku :" + std::to_string(c.bill));
        EXPECT_EQ(g.state.cash, 10000.0f - c.bill);
    }
}

// The subsidy per worker by the month's turnover, less 1000 for each bookkeeper.
struct SubsidyCase {
    int turnover;
    int bookkeepers;
    int subsidyPerWorker;
};

// The turnover is first reduced by 1000 per bookkeeper and then banded: under 5000 pays 2500,
// under 10000 pays 2000, under 20000 pays 1000, under 30000 pays 500, and anything higher pays
// nothing. So 6000 with one bookkeeper falls in the 2000 band.
TEST_F(MonthEnd, SubsidyBandsByTheTurnover) {
    const std::vector<SubsidyCase> cases{
        {-500, 0, 2500},  {4999, 0, 2500}, {5000, 0, 2000}, {9999, 0, 2000}, {10000, 0, 1000},
        {19999, 0, 1000}, {20000, 0, 500}, {29999, 0, 500}, {30000, 0, 0},   {5999, 1, 2500},
        {6000, 1, 2000},  {30999, 1, 500}, {31000, 1, 0},
    };
    for (const SubsidyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.turnover) + " with " + std::to_string(c.bookkeepers));
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        testing::setUpNewFarm(g.state);
        GameState& st = g.state;
        st.monthTurnover = c.turnover;
        st.workerCount[W::Metsuri] = 1;
        st.workerCount[W::Kirjanpitaja] = c.bookkeepers;
        settleMonth(g);
        // Both the lumberjack and the bookkeepers earn the subsidy; the wage sum is the one these
        // new-farm workers give.
        const int workers = 1 + c.bookkeepers;
        const int subsidy = c.subsidyPerWorker * workers;
        const int wages = 7000 + 3000 * c.bookkeepers;
        // With no overtime the overtime line is left out, so the subsidy line moves up to index 4.
        EXPECT_EQ(h.reportLines[4], "  Työllistämistuki :" + std::to_string(subsidy));
        EXPECT_EQ(g.held.history[History::YHTPalkat], Lines{std::to_string(wages - subsidy)});
    }
}

TEST_F(MonthEnd, EveryKindButTheSkinnerAndTheWatchdogEarnsTheSubsidy) {
    // One of each kind gives 12 eligible workers at 2500, the band of the fixture's turnover.
    for (const auto& w : kWorkers) s.workerCount[w.type] = 1;
    settleMonth(game);
    EXPECT_TRUE(reportHas("  Työllistämistuki :" + std::to_string(12 * 2500)));
}

// The cleaner alone would earn 2500 of subsidy, but it is capped at the 1000 paid in wages, so net
// wages come to 0.
TEST_F(MonthEnd, SubsidyNeverExceedsTheWages) {
    s.workerCount[W::Siivooja] = 1;
    s.wage[W::Siivooja] = 1000;
    settleMonth(game);
    EXPECT_TRUE(reportHas("  Työllistämistuki :1000"));
    EXPECT_TRUE(reportHas("       Nettopalkat :0"));
    EXPECT_EQ(history(History::YHTPalkat), Lines{"0"});
}

// Without a stable the riding income is printed but does not reach cash. The lessons list and the
// income are cleared either way.
TEST_F(MonthEnd, RidingIncomeReachesCashOnlyWithTheStable) {
    s.ridingIncome = 500;
    game.held.lessons = {"5.6 - 3 tuntia. Summa:180"};
    settleMonth(game);
    EXPECT_TRUE(reportHas("                               Ratsastustunnit :500"));
    EXPECT_EQ(s.cash, 10000.0f - 110);
    EXPECT_TRUE(game.held.lessons.empty());
    EXPECT_EQ(s.ridingIncome, 0);

    s.buildings.stable = 1;
    s.ridingIncome = 500;
    settleMonth(game);
    // The second month pays the stable-raised summer bill of 111 and adds the 500.
    EXPECT_EQ(s.cash, 10000.0f - 110 - 111 + 500);
}

// Each building adds its count, so dairy 2 plus seven other buildings at 1 gives 9, while the
// stable adds 100.
TEST_F(MonthEnd, BuildingsValueCountsTheStableAHundred) {
    s.buildings.sewingShop = 1;
    s.buildings.sawmill = 1;
    s.buildings.dairy = 2;
    s.buildings.greenhouse = 1;
    s.buildings.mill = 1;
    s.buildings.bakery = 1;
    s.buildings.slaughterhouse = 1;
    s.buildings.feedPlant = 1;
    s.buildings.stable = 1;
    settleMonth(game);
    EXPECT_EQ(history(History::Rakennuksia), Lines{std::to_string(205 + 9 + 100)});
}

// 5 + 50 + 32767 passes 32767, so the fault is counted and only the Rakennuksia append is skipped;
// the other series and the report go on.
TEST_F(MonthEnd, BuildingsValueBeyond16BitsSkipsOnlyThatAppend) {
    s.storageCapacity = 32767;
    s.monthTurnover = 10;
    settleMonth(game);
    EXPECT_EQ(s.faultCount, 1);
    EXPECT_TRUE(history(History::Rakennuksia).empty());
    EXPECT_EQ(history(History::Netto).size(), 1u);
    EXPECT_EQ(history(History::YHTPalkat).size(), 1u);
    EXPECT_EQ(history(History::LV), Lines{"10"});
    EXPECT_EQ(history(History::Rahatila).size(), 1u);
    EXPECT_FALSE(host.mainEnabled);
}

}  // namespace
}  // namespace kontio
