// Wage negotiations: on a day of wage unrest, ten kinds of help may each ask
// for a raise. The player agrees, or refuses and risks the worker walking out
// with a compensation claim; a worker who thinks again asks for half as much.
#include "sim/wage_negotiations.h"

#include "state/translation.h"

#include <array>
#include <cstdint>
#include <string>

namespace kontio {

namespace {

struct Negotiator {
    WorkerType kind;
    const char* name;        // N, in the question and the notices
    const char* opening;     // the event window's opening text
    const char* quitPrefix;  // who walked out
};

using W = WorkerType;

constexpr const char* kOpeningEnd =
    N_(" on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.");

// In the order they are visited. The stable master is the first and the
// keenest; the carpenter's opening names no owner.
constexpr std::array<Negotiator, 10> kNegotiators{{
    {W::Tallimestari, "Tallimestari", "Tallimestarisi", "Tallimestarisi"},
    {W::Metsuri, "Metsuri", "Metsurisi", "Metsurisi"},
    {W::Puutarhuri, "Puutarhuri", "Puutarhurisi", "Puutarhurisi"},
    {W::Teurastaja, "Teurastaja", "Teurastajasi", "Teurastajasi"},
    {W::Meijerityontekija, "Meijerityöntekijä", "Meijerityöntekijäsi", "Meijerityöntekijäsi"},
    {W::Ompelija, "Ompelija", "Ompelijasi", "Ompelijasi"},
    {W::Leipuri, "Leipuri", "Leipurisi", "Leipurisi"},
    {W::Kirvesmies, "Kirvesmies", "Kirvesmies", "Kirvesmiessi"},
    {W::Myllari, "Mylläri", "Myllärisi", "Myllärisi"},
    {W::Siementaja, "Siementäjä", "Siementäjäsi", "Siementäjäsi"},
}};

// Negotiates with one kind that has opened. Returns false when a worker walked
// out, which ends the day's pass.
bool negotiate(Game& game, const Negotiator& who, std::int64_t demand) {
    GameState& s = game.state;
    const std::string n = who.name;
    game.host.showEvent("\\Kuvat\\sattumat\\lakimies.jpg", std::string(who.opening) + kOpeningEnd);
    const std::int64_t w0 = s.wage[who.kind];

    for (;;) {
        const bool yes = game.host.askYesNo(
            "Palkkaneuvottelut",
            n + " on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n" + n +
                " ilmoitti palkkavaatimukseksi " + intText(w0 + demand) +
                " / kk. Suostutko uuteen sopimukseen?",
            Icon::Critical);
        if (yes) {
            s.wage[who.kind] += demand;
            const char* agreed =
                who.kind == W::Tallimestari
                    ? "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on "
                    : "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on ";
            game.host.setEventText(agreed + intText(s.wage[who.kind]) + " / kk");
            game.host.postNotice(n + " sai palkankorotuksen");
            return true;
        }

        if (game.rndInt(2) + 1 == 1) {
            // One worker walks out and sends the bill for the unchanged wage.
            const std::int64_t claim =
                static_cast<std::int64_t>(Int(2.0 * s.wage[who.kind] * game.rnd())) + 1000;
            s.workerCount[who.kind] -= 1;
            game.host.message("Sopimus ei miellyttänyt. " + std::string(who.quitPrefix) +
                              " otti lopputilin ja jätti " + intText(claim) + " laskun sinulle!");
            s.cash -= claim;
            game.host.setEventText(std::string(who.quitPrefix) + " otti lopputilin ja " +
                                   intText(claim) + " korvausvaatimuksen");
            game.host.postNotice(n + " otti lopputilin");
            return false;
        }

        game.host.message(n + " miettii uutta palkkavaatimusta.");
        demand /= 2;
        game.host.setEventText("Neuvottelussa ei päästy vielä yhteisymmärrykseen");
    }
}

}  // namespace

void negotiateWages(Game& game) {
    GameState& s = game.state;
    for (const Negotiator& who : kNegotiators) {
        const W k = who.kind;
        const int chance = k == W::Tallimestari ? game.rndInt(2) + 1 : game.rndInt(32) + 1;
        const double unrest = s.wage[k] - Int(2.0 * s.standardWage[k] * game.rnd()) + 100;
        const std::int64_t demand = game.rndInt(500) + 100;

        const bool opens = s.workerCount[k] > 0 && chance == 1 && unrest < 3 &&
                           static_cast<std::int64_t>(s.wage[k]) < s.standardWage[k] + demand;
        if (opens && !negotiate(game, who, demand)) return;
    }
}

}  // namespace kontio
