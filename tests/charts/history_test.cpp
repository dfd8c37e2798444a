// The history charts: scale tops, labels, the two-pixel trace, the raised net
// turnover, faults while drawing, clipping and the dates under the chart.
#include <gtest/gtest.h>

#include "charts/history.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using Lines = std::vector<ChartLine>;

// The chart area used below: 200 x 100 pixels, so a scale top of 1000 is 10
// per pixel and each month of a series of n months is 200 / n pixels wide.
constexpr double W = 200, H = 100;

// Lines compared to a millionth of a pixel: the months' widths are sums.
void expectLines(const Lines& got, const Lines& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x1, want[i].x1, 1e-6) << "line " << i;
        EXPECT_NEAR(got[i].y1, want[i].y1, 1e-6) << "line " << i;
        EXPECT_NEAR(got[i].x2, want[i].x2, 1e-6) << "line " << i;
        EXPECT_NEAR(got[i].y2, want[i].y2, 1e-6) << "line " << i;
    }
}

class ChartTest : public testing::GameTest {
  protected:
    Chart draw(History list, std::vector<std::string> items) {
        game.held.history[list] = std::move(items);
        Chart chart;
        drawChart(game, list, W, H, chart);
        return chart;
    }
    std::vector<int> faultNumbers() const {
        std::vector<int> n;
        for (const auto& q : host.questions) {
            const auto at = q.text.find("vikanro.");
            n.push_back(at == std::string::npos ? -1 : std::stoi(q.text.substr(at + 8)));
        }
        return n;
    }
};

TEST(ScaleTop, LargestValueRisesToTheNextStep) {
    struct Case {
        double top, scale;
    };
    for (Case c : {Case{0, 10},          {-40, 10},         {10, 10},
                   {10.5, 10},           {11, 100},         {100, 100},
                   {101, 1000},          {1000, 1000},      {1001, 5000},
                   {5000, 5000},         {5001, 10000},     {12000, 50000},
                   {50000, 50000},       {99999, 100000},   {100001, 500000},
                   {500000, 500000},     {999999, 1000000}, {1000000, 1000000},
                   {1000001, 100000000}, {5e9, 100000000}})
        EXPECT_EQ(scaleTop(c.top), c.scale) << c.top;
}

TEST(ScaleTop, AFractionJustPastAStepFallsBetweenTheTests) {
    EXPECT_EQ(scaleTop(1000.5), 1000.5);
    EXPECT_EQ(scaleTop(100.25), 100.25);
    EXPECT_EQ(scaleTop(1000000.5), 1000000.5);
}

