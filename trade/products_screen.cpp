// The products screen: selling goods and buying feed.
#include "trade/products_screen.h"

#include <QGridLayout>

namespace kontio {

ProductsScreen::ProductsScreen(QWidget* parent) : Screen(QStringLiteral("Tuotteet"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Takaisin")), 1, 1);
}

}  // namespace kontio
