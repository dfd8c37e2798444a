// The horse stable screen: the riding-lesson price and the month's lessons.
#include "assets/stable_screen.h"

#include <QGridLayout>

namespace kontio {

StableScreen::StableScreen(QWidget* parent) : Screen(QStringLiteral("Hevostalli"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Sulje")), 1, 1);
}

}  // namespace kontio
