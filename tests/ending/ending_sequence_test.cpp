// The ending program's timer rule: which line each tick shows and when the program ends.
#include "ending/ending_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace loppu {
namespace {

// Ticks 1, 2, 3 and 7 are checked against their quoted lines; none of these ticks ends the
// sequence.
TEST(EndingSequence, QuotedLinesStandOnTheirTicks) {
    const struct {
        int tick;
        const char* line;
    } cases[] = {
        {1, "Kiitos kun pelasit Kontio maatalous yritys peliä."},
        {2, "Pelin tekemiseen on aikaa kulunut noin 2 kk."},
        {3, "joten pelistä saattaa löytyä vielä virheitä."},
        {7, "Hyviä peli-iltoja jatkossakin..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        // stepForTick depends on nothing but the tick number, so ticks can be asked in any order.
        const Step step = stepForTick(c.tick);
        EXPECT_FALSE(step.ends);
        EXPECT_TRUE(step.showsLine);
        EXPECT_EQ(step.line, c.line);
    }
}

TEST(EndingSequence, EveryTickFromOneToSevenShowsADifferentLine) {
    std::vector<std::string> seen;
    for (int tick = 1; tick <= 7; ++tick) {
        const Step step = stepForTick(tick);
        ASSERT_TRUE(step.showsLine) << tick;
        ASSERT_FALSE(step.line.empty()) << tick;
        // Each line is compared with every line already seen, so any repeated text among the seven
        // ticks fails here.
        for (const std::string& earlier : seen) EXPECT_NE(earlier, step.line) << tick;
        seen.emplace_back(step.line);
    }
}

TEST(EndingSequence, OnlyTheFirstTickChangesThePace) {
    // Tick 1 switches to the line interval; a zero from later ticks means the timer keeps the
    // interval it has.
    EXPECT_EQ(stepForTick(1).newIntervalMs, kLineIntervalMs);
    for (int tick = 2; tick <= 8; ++tick) EXPECT_EQ(stepForTick(tick).newIntervalMs, 0) << tick;
}

TEST(EndingSequence, TheEighthTickEndsWithoutALine) {
    // Tick 8 ends, and so does any later tick, as 9 and 100 show.
    for (int tick : {8, 9, 100}) {
        const Step step = stepForTick(tick);
        EXPECT_TRUE(step.ends) << tick;
        EXPECT_FALSE(step.showsLine) << tick;
    }
}

// Runs the timer as the window does: it starts at the first interval and
// takes each new interval from the step it has just run.
TEST(EndingSequence, LinesComeAfterOneSecondThenEveryTwoAndAHalfAndTheEndAt18500) {
    std::vector<int> lineTimes;
    int endTime = -1;
    int now = 0;
    int interval = kFirstIntervalMs;
    // The limit of 20 ticks stops the loop should no step ever end.
    for (int tick = 1; tick <= 20 && endTime < 0; ++tick) {
        // Time advances before the step runs: tick 1 lands at 1000 ms, then each tick 2500 ms
        // later, so tick 7 shows its line at 16000 and tick 8 ends at 18500.
        now += interval;
        const Step step = stepForTick(tick);
        if (step.ends) endTime = now;
        if (step.showsLine) lineTimes.push_back(now);
        // A zero interval leaves the current one in place.
        if (step.newIntervalMs > 0) interval = step.newIntervalMs;
    }
    EXPECT_EQ(lineTimes, (std::vector<int>{1000, 3500, 6000, 8500, 11000, 13500, 16000}));
    EXPECT_EQ(endTime, 18500);
}

}  // namespace
}  // namespace loppu
