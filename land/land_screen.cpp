// The land screen: field, forest and wasteland.
#include "land/land_screen.h"

namespace kontio {

LandScreen::LandScreen(QWidget* parent) : Screen(QStringLiteral("Pellot"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Takaisin"));
}

}  // namespace kontio
