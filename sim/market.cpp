// Market offsets: once a month every good's offset takes a random step; an
// offset that climbs past its ceiling crashes back to 0 and makes the news, one
// that falls below its floor is held there.
#include "sim/market.h"

#include "state/translation.h"

#include <array>
#include <string>

namespace kontio {

namespace {

// How a good's offset moves: the step is CInt(drift + k * Rnd - c); above the
// ceiling it crashes, below floorBelow it is set to floorTo.
struct MarketRule {
    Product product;
    int k;
    int c;
    int ceiling;
    int floorBelow;
    int floorTo;
};

using P = Product;

// In the order the offsets are stepped, one draw each.
constexpr std::array<MarketRule, kProductCount> kStepOrder{{
    {P::Maito, 3, 1, 5, -2, -2},
    {P::Liha, 5, 2, 10, -3, -3},
    {P::Villa, 5, 2, 10, -3, -3},
    {P::Muna, 3, 1, 5, -2, -2},
    {P::Turkki, 50, 24, 200, -100, -100},
    {P::Rehu, 5, 2, 6, -2, -2},
    {P::Puu, 5, 2, 20, -3, -3},
    {P::Lauta, 5, 2, 30, -4, -4},
    {P::Vihannes, 3, 1, 20, -5, -5},
    {P::Juusto, 3, 1, 10, -6, -6},
    {P::Vilja, 3, 1, 10, -3, -3},
    {P::Jauho, 6, 2, 20, -4, -4},
    {P::Lanta, 3, 1, 5, -2, -2},
    {P::Vaate, 20, 9, 40, -20, -20},
    // Bread is held at -8 only once it falls below -10.
    {P::Leipa, 11, 5, 20, -10, -8},
    {P::Makkara, 10, 4, 20, -8, -8},
    {P::Leivos, 15, 9, 20, -10, -10},
}};

// Crashes and floors are checked in this order; the last good to crash is the
// one the news names.
constexpr std::array<Product, kProductCount> kCheckOrder{
    P::Maito,  P::Liha,  P::Villa,    P::Muna,    P::Turkki, P::Rehu,
    P::Puu,    P::Lauta, P::Vihannes, P::Vilja,   P::Jauho,  P::Lanta,
    P::Juusto, P::Vaate, P::Leipa,    P::Makkara, P::Leivos,
};

const MarketRule& ruleOf(Product p) {
    for (const MarketRule& r : kStepOrder)
        if (r.product == p) return r;
    return kStepOrder[0];  // every good has a rule
}

std::string crashNews(int r, const TextArg& n) {
    switch (r) {
        case 1:
            return fill(N_("Pörssiromahdus! %1 hinta romahti kerralla alas. Onko maaseudun "
                           "tulevaisuus vaakalaudalla tuotannon suhteen?"),
                        {n});
        case 2:
            return fill(N_("%1 hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean "
                           "hinnan suhteen arvioivat asiantuntijat."),
                        {n});
        case 3:
            return fill(N_("%1 romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi %1 "
                           "hinnan suureen alamäkeen."),
                        {n});
        case 4:
            return fill(N_("Kurssit laskivat roimasti. %1 hinta teki tänään roiman laskun "
                           "pörssissä. Maatalous saattaa kärsiä tästä, mutta ostajat ovat "
                           "tyytyväisiä."),
                        {n});
        default:
            return fill(N_("Suuri kurssiromahdus tänään. %1 kurssi tipahti alas tänään "
                           "iltapäivällä. Maatilanyrittäjät ovat huolissaan tulevaisuudestaan."),
                        {n});
    }
}

}  // namespace

void moveMarketPrices(Game& game) {
    GameState& s = game.state;

    for (const MarketRule& r : kStepOrder) {
        I16& drift = s.priceDrift[r.product];
        drift = CInt(drift + r.k * game.rnd() - r.c);
    }

    bool crashed = false;
    Product named = Product::Maito;
    for (Product p : kCheckOrder) {
        if (s.priceDrift[p] > ruleOf(p).ceiling) {
            s.priceDrift[p] = 0;
            crashed = true;
            named = p;
        }
    }

    if (crashed) {
        const int r = game.rndInt(5) + 1;
        const TextArg n = word(kGoodInSentence, info(named).genitive);
        game.host.postNotice(fill(N_("%1 kurssi romahti!"), {n}));
        game.host.showEvent("\\Kuvat\\sattumat\\lehti.jpg", crashNews(r, n));
    }

    for (Product p : kCheckOrder) {
        const MarketRule& rule = ruleOf(p);
        if (s.priceDrift[p] < rule.floorBelow) s.priceDrift[p] = rule.floorTo;
    }
}

}  // namespace kontio
