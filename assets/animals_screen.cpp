// The animals screen: buying, selling and slaughtering animals.
#include "assets/animals_screen.h"

#include <QGridLayout>

namespace kontio {

AnimalsScreen::AnimalsScreen(QWidget* parent) : Screen(QStringLiteral("Eläimet"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Takaisin")), 1, 1);
}

}  // namespace kontio
