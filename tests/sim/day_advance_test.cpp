// The day: the calendar, Christmas, the monthly prices, the goals, and the
// order in which the day's processes draw.
#include <gtest/gtest.h>

#include "sim/day_advance.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::setUpNewFarm;

// A quiet day on a farm with no help and no animals draws twice: the wage
// unrest (0.5: no unrest) and the event roll (0.5: no event).
constexpr double kCalm = 0.5;

class DayAdvance : public testing::GameTest {
  protected:
    void pressQuietly() {
        random.add({kCalm, kCalm});
        advanceDay(game);
    }
    // Breeding draws nine numbers at a month end, also on an empty farm.
    void addBreedingDraws() {
        for (int i = 0; i < 9; ++i) random.add(0.99);
    }
};

TEST_F(DayAdvance, CalendarHasThirtyDayMonthsAndTurnsTheYear) {
    struct Case {
        int day, month, year;
        int wantDay, wantMonth, wantYear;
        const char* season;
    };
    for (Case c : {Case{1, 6, 1980, 2, 6, 1980, "Kesä"},
                   {29, 6, 1980, 30, 6, 1980, "Kesä"},
                   {30, 6, 1980, 1, 7, 1980, "Kesä"},
                   {30, 8, 1980, 1, 9, 1980, "Syksy"},
                   {30, 10, 1981, 1, 11, 1981, "Talvi"},
                   {30, 12, 1983, 1, 1, 1984, "Talvi"},
                   {30, 2, 1984, 1, 3, 1984, "Kevät"},
                   {30, 4, 1984, 1, 5, 1984, "Kesä"}}) {
        s.day = c.day;
        s.month = c.month;
        s.year = c.year;
        s.seasonName = std::string(seasonOf(c.month));
        random.add({kCalm, kCalm});
        if (c.day == 1)
            random.add({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,
                        0.5, 0.5});  // prices on the 2nd
        if (c.day == 30) addBreedingDraws();
        advanceDay(game);
        EXPECT_EQ(s.day, c.wantDay) << c.day << "." << c.month;
        EXPECT_EQ(s.month, c.wantMonth) << c.day << "." << c.month;
        EXPECT_EQ(s.year, c.wantYear) << c.day << "." << c.month;
        EXPECT_EQ(s.seasonName, c.season) << c.day << "." << c.month;
    }
}

TEST_F(DayAdvance, MonthEndShowsTheNewSeasonAndTheReportWithTheNewDate) {
    s.day = 30;
    s.month = 10;
    random.add({kCalm, kCalm});
    addBreedingDraws();
    advanceDay(game);
    ASSERT_FALSE(host.pictures.empty());
    EXPECT_EQ(host.pictures.back(),
              (std::pair<std::string, std::string>{"Kontio", "\\Kuvat\\Talvi.jpg"}));
    EXPECT_EQ(host.reportCaption, "Testi - Kuukausiraportti : 1.11.1980");
    EXPECT_FALSE(host.mainEnabled);
    EXPECT_EQ(s.isWeekend, kFalse);  // the 31st is no weekend day
}

TEST_F(DayAdvance, WeekendDays) {
    for (int d = 1; d <= 30; ++d) {
        const bool weekend =
            d == 6 || d == 7 || d == 13 || d == 14 || d == 20 || d == 21 || d == 27 || d == 28;
        EXPECT_EQ(isWeekendDay(d), weekend) << d;
    }
    s.day = 5;
    pressQuietly();
    EXPECT_EQ(s.isWeekend, kTrue);
    pressQuietly();
    EXPECT_EQ(s.isWeekend, kTrue);
    pressQuietly();
    EXPECT_EQ(s.isWeekend, kFalse);
}

TEST_F(DayAdvance, ChristmasGiftComesBeforeTheDaysOtherDraws) {
    s.day = 23;
    s.month = 12;
    s.year = 1983;
    random.add({0.4, kCalm, kCalm});  // the gift first: Int(3000 * 0.4) + 300 = 1500
    advanceDay(game);
    EXPECT_EQ(s.cash, 11500.0f);
    EXPECT_EQ(host.notices, std::vector<std::string>{"Joululahjaksi 1500"});
    EXPECT_FALSE(host.noticesVisible);
    EXPECT_TRUE(host.eventVisible);
    EXPECT_EQ(host.eventPicture, "\\Kuvat\\sattumat\\joulu.jpg");
    EXPECT_EQ(host.eventText, "Joulu 24.12.1983. Sait tänä jouluna lahjaksi 1500 edestä lahjoja.");
}

TEST_F(DayAdvance, ChristmasGiftRange) {
    for (double r : {0.0, 0.99999}) {
        setUpNewFarm(s);
        s.day = 23;
        s.month = 12;
        random.add({r, kCalm, kCalm});
        advanceDay(game);
        EXPECT_EQ(s.cash, r == 0.0 ? 10300.0f : 13299.0f);
    }
}

