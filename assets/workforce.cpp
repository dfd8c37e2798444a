// The hired help: hiring, dismissing and the lawsuit, wages, overtime, and
// the verdicts on the workforce's stress and motivation.
#include "assets/workforce.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "state/shared.h"

namespace kontio {

namespace {

// Whether the monthly wage bill, with one kind's count and wage replaced,
// still fits the width of the wage fields (each kind's share and the total).
bool wageBillFits(const GameState& s, WorkerType changed, std::int64_t count, std::int64_t wage) {
    std::int64_t sum = 0;
    for (WorkerType k : kWageOrder) {
        const std::int64_t c = k == changed ? count : std::int64_t{s.workerCount[k]};
        const std::int64_t w = k == changed ? wage : std::int64_t{s.wage[k]};
        const std::int64_t share = c * w;
        if (!std::in_range<std::int32_t>(share)) return false;
        sum += share;
    }
    return std::in_range<std::int32_t>(sum);
}

}  // namespace

const HelpKind* helpKindNamed(std::string_view listText) {
    for (const HelpKind& k : kHelpKinds)
        if (k.name == listText) return &k;
    return nullptr;
}

const HelpKind& helpKind(WorkerType kind) {
    for (const HelpKind& k : kHelpKinds)
        if (k.type == kind) return k;
    return kHelpKinds.front();  // every kind is in the list
}

int wageBarValue(const HelpKind& kind, std::int64_t wage) {
    return static_cast<int>(
        std::clamp<std::int64_t>(wage - kind.baseWage, -kWageBarReach, kWageBarReach));
}

std::int64_t workerTotal(const GameState& s) {
    std::int64_t total = 0;
    for (const I32& count : s.workerCount) total += count;
    return total;
}

bool hireWorker(Game& game, WorkerType kind) {
    GameState& s = game.state;
    const std::int64_t count = std::int64_t{s.workerCount[kind]} + 1;
    if (!std::in_range<std::int32_t>(count)) {
        game.host.message(kTooManyWorkers);
        return false;
    }
    if (!wageBillFits(s, kind, count, s.wage[kind])) {
        game.host.message(kWageBillTooLarge);
        return false;
    }
    s.workerCount[kind] = count;
    return true;
}

bool dismissWorker(Game& game, WorkerType kind) {
    GameState& s = game.state;
    if (s.workerCount[kind] <= 0) return false;
    s.workerCount[kind] -= 1;

    // One time in three the dismissed worker takes the farmer to court.
    if (game.rndInt(3) + 1 != 1) return true;
    const double award = Int(3000 + (double{s.cash} / 5) * game.rnd()) + 500;
    // Deep in debt the cash share turns negative; the court then awards
    // nothing rather than paying the farmer.
    const std::int32_t compensation = fitTo<std::int32_t>(std::max(award, 0.0));
    s.cash -= compensation;
    game.host.showEvent(
        kLawsuitPicture,
        fill(kLawsuitText, {word(kWorkerAsSubject, subjectOf(kind)), intText(compensation)}));
    return true;
}

std::string_view subjectOf(WorkerType kind) {
    // Each kind as the subject of a sentence; the Finnish is the kind's name.
    static constexpr std::array<const char*, kWorkerTypeCount> kSubjects{
        C_("worker as a subject", "Nahkuri"),      C_("worker as a subject", "Puutarhuri"),
        C_("worker as a subject", "Ompelija"),     C_("worker as a subject", "Leipuri"),
        C_("worker as a subject", "Mylläri"),      C_("worker as a subject", "Teurastaja"),
        C_("worker as a subject", "Metsuri"),      C_("worker as a subject", "Meijerityöntekijä"),
        C_("worker as a subject", "Vahtikoira"),   C_("worker as a subject", "Siivooja"),
        C_("worker as a subject", "Kirvesmies"),   C_("worker as a subject", "Kirjanpitäjä"),
        C_("worker as a subject", "Tallimestari"), C_("worker as a subject", "Siementäjä"),
    };
    for (std::size_t i = 0; i < kHelpKinds.size(); ++i)
        if (kHelpKinds[i].type == kind) return kSubjects[i];
    return helpKind(kind).name;
}

bool setWage(Game& game, WorkerType kind, std::int64_t wage) {
    GameState& s = game.state;
    if (!std::in_range<std::int32_t>(wage) || !wageBillFits(s, kind, s.workerCount[kind], wage)) {
        game.host.message(kWageBillTooLarge);
        return false;
    }
    s.wage[kind] = wage;
    return true;
}

void setOvertime(Game& game, WorkerType kind, bool on) {
    if (kind == WorkerType::Nahkuri || kind == WorkerType::Vahtikoira) return;
    game.state.overtime[kind] = on ? kTrue : kFalse;
}

std::string_view stressVerdict(const GameState& s, std::int64_t workers) {
    if (workers < 1) return "";
    const auto rested = std::count(s.overtime.begin(), s.overtime.end(), kFalse);
    if (rested < 6) return N_("Burnout!");
    if (rested < 9) return N_("Lievä stressi");
    if (rested < 13) return N_("Ei stressiä");
    return N_("Rento meininki");
}

std::string_view motivationVerdict(Game& game, std::int64_t workers) {
    if (workers < 1) return "";
    computeMotivation(game);
    std::int64_t sum = 0;
    for (const I16& m : game.state.motivation) sum += m;
    if (sum < -5) return N_("Surkea!");
    if (sum < -2) return N_("Huono");
    if (sum < 2) return N_("Normaali");
    if (sum < 5) return N_("Hyvä");
    return N_("Todella hyvä");
}

}  // namespace kontio
