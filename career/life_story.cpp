// The life story of a retiring farmer.
#include "career/life_story.h"

#include "career/status.h"

namespace kontio {

std::string_view careerGoal(std::string_view mode) {
    if (mode == modes::Vapaa) return "Menestyä mahdollisimman hyvin maataloudessa.";
    if (mode == modes::Miljoona) return "Kerätä mahdollisimman nopeasti miljoonan.";
    if (mode == modes::KymmenenVuotta)
        return "Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa.";
    return {};
}

std::string_view goalVerdict(std::string_view mode, float s, int year) {
    if (mode == modes::Vapaa) {
        if (s < 50000) return "et ehtinyt saavuttaa mitään tavoitteita.";
        if (s < 200000) return "  saavutit itsellesi pienehkön maatilan ja eläkkeen.";
        return "saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston.";
    }
    if (mode == modes::Miljoona) {
        if (year < 1985) return "Ehdit kerätä miljoonan todella nopeasti kasaan!";
        if (year < 1990) return "Ehdit kerätä miljoonan keskiverto nopeudella.";
        // The tenth year already counts as slow.
        return "Ehdit kerätä miljoonasi liian hitaasti.";
    }
    if (mode == modes::KymmenenVuotta) {
        if (s < 40000) return "Et saavuttanut 10 vuodessa aikaan paljoa mitään!";
        if (s < 100000) return "Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen.";
        return "Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!";
    }
    return {};
}

std::string_view moneyWord(float x) {
    // Nothing or a debt left is "only" that much.
    if (x <= 0) return "vain";
    if (x <= 10000) return "vaivaiset";
    if (x <= 50000) return "sopivat";
    if (x <= 100000) return "mukavat";
    if (x <= 200000) return "mahtavat";
    return "valtavat";
}

std::string animalsLine(std::int64_t n) {
    if (n < 1) return "Et omista yhtään eläintä, joka on surkeasti!";
    if (n < 10) return "Omistat vaivaiset " + intText(n) + " eläintä.";
    if (n < 50) return "Omistat kohtalaiset " + intText(n) + " eläintä.";
    return "Omistat valtavat " + intText(n) + " eläintä, joka on suurtilallisen merkki.";
}

std::string buildingsLine(int n) {
    if (n < 1) return "Et rakentanut tilallesi yhtään rakennusta!";
    // A few buildings get a modest line of their own.
    if (n == 1) return "Rakennutit tilallesi vain yhden rakennuksen.";
    if (n <= 5) return "Rakennutit tilallesi vain " + intText(n) + " rakennusta.";
    if (n <= 8) return "Rakennutit tilallesi " + intText(n) + " rakennusta.";
    return "Rakennutit tilallesi valtavat " + intText(n) + " rakennusta!";
}

std::string landLine(int n) {
    if (n < 1) return "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!";
    if (n < 10) return "Maata omistit vain vaivaiset " + intText(n) + " hehtaaria.";
    if (n < 50) return "Omistit maata kohtalaiset " + intText(n) + " hehtaaria.";
    // Between the middling and the vast holdings.
    if (n <= 100) return "Omistit maata mukavat " + intText(n) + " hehtaaria.";
    return "Omistit maata valtavat " + intText(n) + " hehtaaria, joka on hyvin!";
}

std::string workersLine(std::int64_t n) {
    if (n < 1) return "Sinulla ei ole yhtään työntekijää.";
    if (n < 10) return "Sinulla on " + intText(n) + " alaista palkkalistoilla.";
    return "Sinulla on " + intText(n) + " alaista palkkalistoilla, joka on hyvin.";
}

std::string_view closingJudgement(float s) {
    if (s <= 10000)
        return "Loppujen lopuksi olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta.";
    if (s <= 50000) return "Sinusta ei vain ole kunnon maanviljelijäksi.";
    if (s <= 100000) return "Osaat maatilan hoidon, mutta et menesty taloudellisesti.";
    if (s <= 200000)
        return "Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti.";
    if (s <= 400000)
        return "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti.";
    return "Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!";
}

float storyNetWorth(const GameState& s) {
    F32 net = s.cash;
    net -= s.loanBalance;
    net += s.depositBalance;
    return net;
}

std::vector<std::string> lifeStory(const GameState& s) {
    const FarmWorth w = farmWorth(s);
    const float netWorth = storyNetWorth(s);
    const std::string_view mode = s.gameMode;
    std::vector<std::string> lines{
        "",
        "         Sinun tarinasi:",
        "",
        "    Aloitit maatalous uran vuonna 1980 ja jäit",
        "   eläkkeelle vuonna " + intText(s.year) + ". Tavoitteenasi oli ",
        "        " + std::string(careerGoal(mode)),
        "          ja näiden " + intText(s.year - 1980) + " vuoden",
        "  aikana " + std::string(goalVerdict(mode, s.score, s.year)),
    };
    if (mode != modes::Miljoona)
        lines.push_back("  Rahaa sinulle jäi kouraan " + std::string(moneyWord(netWorth)) + " " +
                        floatText(netWorth) + " yhteensä.");
    lines.push_back(animalsLine(w.animals));
    lines.push_back(buildingsLine(w.buildings));
    lines.push_back(landLine(w.land));
    lines.push_back(workersLine(w.workers));
    lines.emplace_back(closingJudgement(s.score));
    lines.emplace_back("");
    lines.emplace_back("       Loppu.......");
    return lines;
}

}  // namespace kontio