TEST_F(DayAdvance, PricesMoveOnlyOnThePressThatReachesTheSecond) {
    s.day = 1;
    for (int i = 0; i < 17; ++i) random.add(0.99);
    random.add({kCalm, kCalm});
    advanceDay(game);
    EXPECT_EQ(s.priceDrift[Product::Maito], 2);  // CInt(0 + 3 * 0.99 - 1)
    pressQuietly();                              // the 3rd: no prices
    EXPECT_EQ(s.priceDrift[Product::Maito], 2);
}

TEST_F(DayAdvance, MillionGoalNeedsStrictlyMoreThanAMillionNet) {
    struct Case {
        const char* mode;
        float cash, deposit, loan;
        int retirements;
    };
    for (Case c : {Case{"Miljoona", 1000001, 0, 0, 1},
                   {"Miljoona", 1000000, 0, 0, 0},
                   {"Miljoona", 600000, 500000, 50000, 1},
                   {"Miljoona", 900000, 200000, 100000, 0},
                   {"Vapaa", 2000000, 0, 0, 0},
                   {"10 vuotta", 2000000, 0, 0, 0}}) {
        setUpNewFarm(s);
        host.retirements = 0;
        s.gameMode = c.mode;
        s.cash = c.cash;
        s.depositBalance = c.deposit;
        s.loanBalance = c.loan;
        s.day = 10;
        pressQuietly();
        EXPECT_EQ(host.retirements, c.retirements) << c.mode << " " << c.cash;
    }
    // The story comes again on every press while the sum stays above a million.
    setUpNewFarm(s);
    host.retirements = 0;
    s.gameMode = "Miljoona";
    s.cash = 2000000;
    s.day = 10;
    pressQuietly();
    pressQuietly();
    EXPECT_EQ(host.retirements, 2);
}

TEST_F(DayAdvance, TenYearMessageOnEveryPressIn1990Only) {
    struct Case {
        const char* mode;
        int year;
        bool shown;
    };
    for (Case c : {Case{"10 vuotta", 1990, true},
                   {"10 vuotta", 1989, false},
                   {"10 vuotta", 1991, false},
                   {"Vapaa", 1990, false}}) {
        setUpNewFarm(s);
        host.messages.clear();
        s.gameMode = c.mode;
        s.year = c.year;
        s.day = 10;
        pressQuietly();
        EXPECT_EQ(host.messages == std::vector<std::string>{"10 vuotta on kulunut"}, c.shown)
            << c.mode << " " << c.year;
    }
}

TEST_F(DayAdvance, EachPressStartsByHidingTheNoticesAndTheEventAndEndsShowingTheDay) {
    host.noticesVisible = true;
    host.eventVisible = true;
    s.day = 10;
    pressQuietly();
    EXPECT_FALSE(host.noticesVisible);
    EXPECT_FALSE(host.eventVisible);
    EXPECT_EQ(host.statusRefreshes, 1);
    EXPECT_EQ(host.noticesSelected, 1);
}

TEST_F(DayAdvance, EventNoticesOfAMonthEndPressAreEmptiedButTheEventStays) {
    s.day = 30;
    // No unrest, an event day, event 9 (a relative knits sweaters), Mummosi, 3 sweaters.
    random.add({kCalm, 0.0, 8.5 / 43, 0.0, 0.5});
    addBreedingDraws();
    advanceDay(game);
    EXPECT_EQ(s.stock[Product::Vaate], 3);
    EXPECT_TRUE(host.notices.empty());
    EXPECT_TRUE(host.noticesVisible);
    EXPECT_TRUE(host.eventVisible);
    EXPECT_EQ(host.eventText, "Mummosi kutoi sinulle villapaitoja");
}

TEST_F(DayAdvance, AFaultInACalledProcessSkipsItsRestAndTheDayGoesOn) {
    s.day = 1;
    s.priceDrift[Product::Maito] = 32767;
    random.add(0.9);  // Maito's step leaves 16 bits: the price movement stops there
    random.add({kCalm, kCalm});
    advanceDay(game);
    EXPECT_EQ(s.day, 2);
    EXPECT_EQ(s.priceDrift[Product::Maito], 32767);
    EXPECT_EQ(s.faultCount, 1);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].title, "VikaTila");
    EXPECT_EQ(host.statusRefreshes, 1);
}

TEST_F(DayAdvance, AFaultInTheCalendarIsReportedAndThePressGoesOn) {
    s.day = 255;  // a day that cannot grow: the press still runs its steps
    random.add({kCalm, kCalm});
    addBreedingDraws();
    advanceDay(game);
    EXPECT_GE(s.faultCount, 1);
    EXPECT_EQ(s.day, 1);  // the month end still came
    EXPECT_EQ(s.month, 7);
}

TEST_F(DayAdvance, TodaysProductionAfterAMonthEndIsThatOfTheNewMonth) {
    s.day = 30;
    s.month = 10;  // the new month is November: winter halves the grain
    s.fieldHectares = 10;
    random.add({kCalm, kCalm});
    addBreedingDraws();
    random.add({0.0, 0.99});  // no fertiliser to take; Int(10 * 0.99) = 9 grain, halved
    advanceDay(game);
    EXPECT_EQ(s.stock[Product::Vilja], 4);
}

}  // namespace
}  // namespace kontio
