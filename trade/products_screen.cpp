// The products screen: selling goods and buying feed.
#include "trade/products_screen.h"

namespace kontio {

ProductsScreen::ProductsScreen(QWidget* parent) : Screen(QStringLiteral("Tuotteet"), parent) {
    layOutCloseButtonOnly(QStringLiteral("Takaisin"));
}

}  // namespace kontio
