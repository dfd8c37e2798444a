// The statistics screen: the six monthly history charts.
#include "charts/statistics_screen.h"

namespace kontio {

StatisticsScreen::StatisticsScreen(QWidget* parent) : Screen(QStringLiteral("Käyrät"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Sulje"), QStringLiteral("Command2"));
}

}  // namespace kontio
