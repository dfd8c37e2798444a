// Unit prices of the goods and the printed list of their market offsets.
#include "trade/catalogue.h"

#include <cmath>
#include <numeric>

#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

namespace {

// The price list's lines, in their printed order: every good but Leipä. Each
// is a whole line, nine spaces, the label padded to ten characters, ": " and
// the value, so that a catalogue can line up the values in its own words.
struct PriceListLine {
    // The good whose price drift fills this line's value.
    Product product;
    const char* pattern;
};

// Sixteen lines, printed in this order; priceListLines adds the blank line and the average after
// them.
constexpr std::array<PriceListLine, 16> kPriceList{{
    {Product::Maito, N_("         Maito     : %1")},
    {Product::Liha, N_("         Liha      : %1")},
    {Product::Villa, N_("         Villa     : %1")},
    {Product::Muna, N_("         Kanamuna  : %1")},
    {Product::Turkki, N_("         Turkikset : %1")},
    {Product::Rehu, N_("         Rehu      : %1")},
    {Product::Puu, N_("         Raakapuu  : %1")},
    {Product::Lauta, N_("         Lauta     : %1")},
    {Product::Vihannes, N_("         Vihannes  : %1")},
    {Product::Juusto, N_("         Juusto    : %1")},
    {Product::Jauho, N_("         Jauho     : %1")},
    {Product::Vilja, N_("         Vilja     : %1")},
    {Product::Lanta, N_("         Lanta     : %1")},
    {Product::Vaate, N_("         Vaate     : %1")},
    {Product::Makkara, N_("         Makkara   : %1")},
    {Product::Leivos, N_("         Leivos    : %1")},
}};

constexpr const char* kAverageLine = N_("         Keskiarvo : %1");

// Replaces the pattern's %1 with the value's text, keeping the padding that lines the values up.
std::string priceLine(const char* pattern, std::int64_t value) {
    return fill(pattern, {intText(value)});
}

}  // namespace

// Searches kProducts in order for an exact panel-name match; the first match wins, and an unknown
// title gives nullopt.
std::optional<Product> productWithPanelTitle(std::string_view title) {
    for (const ProductInfo& p : kProducts)
        if (p.panelName == title) return p.product;
    return std::nullopt;
}

// Only the season names Talvi, Kesä and Syksy change a price; any other name, and any good not
// listed, gives 0. For example, Turkki in Kesä gives -5.
int seasonAdjustment(const GameState& s, Product p) {
    const std::string& season = s.seasonName;
    switch (p) {
        case Product::Villa:
        case Product::Puu:
        case Product::Vihannes:
        case Product::Vilja:
            if (season == "Talvi") return 2;
            if (season == "Kesä") return -2;
            return 0;
        case Product::Lauta:
        case Product::Makkara:
            if (season == "Talvi") return -2;
            if (season == "Kesä") return 5;
            return 0;
        case Product::Vaate:
        case Product::Turkki:
            if (season == "Talvi") return 2;
            if (season == "Kesä") return -5;
            if (season == "Syksy") return 4;
            return 0;
        default:
            return 0;
    }
}

// Only a positive value gets a "+" sign: 5 becomes "+5", while -2 and 0 are printed by intText
// alone.
std::string adjustmentText(int adjustment) {
    return adjustment > 0 ? "+" + intText(adjustment) : intText(adjustment);
}

// The seasonal sale price: with base 10, drift 3 and Lauta in Kesä, add32(13, 5) gives 18.
std::int32_t saleUnitPrice(const GameState& s, Product p) {
    return add32(autoSaleUnitPrice(s, p), seasonAdjustment(s, p));
}

// Base plus drift, without the season's adjustment, and added through add32.
std::int32_t autoSaleUnitPrice(const GameState& s, Product p) {
    return add32(s.basePrice[p], s.priceDrift[p]);
}

// Feed is bought at its base price, with neither drift nor season applied.
std::int32_t feedUnitPrice(const GameState& s) {
    return s.basePrice[Product::Rehu];
}

std::string priceListCaption(const GameState& s) {
    return fill(N_(" Pörssikurssit :%1.%2.%3"),
                {intText(s.day), intText(s.month), intText(s.year)});
}

// The average is taken over every entry of kProducts, not only the printed lines, and it is
// floored, so a sum of -7 over 4 goods gives -2 rather than -1.
std::vector<std::string> priceListLines(const GameState& s) {
    std::int64_t sum = 0;
    for (const ProductInfo& p : kProducts) sum += s.priceDrift[p.product];
    const auto average = static_cast<std::int64_t>(
        std::floor(static_cast<double>(sum) / static_cast<double>(kProductCount)));

    std::vector<std::string> lines;
    for (const PriceListLine& l : kPriceList)
        lines.push_back(priceLine(l.pattern, s.priceDrift[l.product]));
    // A nine-space line separates the goods from the average.
    lines.emplace_back(9, ' ');
    lines.push_back(priceLine(kAverageLine, average));
    return lines;
}

void showPriceList(Game& game) {
    game.host.showReport(priceListCaption(game.state), priceListLines(game.state));
}

}  // namespace kontio
