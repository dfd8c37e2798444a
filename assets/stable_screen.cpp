// The horse stable screen: the riding-lesson price and the month's lessons.
#include "assets/stable_screen.h"

namespace kontio {

StableScreen::StableScreen(QWidget* parent) : Screen(QStringLiteral("Hevostalli"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Sulje"));
}

}  // namespace kontio
