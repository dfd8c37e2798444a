// The workforce screen: hiring, wages and overtime.
#include "assets/workforce_screen.h"

namespace kontio {

WorkforceScreen::WorkforceScreen(QWidget* parent) : Screen(QStringLiteral("Työvoima"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Sulje"));
}

}  // namespace kontio
