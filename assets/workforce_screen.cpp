// The workforce screen: hiring, wages and overtime.
#include "assets/workforce_screen.h"

#include <QGridLayout>

namespace kontio {

WorkforceScreen::WorkforceScreen(QWidget* parent) : Screen(QStringLiteral("Työvoima"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Sulje")), 1, 1);
}

}  // namespace kontio
