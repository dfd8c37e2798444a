// The goods' unit prices by kind of trade and season, and the printed price list.
#include <gtest/gtest.h>

#include "tests/support/fixture.h"
#include "trade/catalogue.h"

namespace kontio {
namespace {

using Catalogue = testing::GameTest;

TEST_F(Catalogue, SeasonTermsOfEveryGoodInEverySeason) {
    // Per good: winter, spring, summer, autumn.
    struct Case {
        Product product;
        std::array<int, 4> terms;
    };
    const std::array<const char*, 4> seasons{"Talvi", "Kevät", "Kesä", "Syksy"};
    // Only winter, summer and autumn carry terms, and spring is 0 for every good; Lauta and
    // Makkara rise by 5 in summer, while Turkki and Vaate fall by 5 then and rise by 4 in autumn.
    for (Case c : {Case{Product::Maito, {0, 0, 0, 0}},
                   {Product::Liha, {0, 0, 0, 0}},
                   {Product::Villa, {2, 0, -2, 0}},
                   {Product::Muna, {0, 0, 0, 0}},
                   {Product::Turkki, {2, 0, -5, 4}},
                   {Product::Rehu, {0, 0, 0, 0}},
                   {Product::Puu, {2, 0, -2, 0}},
                   {Product::Lauta, {-2, 0, 5, 0}},
                   {Product::Vihannes, {2, 0, -2, 0}},
                   {Product::Juusto, {0, 0, 0, 0}},
                   {Product::Jauho, {0, 0, 0, 0}},
                   {Product::Vilja, {2, 0, -2, 0}},
                   {Product::Lanta, {0, 0, 0, 0}},
                   {Product::Leipa, {0, 0, 0, 0}},
                   {Product::Vaate, {2, 0, -5, 4}},
                   {Product::Makkara, {-2, 0, 5, 0}},
                   {Product::Leivos, {0, 0, 0, 0}}}) {
        for (std::size_t i = 0; i < seasons.size(); ++i) {
            s.seasonName = seasons[i];
            EXPECT_EQ(seasonAdjustment(s, c.product), c.terms[i])
                << info(c.product).name << " " << seasons[i];
        }
    }
}

TEST_F(Catalogue, SeasonTermIsWrittenWithItsSign) {
    // A positive term gets a plus sign, a negative one keeps its minus, and zero is written bare
    // as "0".
    for (auto [term, text] :
         {std::pair{2, "+2"}, {-2, "-2"}, {5, "+5"}, {-5, "-5"}, {4, "+4"}, {0, "0"}})
        EXPECT_EQ(adjustmentText(term), text);
}

TEST_F(Catalogue, HandSalesCountTheSeasonAutomaticSalesAndFeedDoNot) {
    s.seasonName = "Talvi";
    s.priceDrift[Product::Vilja] = 1;
    EXPECT_EQ(saleUnitPrice(s, Product::Vilja), 8);  // 5 + 1 + 2
    // The automatic price leaves the season out: 5 + 1 = 6.
    EXPECT_EQ(autoSaleUnitPrice(s, Product::Vilja), 6);
    s.seasonName = "Kesä";
    // In summer, Vaate's hand price is 75 - 5 = 70, while its automatic price stays at 75.
    EXPECT_EQ(saleUnitPrice(s, Product::Vaate), 70);
    EXPECT_EQ(autoSaleUnitPrice(s, Product::Vaate), 75);
    // Feed is bought at its base price whatever the market and the season.
    s.priceDrift[Product::Rehu] = 4;
    EXPECT_EQ(feedUnitPrice(s), 3);
    // Selling feed does follow the market: 3 + 4 = 7, with Rehu's season term at 0.
    EXPECT_EQ(saleUnitPrice(s, Product::Rehu), 7);
}

TEST_F(Catalogue, PanelTitlesFindTheirGoods) {
    // Panel titles are not the goods' own names: "Kananmuna" and "Lannoite" find Muna and Lanta,
    // while "Muna", "Lanta" and the heading "Tuote" find nothing.
    EXPECT_EQ(productWithPanelTitle("Kananmuna"), Product::Muna);
    EXPECT_EQ(productWithPanelTitle("Lannoite"), Product::Lanta);
    EXPECT_EQ(productWithPanelTitle("Leipä"), Product::Leipa);
    EXPECT_EQ(productWithPanelTitle("Muna"), std::nullopt);
    EXPECT_EQ(productWithPanelTitle("Lanta"), std::nullopt);
    EXPECT_EQ(productWithPanelTitle("Tuote"), std::nullopt);
}

TEST_F(Catalogue, PriceListShowsEachOffsetPaddedAndTheAverageRoundedDown) {
    s.day = 5;
    s.month = 6;
    s.year = 1980;
    // Offsets summing to -1; Leipä has no line of its own but counts in the average.
    const std::array<int, kProductCount> drifts{2,  -3, 0, 1,  -100, 4,   20, -4, 5,
                                                -6, 12, 3, -2, 60,   -20, 8,  19};
    // The offsets follow the product index order, so Leipä, the 14th, gets 60. All 17 add up to
    // -1, and -1 / 17 rounds down to -1.
    for (std::size_t i = 0; i < kProductCount; ++i) s.priceDrift[i] = drifts[i];
    showPriceList(game);
    EXPECT_TRUE(host.reportVisible);
    // The caption joins the title and the date as day.month.year, with no zero padding.
    EXPECT_EQ(host.reportCaption, " Pörssikurssit :5.6.1980");
    // Each name is padded to ten characters before the colon. Muna shows as Kanamuna, Turkki as
    // Turkikset and Puu as Raakapuu. Leipä has no line, and a blank line comes before the average.
    const std::vector<std::string> want{
        "         Maito     : 2",
        "         Liha      : -3",
        "         Villa     : 0",
        "         Kanamuna  : 1",
        "         Turkikset : -100",
        "         Rehu      : 4",
        "         Raakapuu  : 20",
        "         Lauta     : -4",
        "         Vihannes  : 5",
        "         Juusto    : -6",
        "         Jauho     : 12",
        "         Vilja     : 3",
        "         Lanta     : -2",
        "         Vaate     : -20",
        "         Makkara   : 8",
        "         Leivos    : 19",
        "         ",
        "         Keskiarvo : -1",
    };
    EXPECT_EQ(host.reportLines, want);

    // Printing again changes nothing and shows the same.
    const GameState before = s;
    // Showing the list must not move the market: the second call gives the same lines and leaves
    // every offset as it was.
    showPriceList(game);
    EXPECT_EQ(host.reportLines, want);
    EXPECT_EQ(s.priceDrift, before.priceDrift);
}

TEST_F(Catalogue, PriceListAverageRoundsTowardsMinusInfinity) {
    struct Case {
        int leipa;
        const char* average;
    };
    // Only Leipä moves: 16 / 17 rounds down to 0, -1 / 17 and -17 / 17 to -1, -18 / 17 to -2.
    for (Case c : {Case{16, "0"}, {17, "1"}, {-1, "-1"}, {-17, "-1"}, {-18, "-2"}}) {
        // Every other offset is 0, so the average is Leipä's offset divided by 17, rounded down.
        s.priceDrift = {};
        s.priceDrift[Product::Leipa] = c.leipa;
        showPriceList(game);
        EXPECT_EQ(host.reportLines.back(), std::string("         Keskiarvo : ") + c.average)
            << c.leipa;
        // Sixteen goods, the blank line and the average make 18 lines in every case.
        EXPECT_EQ(host.reportLines.size(), 18u);
    }
}

}  // namespace
}  // namespace kontio
