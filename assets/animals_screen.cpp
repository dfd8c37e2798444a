// The animals screen: buying, selling and slaughtering animals.
#include "assets/animals_screen.h"

namespace kontio {

AnimalsScreen::AnimalsScreen(QWidget* parent) : Screen(QStringLiteral("Eläimet"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Takaisin"));
}

}  // namespace kontio
