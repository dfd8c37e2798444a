// The month's accounts: interest, instalment, bill, wages, subsidy, the monthly
// report and the history appends.
#pragma once

#include <string>
#include <vector>

#include "state/game.h"

namespace kontio {

// Settles the month at the month end. Each statement runs under the day's
// fault trap. Leaves the report open and the main window disabled.
void settleMonth(Game& game);

// "Sulje raportti" after a monthly report: the main window comes back and the
// month's turnover starts again from 0.
void closeMonthlyReport(Game& game);

}  // namespace kontio
