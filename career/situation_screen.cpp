// The situation screen: the farm's worth, saved games and retirement.
#include "career/situation_screen.h"

namespace kontio {

SituationScreen::SituationScreen(QWidget* parent) : Screen(QStringLiteral("Tilanne"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Sulje"), QStringLiteral("Command3"));
}

}  // namespace kontio
