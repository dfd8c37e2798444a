// The goods as the products screen shows them, their unit prices in each kind
// of trade, and the printed price list of the market offsets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

// How the products screen and the automatic-selling panel show one good. The
// names of its controls and its panel title are in the goods table (tables.h).
struct CatalogueEntry {
    Product product;
    std::string_view hoverText;    // the screen's heading while the mouse is over the picture
    std::string_view pictureFile;  // the picture of the good's box, as the game names it
};

inline constexpr std::array<CatalogueEntry, kProductCount> kCatalogue{{
    {Product::Maito, N_("Tuotteet : Maito"), "\\Kuvat\\Tuotteet\\Maito.jpg"},
    {Product::Liha, N_("Tuotteet : Liha"), "\\Kuvat\\Tuotteet\\Liha.jpg"},
    {Product::Villa, N_("Tuotteet : Villa"), "\\Kuvat\\Tuotteet\\Villa.jpg"},
    {Product::Muna, N_("Tuotteet : Kananmuna"), "\\Kuvat\\Tuotteet\\Kananmuna.jpg"},
    {Product::Turkki, N_("Tuotteet : Turkikset"), "\\Kuvat\\Tuotteet\\Turkki.jpg"},
    {Product::Rehu, N_("Tuotteet : Rehu"), "\\Kuvat\\Tuotteet\\Rehu.jpg"},
    {Product::Puu, N_("Tuotteet : Puu"), "\\Kuvat\\Tuotteet\\Puu.jpg"},
    {Product::Lauta, N_("Tuotteet : Lauta"), "\\Kuvat\\Tuotteet\\Lauta.jpg"},
    {Product::Vihannes, N_("Tuotteet : Vihannes"), "\\Kuvat\\Tuotteet\\Vihannes.jpg"},
    {Product::Juusto, N_("Tuotteet : Juusto"), "\\Kuvat\\Tuotteet\\Juusto.jpg"},
    {Product::Jauho, N_("Tuotteet : Jauho"), "\\Kuvat\\Tuotteet\\Jauho.jpg"},
    {Product::Vilja, N_("Tuotteet : Vilja"), "\\Kuvat\\Tuotteet\\Vilja.jpg"},
    {Product::Lanta, N_("Tuotteet : Lanta"), "\\Kuvat\\Tuotteet\\Lannoite.jpg"},
    {Product::Leipa, N_("Tuotteet : Leipä"), "\\Kuvat\\Tuotteet\\Leipä.jpg"},
    {Product::Vaate, N_("Tuotteet : Vaate"), "\\Kuvat\\Tuotteet\\Vaate.jpg"},
    {Product::Makkara, N_("Tuotteet : Makkara"), "\\Kuvat\\Tuotteet\\Makkara.jpg"},
    {Product::Leivos, N_("Tuotteet : Leivos"), "\\Kuvat\\Tuotteet\\Leivos.jpg"},
}};

inline const CatalogueEntry& catalogue(Product p) {
    return kCatalogue[static_cast<std::size_t>(p)];
}

// The heading of the products screen while the mouse is over no good.
inline constexpr std::string_view kProductsHeading = N_("Tuotteet : ");

// The good whose trade-panel title is the given text ("Kananmuna" is Muna,
// "Lannoite" is Lanta); none for any other text.
std::optional<Product> productWithPanelTitle(std::string_view title);

// The season's term of a good's price on the products screen: +2, -2, +5, -5,
// +4 or 0 by the current season name.
int seasonAdjustment(const GameState& s, Product p);
// The term as the trade panel writes it: "+2", "-5", "0".
std::string adjustmentText(int adjustment);

// One unit sold on the products screen: base price, market offset and season.
std::int32_t saleUnitPrice(const GameState& s, Product p);
// One unit sold automatically: base price and market offset, no season.
std::int32_t autoSaleUnitPrice(const GameState& s, Product p);
// One unit of feed bought, by hand or automatically: the base price alone.
std::int32_t feedUnitPrice(const GameState& s);

// The price list's caption and lines as the report window prints them.
std::string priceListCaption(const GameState& s);
std::vector<std::string> priceListLines(const GameState& s);
// Prints the market offsets of the goods and their average into the report window.
void showPriceList(Game& game);

}  // namespace kontio
