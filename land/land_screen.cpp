// The land screen: field, forest and wasteland.
#include "land/land_screen.h"

#include <QGridLayout>

namespace kontio {

LandScreen::LandScreen(QWidget* parent) : Screen(QStringLiteral("Pellot"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Takaisin")), 1, 1);
}

}  // namespace kontio
