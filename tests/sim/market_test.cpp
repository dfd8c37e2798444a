// The monthly market movement: the steps and their rounding, ceilings and
// crashes with their news, floors, and a fault ending the month's movement.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "sim/market.h"
#include "tests/support/fixture.h"

namespace kontio {
namespace {

using testing::GameTest;
using P = Product;

// Each test queues one draw per good on the fixture's scripted random source and calls
// moveMarketPrices once; a crash takes one more draw, for the news.
class MarketPrices : public GameTest {
  protected:
    // Every offset at 0, so a draw of 0 steps each to -c: no crash, no floor.
    void SetUp() override {
        for (auto& d : s.priceDrift) d = 0;
    }
    // Each draw of 0.0 steps its good by exactly -c, so callers can move one good precisely while
    // the rest follow a known path.
    void addZeroDraws(int n) {
        for (int i = 0; i < n; ++i) random.add(0.0);
    }
};

// One row per good, in the order the offsets are stepped.
struct StepCase {
    Product product;
    int start;
    double draw;
    int expected;
};

TEST_F(MarketPrices, StepsEveryOffsetInItsOrderRoundingHalvesToEven) {
    // Rows with a trailing .5 show the half-to-even rule: 0.5 goes to 0, 2.5 to 2, 10.5 to 10 and
    // -4.5 to -4, while 1.5, 3.5 and 5.5 go up.
    const std::array<StepCase, kProductCount> cases{{
        {P::Maito, 1, 0.5, 2},       // 1.5 rounds up to 2
        {P::Liha, 0, 0.5, 0},        // 0.5 rounds down to 0
        {P::Villa, 3, 0.875, 5},     // 5.375
        {P::Muna, -1, 0.0, -2},      // at the floor, not below it
        {P::Turkki, 100, 0.25, 88},  // 88.5
        {P::Rehu, 2, 0.75, 4},       // 3.75
        {P::Puu, 10, 0.5, 10},       // 10.5
        {P::Lauta, -4, 0.3, -4},     // -4.5 rounds to -4
        {P::Vihannes, 19, 0.5, 20},  // 19.5 reaches the ceiling without passing it
        {P::Juusto, 5, 0.5, 6},      // 5.5
        {P::Vilja, 2, 0.0, 1},       //
        {P::Jauho, 0, 0.75, 2},      // 2.5
        {P::Lanta, 3, 0.5, 4},       // 3.5
        {P::Vaate, -10, 0.5, -9},    //
        {P::Leipa, 5, 0.0, 0},       //
        {P::Makkara, 5, 0.25, 4},    // 3.5
        {P::Leivos, 0, 0.5, -2},     // -1.5
    }};
    // Each good's draw is queued in row order, so a row only receives its own draw while the rows
    // keep the stepping order.
    for (const StepCase& c : cases) {
        s.priceDrift[c.product] = c.start;
        random.add(c.draw);
    }

    moveMarketPrices(game);

    for (const StepCase& c : cases)
        EXPECT_EQ(s.priceDrift[c.product], c.expected) << info(c.product).name;
    // No row passes its ceiling, so no crash notice is raised and the event window stays hidden.
    EXPECT_TRUE(host.notices.empty());
    EXPECT_FALSE(host.eventVisible);
}

// Each good's ceiling, floor and crash name. With every draw 0 an offset of
// x steps to x - c.
struct LimitCase {
    // c is how far a draw of 0 lowers the offset, and ceiling is the highest offset that survives
    // without a crash.
    Product product;
    int c;
    int ceiling;
    // floorBelow is the lowest offset kept as it is, and floorTo is what a lower offset is set to;
    // the two differ only for Leipa.
    int floorBelow;
    int floorTo;
    // crashName is the genitive form that goes before " kurssi romahti!" in the notice.
    const char* crashName;
    const char* english;  // the good in an English sentence
};

constexpr std::array<LimitCase, kProductCount> kLimits{{
    {P::Maito, 1, 5, -2, -2, "Maidon", "milk"},
    {P::Liha, 2, 10, -3, -3, "Lihan", "meat"},
    {P::Villa, 2, 10, -3, -3, "Villan", "wool"},
    {P::Muna, 1, 5, -2, -2, "Kanamunien", "eggs"},
    {P::Turkki, 24, 200, -100, -100, "Turkkejen", "furs"},
    {P::Rehu, 2, 6, -2, -2, "Rehun", "feed"},
    {P::Puu, 2, 20, -3, -3, "Raakapuun", "timber"},
    {P::Lauta, 2, 30, -4, -4, "Laudan", "boards"},
    {P::Vihannes, 1, 20, -5, -5, "Vihannesten", "vegetables"},
    {P::Juusto, 1, 10, -6, -6, "Juuston", "cheese"},
    {P::Jauho, 2, 20, -4, -4, "Jauhojen", "flour"},
    {P::Vilja, 1, 10, -3, -3, "Viljan", "grain"},
    {P::Lanta, 1, 5, -2, -2, "Lannoitteen", "manure"},
    {P::Leipa, 5, 20, -10, -8, "Leivän", "bread"},
    {P::Vaate, 9, 40, -20, -20, "Vaatteiden", "clothes"},
    {P::Makkara, 4, 20, -8, -8, "Makkaratuotteiden", "sausages"},
    {P::Leivos, 9, 20, -10, -10, "Leivosten", "pastries"},
}};

// Starting at ceiling + c, a zero draw lands exactly on the ceiling, which is kept; starting one
// higher lands one past it, which crashes to 0.
TEST_F(MarketPrices, AnOffsetAtItsCeilingStaysAndOnePastItCrashesWithNews) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(info(c.product).name);
        {
            // Each case builds its own host, random source and Game, so no draws or notices carry
            // over from one good to the next.
            testing::FakeHost h;
            testing::ScriptedRandom r;
            Game g{r, h};
            g.state.priceDrift[c.product] = c.ceiling + c.c;
            // Seventeen draws, one for each row of kLimits and so one for each good stepped.
            for (int i = 0; i < 17; ++i) r.add(0.0);
            moveMarketPrices(g);
            EXPECT_EQ(g.state.priceDrift[c.product], c.ceiling);
            EXPECT_TRUE(h.notices.empty());
        }
        {
            testing::FakeHost h;
            testing::ScriptedRandom r;
            Game g{r, h};
            g.state.priceDrift[c.product] = c.ceiling + c.c + 1;
            for (int i = 0; i < 17; ++i) r.add(0.0);
            r.add(0.0);  // the news
            moveMarketPrices(g);
            // A crash sets the offset to 0 rather than to the ceiling.
            EXPECT_EQ(g.state.priceDrift[c.product], 0);
            EXPECT_EQ(h.notices,
                      std::vector<std::string>{std::string(c.crashName) + " kurssi romahti!"});
            EXPECT_EQ(translateTo("en", h.notices.at(0)),
                      "The price of " + std::string(c.english) + " crashed!");
            EXPECT_TRUE(h.eventVisible);
            // The crash news is shown in the event window with the newspaper picture, and the
            // notices window stays hidden.
            EXPECT_EQ(h.eventPicture, "\\Kuvat\\sattumat\\lehti.jpg");
            EXPECT_FALSE(h.noticesVisible);
        }
    }
}

