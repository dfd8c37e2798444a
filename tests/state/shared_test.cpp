// Motivation, the wage bill and the month's history append.
#include <gtest/gtest.h>

#include "state/shared.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

class Shared : public testing::GameTest {};

// The cases fit the wage less 7000, in thousands, rounded half to even: 8500 gives 1.5 → 2, 9500
// gives 2.5 → 2, 7500 gives 0.5 → 0, and 6499 gives -0.501 → -1.
TEST_F(Shared, MotivationIsTheWageDifferenceInThousandsRoundedHalfToEven) {
    struct Case {
        int wage, motivation;
    };
    for (Case c : {Case{8500, 2}, {7500, 0}, {5500, -2}, {8000, 1}, {9500, 2}, {7000, 0},
                   {6499, -1}}) {
        s.wage[WorkerType::Tallimestari] = c.wage;
        computeMotivation(game);
        // The wage labels a failing case.
        EXPECT_EQ(s.motivation[WorkerType::Tallimestari], c.motivation) << c.wage;
    }
}

TEST_F(Shared, MotivationRightAfterANewGameIsZeroAndNahkuriNeverCounts) {
    // Even a huge Nahkuri wage must leave Nahkuri's motivation at zero.
    s.wage[WorkerType::Nahkuri] = 99999;
    computeMotivation(game);
    for (const auto& w : kWorkers) EXPECT_EQ(s.motivation[w.type], 0) << w.name;
}

TEST_F(Shared, TotalWagesLeaveOutNahkuri) {
    s.workerCount[WorkerType::Metsuri] = 3;
    s.workerCount[WorkerType::Vahtikoira] = 1;
    s.workerCount[WorkerType::Nahkuri] = 4;
    // If Nahkuri counted, its 4 × 500 would add 2000 to the total.
    s.wage[WorkerType::Nahkuri] = 500;
    computeTotalWages(game);
    EXPECT_EQ(s.totalWages, 21100);
}

TEST_F(Shared, TotalWagesBeyondThirtyTwoBitsFaultAndKeepTheOldValue) {
    s.totalWages = 123;
    // 310000 × 7000 is 2,170,000,000, beyond the 32-bit maximum of 2,147,483,647, and the fault
    // must leave the earlier 123 in place.
    s.workerCount[WorkerType::Metsuri] = 310000;
    s.wage[WorkerType::Metsuri] = 7000;
    EXPECT_THROW(computeTotalWages(game), Fault);
    EXPECT_EQ(s.totalWages, 123);
    // Metsuri's product here, 1,400,000,000, fits in 32 bits; the overflow comes only when
    // Leipuri's share is added.
    s.workerCount[WorkerType::Metsuri] = 200000;
    s.workerCount[WorkerType::Leipuri] = 200000;
    EXPECT_THROW(computeTotalWages(game), Fault);  // the sum, not a product, overflows
    EXPECT_EQ(s.totalWages, 123);
}

TEST_F(Shared, MonthHistoryAppendsTurnoverAndCash) {
    s.monthTurnover = -250;
    s.cash = 2510.5f;
    recordMonthHistory(game);
    // One string is appended to each of the two histories. The integer turnover is written without
    // decimals, while cash keeps its fraction.
    EXPECT_EQ(game.held.history[History::LV], std::vector<std::string>{"-250"});
    EXPECT_EQ(game.held.history[History::Rahatila], std::vector<std::string>{"2510.5"});
}

}  // namespace
}  // namespace kontio