TEST_F(ChartTest, EmptyListDrawsNothingUnderTheSmallestScale) {
    const Chart c = draw(History::YHTPalkat, {});
    EXPECT_EQ(c.title, "Kokonais palkat");
    EXPECT_EQ(c.maximi, "10;-");
    EXPECT_EQ(c.puoli, "5;-");
    EXPECT_EQ(c.minimi, "0;-");
    EXPECT_TRUE(c.lines.empty());
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(ChartTest, OneMonthOfCashIsAFlatLineAndASlopeToTheRightEdge) {
    // The starting cash and the cash after the first month end.
    const Chart c = draw(History::Rahatila, {"10000", "12000"});
    EXPECT_EQ(c.title, "Rahatilanteesi");
    EXPECT_EQ(c.maximi, "50000;-");
    EXPECT_EQ(c.puoli, "25000;-");
    EXPECT_EQ(c.minimi, "0;-");
    // Scale 50000 over 100 pixels: 10000 lies 20 pixels up, 12000 24 pixels.
    // Each line has its twin one pixel lower.
    expectLines(c.lines,
                Lines{{0, 80, 100, 80}, {0, 81, 100, 81}, {100, 80, 200, 76}, {100, 81, 200, 77}});
}

TEST_F(ChartTest, EveryButtonsListHasItsTitle) {
    struct Case {
        History list;
        const char* title;
    };
    for (Case c : {Case{History::LV, "Brutto liikevaihto"},
                   {History::Netto, "Netto liikevaihto"},
                   {History::Rahatila, "Rahatilanteesi"},
                   {History::YHTPalkat, "Kokonais palkat"},
                   {History::Elaimia, "Kaikki eläimet"},
                   {History::Rakennuksia, "Rakennusten yhteis neliöt"}})
        EXPECT_EQ(draw(c.list, {"1"}).title, c.title);
}

TEST_F(ChartTest, LabelsFollowTheLargestValue) {
    struct Case {
        std::vector<std::string> items;
        const char *maximi, *puoli;
    };
    for (const Case& c : {Case{{"3", "12000", "700"}, "50000;-", "25000;-"},
                          {{"1000001"}, "100000000;-", "50000000;-"},
                          {{"4200", "4999"}, "5000;-", "2500;-"},
                          // The first value with the largest whole part is the top.
                          {{"1000.5", "1000.9"}, "1000.5;-", "500.25;-"}}) {
        const Chart chart = draw(History::Rahatila, c.items);
        EXPECT_EQ(chart.maximi, c.maximi) << c.items.size();
        EXPECT_EQ(chart.puoli, c.puoli) << c.items.size();
        EXPECT_EQ(chart.minimi, "0;-");
    }
}

TEST_F(ChartTest, ZeroAndNegativeValuesLieOnAndBelowTheBottomEdge) {
    const Chart c = draw(History::LV, {"0", "-50"});
    EXPECT_EQ(c.maximi, "10;-");
    EXPECT_EQ(c.minimi, "0;-");
    // Scale 10 over 100 pixels: -50 lies 500 pixels under the bottom edge.
    expectLines(
        c.lines,
        Lines{{0, 100, 100, 100}, {0, 101, 100, 101}, {100, 100, 200, 600}, {100, 101, 200, 601}});
}

TEST_F(ChartTest, NetTurnoverIsRaisedByItsDeepestLossAndLabelledWithRealValues) {
    const Chart c = draw(History::Netto, {"-300", "200", "500"});
    // Raised by 300: 0, 500 and 800 of a scale of 1000 that starts at -300.
    EXPECT_EQ(c.maximi, "700;-");
    EXPECT_EQ(c.puoli, "200;-");
    EXPECT_EQ(c.minimi, "-300;-");
    ASSERT_EQ(c.lines.size(), 6u);
    const double third = W / 3;
    expectLines({c.lines.at(0)}, {{0, 100, third, 100}});
    expectLines({c.lines.at(2)}, {{third, 100, 2 * third, 50}});
    expectLines({c.lines.at(4)}, {{2 * third, 50, 3 * third, 20}});
    expectLines({c.lines.at(5)}, {{2 * third, 51, 3 * third, 21}});
}

TEST_F(ChartTest, ADeepLossWidensTheNetScaleSoTheBestMonthStaysOnTheChart) {
    const Chart c = draw(History::Netto, {"-5000", "4000"});
    // 4000 raised by 5000 is 9000, under a scale of 10000.
    EXPECT_EQ(c.maximi, "5000;-");
    EXPECT_EQ(c.puoli, "0;-");
    EXPECT_EQ(c.minimi, "-5000;-");
    expectLines({c.lines.back()}, {{100, 101, 200, 11}});
}

TEST_F(ChartTest, NetTurnoverWithoutLossesIsScaledLikeTheOtherCharts) {
    const Chart raised = draw(History::Netto, {"200", "500"});
    const Chart plain = draw(History::LV, {"200", "500"});
    EXPECT_EQ(raised.lines, plain.lines);
    EXPECT_EQ(raised.minimi, "0;-");
    EXPECT_EQ(raised.maximi, "1000;-");
}

TEST_F(ChartTest, OnlyTheNetTurnoverIsRaised) {
    const Chart c = draw(History::LV, {"-300", "500"});
    EXPECT_EQ(c.minimi, "0;-");
    expectLines({c.lines.at(0)}, {{0, 130, 100, 130}});
}

TEST_F(ChartTest, ValuesAboveTheLargestScaleAreDrawnAboveTheTopEdge) {
    const Chart c = draw(History::Rahatila, {"10000", "300000000"});
    EXPECT_EQ(c.maximi, "100000000;-");
    // 300000000 of a scale of 100000000 lies two chart heights above the top.
    expectLines({c.lines.at(2)}, {{100, 99.99, 200, -200}});
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(ChartTest, AValueBeyondThePixelRangeFaultsTheLinesThatReachIt) {
    // The largest cash a game can hold, between two ordinary months.
    const Chart c = draw(History::Rahatila, {"10000", floatText(3.4e38f), "20000"});
    EXPECT_EQ(c.maximi, "100000000;-");
    // The first month's flat line is drawn; the four lines to and from the huge
    // month are each reported as an overflow and left out.
    expectLines(c.lines, Lines{{0, 99.99, W / 3, 99.99}, {0, 100.99, W / 3, 100.99}});
    EXPECT_EQ(faultNumbers(), (std::vector<int>{6, 6, 6, 6}));
    EXPECT_EQ(s.faultCount, 4);
}

TEST_F(ChartTest, AnItemThatIsNotANumberIsReportedAndTheTraceStaysLevel) {
    // Only a damaged saved game can hold such an item.
    const Chart c = draw(History::LV, {"100", "sata", "300"});
    EXPECT_EQ(c.maximi, "1000;-");
    // Reported once while finding the top and once while drawing.
    EXPECT_EQ(faultNumbers(), (std::vector<int>{13, 13}));
    const double third = W / 3;
    expectLines(c.lines, Lines{{0, 90, third, 90},
                               {0, 91, third, 91},
                               {third, 90, 2 * third, 90},
                               {third, 91, 2 * third, 91},
                               {2 * third, 90, W, 70},
                               {2 * third, 91, W, 71}});
}

TEST_F(ChartTest, ANewChartReplacesTheLastOne) {
    Chart chart;
    game.held.history[History::Rahatila] = {"10000", "12000"};
    drawChart(game, History::Rahatila, W, H, chart);
    drawChart(game, History::Elaimia, W, H, chart);
    EXPECT_EQ(chart.title, "Kaikki eläimet");
    EXPECT_EQ(chart.maximi, "10;-");
    EXPECT_TRUE(chart.lines.empty());
}

TEST(ClipLine, KeepsThePartInsideTheChartArea) {
    struct Case {
        ChartLine line;
        std::optional<ChartLine> kept;
    };
    for (const Case& c : {
             Case{{10, 20, 30, 40}, ChartLine{10, 20, 30, 40}},
             {{0, 50, 100, -50}, ChartLine{0, 50, 50, 0}},      // leaves over the top
             {{0, 150, 100, 50}, ChartLine{50, 100, 100, 50}},  // comes up from below
             {{0, -10, 100, -30}, std::nullopt},                // all above
             {{0, 101, 200, 101}, std::nullopt},                // just below, level
             {{50, 0, 50, 100}, ChartLine{50, 0, 50, 100}},     // upright
             {{100, -1e12, 150, 50}, ChartLine{150, 0, 150, 50}},
         }) {
        const auto kept = clipLine(c.line, 0, 0, W, H);
        ASSERT_EQ(kept.has_value(), c.kept.has_value()) << c.line.x1 << "," << c.line.y1;
        if (kept) expectLines({*kept}, {*c.kept});
    }
    // A box that does not start at the origin.
    expectLines({*clipLine({0, 0, 10, 10}, 2, -1, 8, 4)}, {{2, 2, 4, 4}});
}

TEST(TimeLabels, MiddleOfTheYearsPlayedAndToday) {
    struct Case {
        int year;
        const char* middle;
    };
    for (Case c : {Case{1980, "1980"}, {1981, "1980.5"}, {1985, "1982.5"}, {1986, "1983"}})
        EXPECT_EQ(midYearText(c.year), c.middle) << c.year;
    GameState s;
    s.day = 17;
    s.month = 3;
    s.year = 1983;
    EXPECT_EQ(dateText(s), "17.3.1983");
}

}  // namespace
}  // namespace kontio