// below = 0 lands on floorBelow, which is kept; below = 1 lands one under it and is set to
// floorTo. For Leipa, -6 steps to -11 and becomes -8.
TEST_F(MarketPrices, AnOffsetAtItsFloorStaysAndOneBelowIsSetToTheFloorValue) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(info(c.product).name);
        for (int below = 0; below <= 1; ++below) {
            testing::FakeHost h;
            testing::ScriptedRandom r;
            Game g{r, h};
            g.state.priceDrift[c.product] = c.floorBelow + c.c - below;
            for (int i = 0; i < 17; ++i) r.add(0.0);
            moveMarketPrices(g);
            EXPECT_EQ(g.state.priceDrift[c.product], below ? c.floorTo : c.floorBelow);
        }
    }
}

// Values of -9 and -10 are kept because they are not below -10. -11 and -30 are raised to -8,
// which is higher than the lowest kept value.
TEST_F(MarketPrices, BreadIsHeldAtMinusEightOnlyBelowMinusTen) {
    const std::array<std::pair<int, int>, 4> cases{{{-9, -9}, {-10, -10}, {-11, -8}, {-30, -8}}};
    for (auto [after, expected] : cases) {
        SCOPED_TRACE(after);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        g.state.priceDrift[P::Leipa] = after + 5;  // a draw of 0 steps by -5
        for (int i = 0; i < 17; ++i) r.add(0.0);
        moveMarketPrices(g);
        EXPECT_EQ(g.state.priceDrift[P::Leipa], expected);
    }
}

// Milk's ceiling is 5 and c is 1. Draws of 0.6 and 0.99 carry it past 5, so they crash it to 0
// with one notice; 0.3 leaves it at 5.
TEST_F(MarketPrices, MilkAtFiveCrashesWhenItStepsToSixOrSevenButNotToFive) {
    const std::array<std::pair<double, int>, 3> cases{{{0.3, 5}, {0.6, 0}, {0.99, 0}}};
    for (auto [draw, expected] : cases) {
        SCOPED_TRACE(draw);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        g.state.priceDrift[P::Maito] = 5;
        // Milk is the first good stepped, so its draw goes first and is followed by 16 zeros for
        // the other goods.
        r.add(draw);
        for (int i = 1; i < 17; ++i) r.add(0.0);
        // Only a crash takes the extra news draw.
        if (expected == 0) r.add(0.0);
        moveMarketPrices(g);
        EXPECT_EQ(g.state.priceDrift[P::Maito], expected);
        EXPECT_EQ(h.notices.size(), expected == 0 ? 1u : 0u);
    }
}

