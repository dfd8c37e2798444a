// The buildings screen: extending the barn, silo and storage and building the production buildings.
#include "assets/buildings_screen.h"

namespace kontio {

BuildingsScreen::BuildingsScreen(QWidget* parent) : Screen(QStringLiteral("Rakennukset"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Takaisin"));
}

}  // namespace kontio
