// The situation screen: the farm's worth, saved games and retirement.
#include "career/situation_screen.h"

#include <QGridLayout>

namespace kontio {

SituationScreen::SituationScreen(QWidget* parent) : Screen(QStringLiteral("Tilanne"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Sulje"), QStringLiteral("Command3")), 1, 1);
}

}  // namespace kontio
