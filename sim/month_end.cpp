// The month's accounts: loan and deposit interest, the loan instalment, the
// electricity and water bill, wages less the employment subsidy, the monthly
// report, the history appends and the riding-lesson income.
#include "sim/month_end.h"

#include "state/translation.h"

#include <array>
#include <string>

#include "state/fault_handler.h"
#include "state/shared.h"

namespace kontio {

namespace {

// The kinds whose workers earn the employment subsidy (not Nahkuri nor the watchdog).
constexpr std::array<WorkerType, 12> kSubsidised{
    WorkerType::Metsuri,           WorkerType::Puutarhuri,   WorkerType::Leipuri,
    WorkerType::Meijerityontekija, WorkerType::Ompelija,     WorkerType::Teurastaja,
    WorkerType::Myllari,           WorkerType::Siivooja,     WorkerType::Kirvesmies,
    WorkerType::Kirjanpitaja,      WorkerType::Tallimestari, WorkerType::Siementaja,
};

// The subsidy for each hired worker, by the month's turnover.
std::int64_t subsidyRate(std::int64_t turnover) {
    if (turnover < 5000) return 2500;
    if (turnover < 10000) return 2000;
    if (turnover < 20000) return 1000;
    if (turnover < 30000) return 500;
    return 0;
}

// The electricity and water bill of the barn, silo, storage and buildings.
double utilityBill(const GameState& s) {
    const Buildings& b = s.buildings;
    const int built = b.sewingShop + b.sawmill + b.dairy + b.greenhouse + b.mill + b.bakery +
                      b.slaughterhouse + b.feedPlant + b.stable;
    double bill =
        (2.0 * s.barnCapacity + 0.5 * s.siloCapacity + 0.5 * s.storageCapacity + built) * 2;
    if (s.seasonName == "Talvi") bill = Int(bill * 1.5);
    if (s.seasonName == "Kesä") bill = Int(bill * 0.5);
    return bill;
}

std::string amountText(double v) {
    return v == Int(v) ? intText(std::int64_t(v)) : floatText(float(v));
}

}  // namespace

void settleMonth(Game& game) {
    GameState& s = game.state;
    auto step = [&](auto&& statement) { trap(game, statement); };

    // Interest.
    if (s.loanBalance > 0) step([&] { s.loanBalance = s.loanBalance + s.loanBalance * 0.004; });
    if (s.depositBalance > 0)
        step([&] { s.depositBalance = s.depositBalance + s.depositBalance * 0.002; });

    // The loan: instalments start when the repayment delay has run out.
    if (s.repaymentDelay != 0 && s.loanBalance > 0) step([&] { s.repaymentDelay -= 1; });
    double instalment = 0;
    if (s.repaymentDelay == 0 && s.loanBalance > 0) {
        step([&] { instalment = Int(s.loanBalance / 4.0); });
        if (s.loanBalance < 600) step([&] { instalment = s.loanBalance; });
        step([&] { s.cash -= Int(instalment); });
        step([&] { s.loanBalance -= Int(instalment); });
        step([&] { s.cash = Int(s.cash); });
        // A fraction of less than one left over is written off, so that the loan
        // ends instead of growing by its interest for ever.
        if (s.loanBalance < 1) step([&] { s.loanBalance = 0; });
    }

    double bill = 0;
    step([&] { bill = utilityBill(s); });

    std::int64_t wages = 0;
    step([&] { computeTotalWages(game); });
    step([&] { wages = s.totalWages; });

    std::int64_t subsidy = 0;
    step([&] {
        const std::int64_t t = std::int64_t{s.monthTurnover} -
                               1000 * std::int64_t{s.workerCount[WorkerType::Kirjanpitaja]};
        std::int64_t workers = 0;
        for (WorkerType k : kSubsidised) workers += s.workerCount[k];
        subsidy = subsidyRate(t) * workers;
    });
    if (subsidy > wages) subsidy = wages;

    const std::int64_t netWages = wages + std::int64_t{s.overtimePay} - subsidy;
    const std::int64_t netTurnover =
        std::int64_t{s.monthTurnover} - netWages - std::int64_t(Int(bill));

    // The monthly report.
    step([&] {
        std::vector<std::string> lines{N_("  Kuukauden menot:              Kuukauden tulot:"), ""};
        lines.push_back(fill(N_("  Sähkö ja vesilasku :%1"), {amountText(bill)}));
        if (wages > 0) {
            lines.push_back(fill(N_("            Palkat :%1"), {intText(wages)}));
            if (s.overtimePay > 0)
                lines.push_back(fill(N_(" Ylityö korvaukset :%1"), {intText(s.overtimePay)}));
            lines.push_back(fill(N_("  Työllistämistuki :%1"), {intText(subsidy)}));
            lines.push_back(fill(N_("       Nettopalkat :%1"), {intText(netWages)}));
        }
        if (instalment > 0) {
            lines.emplace_back();
            lines.push_back(fill(N_("    Lainan lyhennys :%1"), {amountText(float(instalment))}));
        }
        if (s.ridingIncome > 0)
            lines.push_back(fill(N_("                               Ratsastustunnit :%1"),
                                 {intText(s.ridingIncome)}));
        lines.emplace_back();
        lines.emplace_back();
        lines.push_back(
            fill(N_("                           Brutto Tulot :%1"), {intText(s.monthTurnover)}));
        lines.push_back(
            fill(N_("                           Netto Liikevaihto :%1"), {intText(netTurnover)}));
        game.host.showReport(
            fill(N_("%1 - Kuukausiraportti : %2.%3.%4"),
                 {s.playerName, intText(s.day), intText(s.month), intText(s.year)}),
            lines);
    });

    // The history of the statistics screen.
    step([&] {
        const Buildings& b = s.buildings;
        I16 buildingsValue;  // a 16-bit value: past its range the append is skipped
        buildingsValue = std::int64_t{s.barnCapacity} + s.siloCapacity + s.storageCapacity +
                         b.sewingShop + b.sawmill + b.dairy + b.greenhouse + b.mill + b.bakery +
                         b.slaughterhouse + b.feedPlant + 100 * b.stable;
        appendHistory(game.held, History::Rakennuksia, intText(buildingsValue));
    });
    step([&] { appendHistory(game.held, History::Netto, intText(netTurnover)); });
    step([&] { appendHistory(game.held, History::YHTPalkat, intText(wages - subsidy)); });

    // Pay the wages and the bill; the lessons' money comes in.
    step([&] { s.cash -= netWages; });
    step([&] { s.cash -= Int(bill); });
    if (s.buildings.stable != 0 && s.ridingIncome > 0) step([&] { s.cash += s.ridingIncome; });

    step([&] { game.held.lessons.clear(); });
    step([&] { s.ridingIncome = 0; });
    step([&] { s.overtimePay = 0; });

    step([&] { game.host.setMainWindowEnabled(false); });
    step([&] { recordMonthHistory(game); });
}

void closeMonthlyReport(Game& game) {
    game.host.setMainWindowEnabled(true);
    game.state.monthTurnover = 0;
}

}  // namespace kontio
