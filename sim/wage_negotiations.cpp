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
    const char* name;        // N, in the question and the notices (kWorkerAsSubject)
    const char* opening;     // the event window's opening text
    const char* quitPrefix;  // who walked out
};

using W = WorkerType;

// In the order they are visited. The stable master is the first and the
// keenest; the carpenter's opening names no owner.
constexpr std::array<Negotiator, 10> kNegotiators{{
    {W::Tallimestari, C_("worker as a subject", "Tallimestari"), N_("Tallimestarisi"),
     N_("Tallimestarisi")},
    {W::Metsuri, C_("worker as a subject", "Metsuri"), N_("Metsurisi"), N_("Metsurisi")},
    {W::Puutarhuri, C_("worker as a subject", "Puutarhuri"), N_("Puutarhurisi"),
     N_("Puutarhurisi")},
    {W::Teurastaja, C_("worker as a subject", "Teurastaja"), N_("Teurastajasi"),
     N_("Teurastajasi")},
    {W::Meijerityontekija, C_("worker as a subject", "Meijerityöntekijä"),
     N_("Meijerityöntekijäsi"), N_("Meijerityöntekijäsi")},
    {W::Ompelija, C_("worker as a subject", "Ompelija"), N_("Ompelijasi"), N_("Ompelijasi")},
    {W::Leipuri, C_("worker as a subject", "Leipuri"), N_("Leipurisi"), N_("Leipurisi")},
    {W::Kirvesmies, C_("worker as a subject", "Kirvesmies"),
     C_("worker as a subject", "Kirvesmies"), N_("Kirvesmiessi")},
    {W::Myllari, C_("worker as a subject", "Mylläri"), N_("Myllärisi"), N_("Myllärisi")},
    {W::Siementaja, C_("worker as a subject", "Siementäjä"), N_("Siementäjäsi"),
     N_("Siementäjäsi")},
}};

// Negotiates with one kind that has opened. Returns false when a worker walked
// out, which ends the day's pass.
bool negotiate(Game& game, const Negotiator& who, std::int64_t demand) {
    GameState& s = game.state;
    const TextArg n = word(kWorkerAsSubject, who.name);
    game.host.showEvent(
        "\\Kuvat\\sattumat\\lakimies.jpg",
        fill(N_("%1 on tyytymätön palkkaan ja haluaa palkankorotuksen. "
                "Palkkaneuvottelut ovat käynnissä."),
             {word(who.kind == W::Kirvesmies ? kWorkerAsSubject : "", who.opening)}));
    const std::int64_t w0 = s.wage[who.kind];

    for (;;) {
        const bool yes = game.host.askYesNo(
            N_("Palkkaneuvottelut"),
            fill(N_("%1 on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n%1 "
                    "ilmoitti palkkavaatimukseksi %2 / kk. Suostutko uuteen sopimukseen?"),
                 {n, intText(w0 + demand)}),
            Icon::Critical);
        if (yes) {
            s.wage[who.kind] += demand;
            const char* agreed =
                who.kind == W::Tallimestari
                    ? N_("Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on %1 / kk")
                    : N_("Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on %1 / kk");
            game.host.setEventText(fill(agreed, {intText(s.wage[who.kind])}));
            game.host.postNotice(fill(N_("%1 sai palkankorotuksen"), {n}));
            return true;
        }

        if (game.rndInt(2) + 1 == 1) {
            // One worker walks out and sends the bill for the unchanged wage.
            const std::int64_t claim =
                static_cast<std::int64_t>(Int(2.0 * s.wage[who.kind] * game.rnd())) + 1000;
            s.workerCount[who.kind] -= 1;
            game.host.message(
                fill(N_("Sopimus ei miellyttänyt. %1 otti lopputilin ja jätti %2 laskun sinulle!"),
                     {word(who.quitPrefix), intText(claim)}));
            s.cash -= claim;
            game.host.setEventText(fill(N_("%1 otti lopputilin ja %2 korvausvaatimuksen"),
                                        {word(who.quitPrefix), intText(claim)}));
            game.host.postNotice(fill(N_("%1 otti lopputilin"), {n}));
            return false;
        }

        game.host.message(fill(N_("%1 miettii uutta palkkavaatimusta."), {n}));
        demand /= 2;
        game.host.setEventText(N_("Neuvottelussa ei päästy vielä yhteisymmärrykseen"));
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
