// One press of "Seuraava päivä". The steps below are the day, in its order.
#include "sim/day_advance.h"

#include "state/translation.h"

#include <string>

#include "career/life_story.h"
#include "sim/husbandry.h"
#include "sim/market.h"
#include "sim/month_end.h"
#include "sim/production.h"
#include "sim/random_events.h"
#include "state/fault_handler.h"
#include "state/new_game.h"
#include "state/shared.h"
#include "trade/automatic_selling.h"

namespace kontio {

bool isWeekendDay(int day) {
    switch (day) {
        case 6:
        case 7:
        case 13:
        case 14:
        case 20:
        case 21:
        case 27:
        case 28:
            return true;
        default:
            return false;
    }
}

namespace {

void christmasGift(Game& game) {
    GameState& s = game.state;
    int gift = 0;
    trap(game, [&] { gift = game.rndInt(3000) + 300; });
    trap(game, [&] { game.host.postNotice(fill(N_("Joululahjaksi %1"), {std::to_string(gift)})); });
    trap(game, [&] {
        game.host.showEvent(
            "\\Kuvat\\sattumat\\joulu.jpg",
            fill(N_("Joulu 24.12.%1. Sait tänä jouluna lahjaksi %2 edestä lahjoja."),
                 {intText(s.year), std::to_string(gift)}));
    });
    trap(game, [&] { s.cash += gift; });
}

void endMonth(Game& game) {
    GameState& s = game.state;
    trap(game, [&] { game.host.clearNotices(); });
    trap(game, [&] { s.day = 1; });
    trap(game, [&] { s.month += 1; });
    if (trapTest(game, [&] { return s.month > 12; })) {
        trap(game, [&] { s.month = 1; });
        trap(game, [&] { s.year += 1; });
    }
    const std::string_view season = seasonOf(s.month);
    if (!season.empty()) {
        trap(game, [&] { s.seasonName = std::string(season); });
        trap(game, [&] { loadPicture(game, "Kontio", seasonPicture(season)); });
    }
    trap(game, [&] { computeMotivation(game); });
    // Breeding and the accounts trap each of their statements themselves; the
    // outer trap only keeps a fault that slips past them from ending the day.
    trap(game, [&] { breedAnimals(game); });
    trap(game, [&] { settleMonth(game); });
}

}  // namespace

void advanceDay(Game& game) {
    GameState& s = game.state;
    const HeldValues& held = game.held;

    // 1. The notices and the news of yesterday go away.
    game.host.setNoticesVisible(false);
    game.host.hideEvent();

    // 2. From here on every statement runs under the fault trap.
    // 3-4. The calendar.
    trap(game, [&] { s.day += 1; });
    trap(game, [&] { s.isWeekend = isWeekendDay(s.day) ? kTrue : kFalse; });

    // 5. Christmas.
    if (s.day == 24 && s.month == 12) christmasGift(game);

    // 6. Prices move once a month.
    if (s.day == 2) trap(game, [&] { moveMarketPrices(game); });

    // 7-8. Automatic selling, weekly or monthly.
    const int d = s.day;
    if ((d == 5 || d == 12 || d == 20 || d == 27) && held.tradeInterval == 1)
        trap(game, [&] { runAutomaticSelling(game); });
    if (d == 29 && held.tradeInterval == 0) trap(game, [&] { runAutomaticSelling(game); });

    // 9. The million goal.
    if (trapTest(game, [&] { return s.gameMode == modes::Miljoona && millionGathered(s); })) {
        trap(game, [&] { game.host.retire(); });
    }

    // 10. The ten-year goal.
    if (s.gameMode == modes::KymmenenVuotta && s.year == 1990)
        trap(game, [&] { game.host.message(N_("10 vuotta on kulunut")); });

    // 11. Wage unrest and the day's random event.
    trap(game, [&] { rollRandomEvents(game); });

    // 12. The month end.
    if (s.day > 30) endMonth(game);

    // 13. The day's production: animals and fields first, then the workers.
    std::int64_t stockSum = 0;
    trap(game, [&] { stockSum = yieldAnimalsAndFields(game); });
    trap(game, [&] { runProduction(game, stockSum); });

    // 14-15. Show the day.
    trap(game, [&] { game.host.refreshStatus(); });
    trap(game, [&] { game.host.selectLastNotice(); });
}

}  // namespace kontio