// With zero draws, grain 12→11, cheese 12→11, flour 23→21 and manure 7→6 each pass their ceilings
// of 10, 10, 20 and 5.
TEST_F(MarketPrices, SeveralCrashesAllReturnToZeroAndTheLastCheckedIsNamed) {
    // Cheese is checked after grain, flour and manure although it is stepped before them.
    s.priceDrift[P::Vilja] = 12;
    s.priceDrift[P::Juusto] = 12;
    s.priceDrift[P::Jauho] = 23;
    s.priceDrift[P::Lanta] = 7;
    addZeroDraws(17);
    // Four crashes still take only this one news draw and give one notice.
    random.add(0.0);

    moveMarketPrices(game);

    EXPECT_EQ(s.priceDrift[P::Vilja], 0);
    EXPECT_EQ(s.priceDrift[P::Juusto], 0);
    EXPECT_EQ(s.priceDrift[P::Jauho], 0);
    EXPECT_EQ(s.priceDrift[P::Lanta], 0);
    EXPECT_EQ(host.notices, std::vector<std::string>{"Juuston kurssi romahti!"});
}

// Milk at 7 steps to 6, past its ceiling of 5. The draw after the 17 step draws then chooses which
// text appears.
TEST_F(MarketPrices, TheNewsDrawChoosesOneOfFiveTexts) {
    const std::array<std::pair<double, const char*>, 5> cases{{
        {0.0,
         "Pörssiromahdus! Maidon hinta romahti kerralla alas. Onko maaseudun tulevaisuus "
         "vaakalaudalla tuotannon suhteen?"},
        {0.2,
         "Maidon hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean hinnan suhteen "
         "arvioivat asiantuntijat."},
        {0.5,
         "Maidon romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi Maidon hinnan "
         "suureen alamäkeen."},
        {0.7,
         "Kurssit laskivat roimasti. Maidon hinta teki tänään roiman laskun pörssissä. Maatalous "
         "saattaa kärsiä tästä, mutta ostajat ovat tyytyväisiä."},
        {0.99,
         "Suuri kurssiromahdus tänään. Maidon kurssi tipahti alas tänään iltapäivällä. "
         "Maatilanyrittäjät ovat huolissaan tulevaisuudestaan."},
    }};
    for (auto [draw, text] : cases) {
        SCOPED_TRACE(draw);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        // Starting above the ceiling makes the crash certain whatever the news draw is.
        g.state.priceDrift[P::Maito] = 7;
        for (int i = 0; i < 17; ++i) r.add(0.0);
        r.add(draw);
        moveMarketPrices(g);
        EXPECT_EQ(h.eventText, text);
        EXPECT_EQ(h.eventPicture, "\\Kuvat\\sattumat\\lehti.jpg");
    }
}

// In English the good is named in lower case inside each of the five texts.
TEST_F(MarketPrices, TheNewsReadsInEnglish) {
    const std::array<std::pair<double, const char*>, 5> cases{{
        {0.0,
         "Market crash! The price of eggs collapsed at one stroke. Is the future of farming in the "
         "balance?"},
        {0.2,
         "The price of eggs collapsed. Experts say this was to be expected after the price had "
         "climbed too high."},
        {0.5,
         "The price of eggs collapsed at one stroke. After its high price, inflation sent the "
         "price of eggs on a long slide downhill."},
        {0.7,
         "Prices fell sharply. The price of eggs took a steep fall on the market today. Farming "
         "may suffer, but buyers are pleased."},
        {0.99,
         "A great crash today. The price of eggs dropped this afternoon. Farmers are worried "
         "about their future."},
    }};
    for (auto [draw, text] : cases) {
        SCOPED_TRACE(draw);
        testing::FakeHost h;
        testing::ScriptedRandom r;
        Game g{r, h};
        // Eggs at 7 step to 6, past their ceiling of 5, so each case crashes and shows a news
        // text.
        g.state.priceDrift[P::Muna] = 7;
        for (int i = 0; i < 17; ++i) r.add(0.0);
        r.add(draw);
        moveMarketPrices(g);
        EXPECT_EQ(translateTo("en", h.eventText), text);
    }
}

TEST_F(MarketPrices, AnOffsetLeavingSixteenBitsEndsTheMonthsMovement) {
    s.priceDrift[P::Maito] = 4;
    s.priceDrift[P::Turkki] = 32767;
    random.add({0.5, 0.0, 0.0, 0.0, 0.99});  // Maito to 4.5 -> 4, then Turkki overflows

    try {
        moveMarketPrices(game);
        // Reaching this line means moveMarketPrices returned without a fault.
        FAIL() << "no fault";
    } catch (const Fault& f) {
        EXPECT_EQ(f.number(), faults::Overflow);
    }
    EXPECT_EQ(s.priceDrift[P::Maito], 4);
    // The out-of-range value for Turkki is never stored, so the offset keeps its starting value.
    EXPECT_EQ(s.priceDrift[P::Turkki], 32767);
    // The fault stops the stepping at Turkki, so every good after it keeps the 0 set in SetUp.
    EXPECT_EQ(s.priceDrift[P::Leivos], 0);  // never stepped
}

}  // namespace
}  // namespace kontio
