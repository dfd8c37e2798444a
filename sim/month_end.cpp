// The month's accounts.
#include "sim/month_end.h"

namespace kontio {

void settleMonth(Game& /*game*/) {}

void closeMonthlyReport(Game& game) {
    game.host.setMainWindowEnabled(true);
    game.state.monthTurnover = 0;
}

}  // namespace kontio
