// The buildings screen: extending the barn, silo and storage and building the production buildings.
#include "assets/buildings_screen.h"

#include <QGridLayout>

namespace kontio {

BuildingsScreen::BuildingsScreen(QWidget* parent) : Screen(QStringLiteral("Rakennukset"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Takaisin")), 1, 1);
}

}  // namespace kontio
