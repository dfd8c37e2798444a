// The bank screen: the loan and the deposit.
#include "bank/bank_screen.h"

#include <QGridLayout>

namespace kontio {

BankScreen::BankScreen(QWidget* parent) : Screen(QStringLiteral("Pankki"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Sulje")), 1, 1);
}

}  // namespace kontio
