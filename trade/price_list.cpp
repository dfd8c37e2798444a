// The price list of the goods.
#include "trade/price_list.h"

namespace kontio {

// The catalogue arrives with the products screen; until then the list is empty.
void showPriceList(Game& game) {
    game.host.showReport("Pörssikurssit", {});
}

}  // namespace kontio
