// The bank screen's handlers.
#include "bank/bank_model.h"

#include "bank/bank.h"
#include "state/shared.h"
#include "state/window_pictures.h"
#include "trade/catalogue.h"

namespace kontio {

BankModel::BankModel(Game& game) : ScreenModel(game, "Pankki") {}

// Builds the header picture's path from game.rndInt(3) + 1, so the panel's heading picture varies
// between visits.
void BankModel::load() {
    const int n = game.rndInt(3) + 1;
    ots.picture = "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
}

// The amount panel starts hidden on each preparation, over a background picked at random.
void BankModel::prepare() {
    Lappu.visible = false;
    Lappu.picture = randomBackground(game);
}

void BankModel::refreshLabels() {
    const GameState& s = game.state;
    lainaz.text = floatText(s.loanBalance);
    tiliz.text = floatText(s.depositBalance);
    Maksuaikaz.text = intText(s.repaymentDelay);
}

// Any loan balance above zero blocks a new loan. `Command8` is enabled again because confirming an
// earlier loan disabled it.
void BankModel::openLoan() {
    if (game.state.loanBalance > 0) {
        game.host.message(kArrears);
        return;
    }
    Lappu.visible = true;
    otsikko.text = kLoanTitle;
    info.text = kLoanInfo;
    Command8.enabled = true;
}

void BankModel::openDeposit() {
    if (game.state.cash < 500) {
        game.host.message(kDepositMinimum);
        return;
    }
    refreshCashSign(game);
    Lappu.visible = true;
    otsikko.text = kDepositTitle;
    info.text = kDepositInfo;
    Command8.enabled = true;
}

// The panel's title selects the handler. The title the panel starts with matches neither title, so
// Valmis does nothing until one of the open handlers has run.
void BankModel::confirmAmount() {
    if (otsikko.text == kLoanTitle)
        confirmLoan();
    else if (otsikko.text == kDepositTitle)
        confirmDeposit();
}

namespace {

// The amount panel's own recovery: a statement that fails is explained with
// the same message whatever failed, and the handler goes on with the next.
template <class F>
bool amountStep(Game& game, F&& statement) {
    // Only a `Fault` is caught; any other exception leaves the handler.
    try {
        statement();
        return true;
    } catch (const Fault&) {
        game.host.message(kNotANumber);
        return false;
    }
}

}  // namespace

// If computing the limit faults, the player sees kNotANumber and the limit becomes 0, so every
// positive amount is refused. Text that does not parse gets two messages: kNotANumber, then the
// refusal. For example, with a limit of 3600 and "5000" typed, the amount is refused and the box
// is reset to "3600".
void BankModel::confirmLoan() {
    GameState& s = game.state;
    int limit = 0;
    if (!amountStep(game, [&] { limit = loanLimit(s); })) limit = 0;
    const std::optional<double> x = parseAmount(Summa.text);
    if (!x) game.host.message(kNotANumber);
    const double amount = x ? Int(*x) : 0;
    if (!x || amount > limit) {
        game.host.message(loanRefusal(limit));
        Summa.text = intText(limit);
        return;
    }
    // A loan below zero would take money from the player's cash into the bank.
    if (amount < 0) {
        game.host.message(kNegativeLoan);
        return;
    }
    // If setting the balance faults, cash is restored before the fault is rethrown, so cash and
    // balance change together or not at all. The balance is set to the amount rather than added to
    // it; openLoan only opens the panel when the balance is not above zero.
    amountStep(game, [&] {
        const float before = s.cash;
        s.cash = Int(s.cash) + amount;
        try {
            s.loanBalance = amount;
        } catch (const Fault&) {
            s.cash = before;
            throw;
        }
    });
    amountStep(game, [&] {
        info.text = fill(N_("Pankki lainasi sinulle juuri %1 rahaa."),
                         {intText(static_cast<std::int64_t>(amount))});
    });
    amountStep(game, [&] { s.repaymentDelay = 6; });
    refreshCashSign(game);
    // Disabling Valmis stops a second loan from the same open panel.
    Command8.enabled = false;
}

void BankModel::confirmDeposit() {
    GameState& s = game.state;
    const std::optional<double> x = parseAmount(Summa.text);
    if (!x) game.host.message(kNotANumber);
    if (!x || *x < 500) {
        game.host.message(kDepositMinimum);
        return;
    }
    if (*x > s.cash) {
        game.host.message(kNotThatMuch);
        Summa.text = floatText(s.cash);
        return;
    }
    // Both sides use Int(*x), so cash falls by exactly what the deposit gains. Cash is put back if
    // the deposit faults.
    amountStep(game, [&] {
        const float cashBefore = s.cash;
        s.cash = Int(s.cash) - Int(*x);
        try {
            s.depositBalance = Int(s.depositBalance) + Int(*x);
        } catch (const Fault&) {
            s.cash = cashBefore;
            throw;
        }
    });
    // The message quotes the text as the player typed it, not the whole-number amount that was
    // moved.
    info.text = fill(N_("Talletit tilillesi juuri %1 rahaa."), {Summa.text});
    if (s.cash > 500) Command8.enabled = false;
    refreshCashSign(game);
}

// Only the whole loan can be repaid. With no loan, the delay is still reset to 0 and cash does not
// change.
void BankModel::repayLoan() {
    GameState& s = game.state;
    if (s.loanBalance > s.cash) {
        game.host.message(kCannotRepay);
        return;
    }
    s.repaymentDelay = 0;
    s.cash = s.cash - Int(s.loanBalance);
    s.loanBalance = 0;
    refreshCashSign(game);
}

void BankModel::withdrawDeposits() {
    GameState& s = game.state;
    s.cash = Int(s.cash) + Int(s.depositBalance);
    s.depositBalance = 0;
    refreshCashSign(game);
}

void BankModel::closePanel() {
    Lappu.visible = false;
    Command8.enabled = true;
}

void BankModel::showPrices() {
    showPriceList(game);
}

// The main screen is looked up by its name, "Kontio", and shown only if it is found.
void BankModel::closeScreen() {
    close();
    if (ScreenModel* main = screens().find("Kontio")) main->visible = true;
    if (game.host.reportShown()) game.host.hideReport();
}

}  // namespace kontio
