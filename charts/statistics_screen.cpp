// The statistics screen: the six monthly history charts.
#include "charts/statistics_screen.h"

#include <QGridLayout>

namespace kontio {

StatisticsScreen::StatisticsScreen(QWidget* parent) : Screen(QStringLiteral("Käyrät"), parent) {
    auto* grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(addCloseButton(QStringLiteral("Sulje"), QStringLiteral("Command2")), 1, 1);
}

}  // namespace kontio
