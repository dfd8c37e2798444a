// The bank screen: the loan and the deposit.
#include "bank/bank_screen.h"

namespace kontio {

BankScreen::BankScreen(QWidget* parent) : Screen(QStringLiteral("Pankki"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Sulje"));
}

}  // namespace kontio
