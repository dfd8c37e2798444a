// The life story of a retiring farmer.
#include "career/life_story.h"

#include "state/translation.h"

#include "career/status.h"

namespace kontio {

// Maps each of the three known game modes to its goal text; any other mode gives an empty view,
// and lifeStory still prints that goal line.
std::string_view careerGoal(std::string_view mode) {
    if (mode == modes::Vapaa) return N_("Menestyä mahdollisimman hyvin maataloudessa.");
    if (mode == modes::Miljoona) return N_("Kerätä mahdollisimman nopeasti miljoonan.");
    if (mode == modes::KymmenenVuotta)
        return N_("Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa.");
    return {};
}

// The free and ten-year modes are judged on the score and the million mode only on the year
// reached, so a million career's score never changes its verdict.
std::string_view goalVerdict(std::string_view mode, float s, int year) {
    if (mode == modes::Vapaa) {
        if (s < 50000) return N_("et ehtinyt saavuttaa mitään tavoitteita.");
        if (s < 200000) return N_("  saavutit itsellesi pienehkön maatilan ja eläkkeen.");
        return N_("saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston.");
    }
    // With careers starting in 1980, a million gathered in 1984 is fast, one in 1985 to 1989 is
    // average, and 1990 onward is slow.
    if (mode == modes::Miljoona) {
        if (year < 1985) return N_("Ehdit kerätä miljoonan todella nopeasti kasaan!");
        if (year < 1990) return N_("Ehdit kerätä miljoonan keskiverto nopeudella.");
        // The tenth year already counts as slow.
        return N_("Ehdit kerätä miljoonasi liian hitaasti.");
    }
    if (mode == modes::KymmenenVuotta) {
        if (s < 40000) return N_("Et saavuttanut 10 vuodessa aikaan paljoa mitään!");
        if (s < 100000) return N_("Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen.");
        return N_("Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!");
    }
    return {};
}

// Each bound includes its upper value: exactly 10000 gets "vaivaiset", while 10000.5 already gets
// "sopivat".
std::string_view moneyWord(float x) {
    // Nothing or a debt left is "only" that much.
    if (x <= 0) return N_("vain");
    if (x <= 10000) return N_("vaivaiset");
    if (x <= 50000) return N_("sopivat");
    if (x <= 100000) return N_("mukavat");
    if (x <= 200000) return N_("mahtavat");
    return N_("valtavat");
}

// One to nine animals go through the plural-aware fill so the translation can pick the form for
// the count; larger herds use plain fills.
std::string animalsLine(std::int64_t n) {
    if (n < 1) return N_("Et omista yhtään eläintä, joka on surkeasti!");
    if (n < 10)
        return fillCount(NP_("Omistat vaivaiset %1 eläintä.", "Omistat vaivaiset %1 eläintä."), n,
                         {intText(n)});
    if (n < 50) return fill(N_("Omistat kohtalaiset %1 eläintä."), {intText(n)});
    return fill(N_("Omistat valtavat %1 eläintä, joka on suurtilallisen merkki."), {intText(n)});
}

// Bands are 0, 1, 2 to 5, 6 to 8 and 9 or more; for example, 7 buildings gets the plain line
// without "vain".
std::string buildingsLine(int n) {
    if (n < 1) return N_("Et rakentanut tilallesi yhtään rakennusta!");
    // A few buildings get a modest line of their own.
    if (n == 1) return N_("Rakennutit tilallesi vain yhden rakennuksen.");
    if (n <= 5) return fill(N_("Rakennutit tilallesi vain %1 rakennusta."), {intText(n)});
    if (n <= 8) return fill(N_("Rakennutit tilallesi %1 rakennusta."), {intText(n)});
    return fill(N_("Rakennutit tilallesi valtavat %1 rakennusta!"), {intText(n)});
}

// Bands are under 1, 1 to 9, 10 to 49, 50 to 100 inclusive and over 100 hectares.
std::string landLine(int n) {
    if (n < 1) return N_("Et omistanut yhtään hehtaaria maata, joka on todella huonosti!");
    if (n < 10)
        return fillCount(NP_("Maata omistit vain vaivaiset %1 hehtaaria.",
                             "Maata omistit vain vaivaiset %1 hehtaaria."),
                         n, {intText(n)});
    if (n < 50) return fill(N_("Omistit maata kohtalaiset %1 hehtaaria."), {intText(n)});
    // Between the middling and the vast holdings.
    if (n <= 100) return fill(N_("Omistit maata mukavat %1 hehtaaria."), {intText(n)});
    return fill(N_("Omistit maata valtavat %1 hehtaaria, joka on hyvin!"), {intText(n)});
}

// Only one to nine workers use the plural-aware fill; ten or more get the "joka on hyvin" line.
std::string workersLine(std::int64_t n) {
    if (n < 1) return N_("Sinulla ei ole yhtään työntekijää.");
    if (n < 10)
        return fillCount(
            NP_("Sinulla on %1 alaista palkkalistoilla.", "Sinulla on %1 alaista palkkalistoilla."),
            n, {intText(n)});
    return fill(N_("Sinulla on %1 alaista palkkalistoilla, joka on hyvin."), {intText(n)});
}

// Upper bounds are inclusive, so a score of exactly 200000 is still "ihan hyvä" rather than
// "todella taitava".
std::string_view closingJudgement(float s) {
    if (s <= 10000)
        return N_("Loppujen lopuksi olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta.");
    if (s <= 50000) return N_("Sinusta ei vain ole kunnon maanviljelijäksi.");
    if (s <= 100000) return N_("Osaat maatilan hoidon, mutta et menesty taloudellisesti.");
    if (s <= 200000)
        return N_("Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti.");
    if (s <= 400000)
        return N_("Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti.");
    return N_("Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!");
}

// The comparison is strict, so a net worth of exactly one million has not been gathered.
bool millionGathered(const GameState& s) {
    return s.cash + s.depositBalance - s.loanBalance > 1000000.0f;
}

// Takes the loan off before adding the deposits, an order unlike millionGathered's, so near a
// large sum the two can round differently.
float storyNetWorth(const GameState& s) {
    F32 net = s.cash;
    net -= s.loanBalance;
    net += s.depositBalance;
    return net;
}

// The goal, verdict and money lines go by the game mode; the ownership lines go by farmWorth; the
// closing line goes by s.score. The career length is s.year minus 1980, so retiring in 1992 prints
// "12 vuoden".
std::vector<std::string> lifeStory(const GameState& s) {
    const FarmWorth w = farmWorth(s);
    const float netWorth = storyNetWorth(s);
    const std::string_view mode = s.gameMode;
    // A million career retired by hand before its million says so.
    const std::string_view verdict = mode == modes::Miljoona && !millionGathered(s)
                                         ? kMillionMissedVerdict
                                         : goalVerdict(mode, s.score, s.year);
    std::vector<std::string> lines{
        "",
        N_("         Sinun tarinasi:"),
        "",
        N_("    Aloitit maatalous uran vuonna 1980 ja jäit"),
        fill(N_("   eläkkeelle vuonna %1. Tavoitteenasi oli "), {intText(s.year)}),
        fill(N_("        %1"), {word(careerGoal(mode))}),
        fillCount(NP_("          ja näiden %1 vuoden", "          ja näiden %1 vuoden"),
                  s.year - 1980, {intText(s.year - 1980)}),
        fill(N_("  aikana %1"), {word(verdict)}),
    };
    // The million mode prints no money-left line; its verdict already speaks of the million.
    if (mode != modes::Miljoona)
        lines.push_back(fill(N_("  Rahaa sinulle jäi kouraan %1 %2 yhteensä."),
                             {word(moneyWord(netWorth)), floatText(netWorth)}));
    // Each ownership line is always pushed, even for zero counts, since every band, including the
    // lowest, returns text.
    lines.push_back(animalsLine(w.animals));
    lines.push_back(buildingsLine(w.buildings));
    lines.push_back(landLine(w.land));
    lines.push_back(workersLine(w.workers));
    lines.emplace_back(closingJudgement(s.score));
    lines.emplace_back("");
    lines.emplace_back(N_("       Loppu......."));
    return lines;
}

}  // namespace kontio
