// Unit prices of the goods and the printed list of their market offsets.
#include "trade/catalogue.h"

#include <cmath>
#include <numeric>

#include "state/screen_model.h"

namespace kontio {

namespace {

// The price list's lines, in their printed order: every good but Leipä.
struct PriceListLine {
    Product product;
    std::string_view label;
};

constexpr std::array<PriceListLine, 16> kPriceList{{
    {Product::Maito, "Maito"},
    {Product::Liha, "Liha"},
    {Product::Villa, "Villa"},
    {Product::Muna, "Kanamuna"},
    {Product::Turkki, "Turkikset"},
    {Product::Rehu, "Rehu"},
    {Product::Puu, "Raakapuu"},
    {Product::Lauta, "Lauta"},
    {Product::Vihannes, "Vihannes"},
    {Product::Juusto, "Juusto"},
    {Product::Jauho, "Jauho"},
    {Product::Vilja, "Vilja"},
    {Product::Lanta, "Lanta"},
    {Product::Vaate, "Vaate"},
    {Product::Makkara, "Makkara"},
    {Product::Leivos, "Leivos"},
}};

// Nine spaces, the label padded to ten characters, ": " and the value.
std::string priceLine(std::string_view label, std::int64_t value) {
    std::string line(9, ' ');
    line += label;
    const std::size_t width = characterCount(label);
    if (width < 10) line.append(10 - width, ' ');
    return line + ": " + intText(value);
}

}  // namespace

std::optional<Product> productWithPanelTitle(std::string_view title) {
    for (const ProductInfo& p : kProducts)
        if (p.panelName == title) return p.product;
    return std::nullopt;
}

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

std::string adjustmentText(int adjustment) {
    return adjustment > 0 ? "+" + intText(adjustment) : intText(adjustment);
}

std::int32_t saleUnitPrice(const GameState& s, Product p) {
    return add32(autoSaleUnitPrice(s, p), seasonAdjustment(s, p));
}

std::int32_t autoSaleUnitPrice(const GameState& s, Product p) {
    return add32(s.basePrice[p], s.priceDrift[p]);
}

std::int32_t feedUnitPrice(const GameState& s) {
    return s.basePrice[Product::Rehu];
}

std::string priceListCaption(const GameState& s) {
    return " Pörssikurssit :" + intText(s.day) + "." + intText(s.month) + "." + intText(s.year);
}

std::vector<std::string> priceListLines(const GameState& s) {
    std::int64_t sum = 0;
    for (const ProductInfo& p : kProducts) sum += s.priceDrift[p.product];
    const auto average = static_cast<std::int64_t>(
        std::floor(static_cast<double>(sum) / static_cast<double>(kProductCount)));

    std::vector<std::string> lines;
    for (const PriceListLine& l : kPriceList)
        lines.push_back(priceLine(l.label, s.priceDrift[l.product]));
    lines.emplace_back(9, ' ');
    lines.push_back(priceLine("Keskiarvo", average));
    return lines;
}

void showPriceList(Game& game) {
    game.host.showReport(priceListCaption(game.state), priceListLines(game.state));
}

}  // namespace kontio
