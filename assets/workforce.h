// The hired help: the fourteen kinds with their pictures, base wages and
// descriptions, hiring and dismissing (with the dismissed worker's lawsuit),
// wages, overtime, and the stress and motivation verdicts of the workforce.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/game.h"
#include "state/translation.h"

namespace kontio {

struct HelpKind {
    WorkerType type;
    std::string_view name;     // the list text, by which the screen finds the kind
    std::string_view picture;  // the detail panel's picture
    std::int32_t baseWage;     // "Peruspalkka/kk", the centre of the wage bar
    bool wageSettable;         // Nahkuri and the watchdog have a fixed wage
    bool overtimeSettable;     // whether the overtime buttons work for the kind
    std::string_view description;
};

// The kinds in the order of the workforce list.
inline constexpr std::array<HelpKind, kWorkerTypeCount> kHelpKinds{{
    {WorkerType::Nahkuri, N_("Nahkuri"), "\\Kuvat\\ihmiset\\nahkuri.jpg", 500, false, false,
     N_("Nahkuri nylkee kettusi turkeiksi. Nahkurilla ei ole kuukausipalkkaa vaan 500 per "
        "nylkeminen.")},
    {WorkerType::Puutarhuri, N_("Puutarhuri"), "\\Kuvat\\ihmiset\\puutarhuri.jpg", 4000, true, true,
     N_("Puutarhuri hoitaa kasvihuoneesi ja kerää sen sadon.")},
    {WorkerType::Ompelija, N_("Ompelija"), "\\Kuvat\\ihmiset\\ompelija.jpg", 5000, true, true,
     N_("Ompelija kutoo villastasi vaatteita.")},
    {WorkerType::Leipuri, N_("Leipuri"), "\\Kuvat\\ihmiset\\leipuri.jpg", 5000, true, true,
     N_("Leipuri tuottaa leipää sekä leivoksia. Leipään riittää jauhot, mutta leivoksiin tarvitaan "
        "myös kananmunia.")},
    {WorkerType::Myllari, N_("Mylläri"), "\\Kuvat\\ihmiset\\mylläri.jpg", 3000, true, true,
     N_("Mylläri jauhaa viljasi jauhoksi.")},
    {WorkerType::Teurastaja, N_("Teurastaja"), "\\Kuvat\\ihmiset\\teurastaja.jpg", 5000, true, true,
     N_("Teurastaja teurastaa eläimesi tehokkaammin ja tuottaa makkaroita ja muita "
        "lihatuotteita.")},
    {WorkerType::Metsuri, N_("Metsuri"), "\\Kuvat\\ihmiset\\metsuri.jpg", 7000, true, true,
     N_("Metsuri hakkaa metsääsi")},
    {WorkerType::Meijerityontekija, N_("Meijerityöntekijä"), "\\Kuvat\\ihmiset\\meijeri.jpg", 5000,
     true, true, N_("Meijerityöntekijä tuottaa maidostasi juustoa.")},
    {WorkerType::Vahtikoira, N_("Vahtikoira"), "\\Kuvat\\ihmiset\\koira.jpg", 100, false, false,
     N_("Dobermanni pitää kettutytöt sekä porkkanavarkaat hyvin loitolla tilastasi. Dobermanni "
        "syö 100 edestä koiranmuonaa kuukaudessa.")},
    {WorkerType::Siivooja, N_("Siivooja"), "\\Kuvat\\ihmiset\\siivooja.jpg", 3000, true, true,
     N_("Siivooja pitää tilasi hygienian kunnossa ja estää ikäviä tautitapauksia.")},
    {WorkerType::Kirvesmies, N_("Kirvesmies"), "\\Kuvat\\ihmiset\\kirvesmies.jpg", 5000, true, true,
     N_("Kirvesmies työskentelee sahallasi ja höylää raakapuusta lankkuja.")},
    {WorkerType::Kirjanpitaja, N_("Kirjanpitäjä"), "\\Kuvat\\ihmiset\\kirjanpitäjä.jpg", 3000, true,
     false, N_("Kirjanpitäjä hoitaa rahalliset asiasi kuten verotuksen ja laskut.")},
    {WorkerType::Tallimestari, N_("Tallimestari"), "\\Kuvat\\ihmiset\\Tallimestari.jpg", 7000, true,
     true, N_("Tallimestari hoitaa hevostallisi kunnon ja pitää ratsastustunteja.")},
    {WorkerType::Siementaja, N_("Siementäjä"), "\\Kuvat\\ihmiset\\siementäjä.jpg", 3000, true,
     false, N_("Keinosiementäjä pitää yllä eläimien lisääntymistä.")},
}};

// The machines of N_("Koneistus"): names only, with no price and no effect.
inline constexpr std::array<std::string_view, 5> kMachines{
    N_("Traktori"), N_("Puimuri"), N_("Ompelukone"), N_("Lypsykone"), N_("Hautomakone")};

// The kind whose list text this is; nullptr for a machine or anything else.
const HelpKind* helpKindNamed(std::string_view listText);
const HelpKind& helpKind(WorkerType kind);

// The wage bar reaches this far either side of the base wage.
inline constexpr int kWageBarReach = 1000;

// Where the wage bar stands for a wage: its distance from the base wage, held
// at the bar's ends for a wage that a negotiation has taken past them.
int wageBarValue(const HelpKind& kind, std::int64_t wage);

// Every hired worker of the fourteen kinds, without a 32-bit limit.
std::int64_t workerTotal(const GameState& s);

inline constexpr std::string_view kTooManyWorkers = N_("Et voi palkata enempää työntekijöitä.");
inline constexpr std::string_view kWageBillTooLarge =
    N_("Palkkasummasi ei voi kasvaa näin suureksi.");

// The kind's name as the subject of a sentence, marked for the catalogues
// (kWorkerAsSubject); the same Finnish as its name.
std::string_view subjectOf(WorkerType kind);

// Hires one worker of the kind. There is no cost and no cash test; only a
// count or a wage bill past the fields' width is refused, with a message.
// True when the worker was hired.
bool hireWorker(Game& game, WorkerType kind);

inline constexpr std::string_view kLawsuitPicture = "\\Kuvat\\sattumat\\tuomari.jpg";
// The lawsuit's text: the kind of help, then the compensation.
inline constexpr std::string_view kLawsuitText =
    N_("%1 ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit korvaamaan :%2");

// Dismisses one worker of the kind, if any is hired; then one time in three
// the dismissed worker sues and the player pays a compensation out of cash
// (the event window tells how much). True when a worker was dismissed.
bool dismissWorker(Game& game, WorkerType kind);

// Sets the monthly wage of one worker of a kind whose wage can be set. A wage
// that would take the wage bill past its width is refused with a message and
// nothing changes; false then.
bool setWage(Game& game, WorkerType kind, std::int64_t wage);

// Switches overtime on or off for every kind but Nahkuri and the watchdog.
void setOvertime(Game& game, WorkerType kind, bool on);

// The stress verdict for a workforce of the given size: "" with nobody hired,
// otherwise by the number of kinds that work no overtime.
std::string_view stressVerdict(const GameState& s, std::int64_t workers);

// The motivation verdict for a workforce of the given size: "" with nobody
// hired, otherwise the motivations are worked out afresh and judged by their sum.
std::string_view motivationVerdict(Game& game, std::int64_t workers);

}  // namespace kontio
