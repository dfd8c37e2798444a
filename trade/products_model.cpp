// The products screen: selecting a good, selling its stock, buying feed, and
// opening the panel of automatic selling.
#include "trade/products_model.h"

#include <algorithm>
#include <charconv>

#include "state/shared.h"
#include "state/window_pictures.h"
#include "trade/trading.h"

namespace kontio {

namespace {

// The number of a picture control's name ("Picture14" is 14).
int pictureNumber(std::string_view name) {
    // from_chars stops at the first non-digit and leaves n at 0 when nothing parses, so
    // "Picture14" gives the digits "14" and returns 14.
    int n = 0;
    const std::string_view digits = name.substr(name.find_first_of("0123456789"));
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

}  // namespace

ProductsModel::ProductsModel(Game& game) : ScreenModel(game, "Tuotteet") {}

// Goods is indexed by product, so the sort only sets the order in which the pictures are added;
// the screen lays the grid out in that order, five to a row.
ProductsModel::Goods ProductsModel::addPictures() {
    // The boxes stand in the order of their numbers.
    std::array<Product, kProductCount> order{};
    std::transform(kProducts.begin(), kProducts.end(), order.begin(),
                   [](const ProductInfo& p) { return p.product; });
    // Sorting by number, not by name, puts "Picture2" before "Picture10"; a plain string sort
    // would swap them.
    std::sort(order.begin(), order.end(), [](Product a, Product b) {
        return pictureNumber(info(a).picture) < pictureNumber(info(b).picture);
    });
    Goods goods{};
    for (Product p : order) {
        // The click and hover handlers capture p, so each picture selects and names only its own
        // good.
        goods[p] = &picture(std::string(info(p).picture))
                        .showing(std::string(catalogue(p).pictureFile))
                        .titled(std::string(info(p).name))
                        .clicked([this, p] { selectGood(p); })
                        .hovered([this, p] { pointAt(p); });
    }
    return goods;
}

ProductsModel::Goods ProductsModel::addStockLabels() {
    Goods goods{};
    for (const ProductInfo& p : kProducts)
        goods[p.product] = &label(std::string(p.stockLabel), "0");
    return goods;
}

ProductsModel::Goods ProductsModel::addAutoBoxes() {
    Goods goods{};
    for (Product p : kAutoTradeOrder) {
        // The boxes are added in kAutoTradeOrder, the top-to-bottom order of the panel's column,
        // and each change writes the box's checked state straight into game.held.autoTrade.
        goods[p] = &checkBox(std::string(info(p).autoBox), std::string(info(p).autoCaption))
                        .in("taulu")
                        .titled(fill(N_("Myy automaattisesti: %1"), {word(info(p).autoCaption)}))
                        .changed([this, p] { game.held.autoTrade[p] = autoBoxes[p]->checked; });
    }
    return goods;
}

void ProductsModel::load() {
    // One title strip for the screen and its trade panel alike.
    const int n = game.rndInt(3) + 1;
    // ots0 and ots1 get the same path, so the trade panel's strip always matches the screen's.
    const std::string strip = "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
    ots0.picture = strip;
    ots1.picture = strip;
}

void ProductsModel::hidePanel() {
    Kuva.picture.clear();
    akkuna.visible = false;
}

void ProductsModel::prepare() {
    hidePanel();
    taulu.visible = false;
    // Base prices are set before any good can be selected, so selectGood and sellSelected read
    // this visit's prices.
    setBasePrices(game.state);
    akkuna.picture = randomBackground(game);
}

void ProductsModel::refreshLabels() {
    const GameState& s = game.state;
    for (const ProductInfo& p : kProducts)
        stockLabels[p.product]->text = intText(s.stock[p.product]);
    for (const ProductInfo& p : kProducts)
        autoBoxes[p.product]->checked = game.held.autoTrade[p.product];
    rulla.value = game.held.tradeInterval;
    MyyntiAika.text = rulla.value == 0 ? kMonthly : kWeekly;
}

void ProductsModel::selectGood(Product p) {
    const GameState& s = game.state;
    akkuna.visible = true;
    Tuote.text = info(p).panelName;
    Hinta.text = intText(s.basePrice[p]);
    Kuva.picture = catalogue(p).pictureFile;
    kurssi.text = intText(s.priceDrift[p]);
    vAika.text = adjustmentText(seasonAdjustment(s, p));
    // Feed is counted by the free space of the silo, everything else by its stock.
    const std::int64_t quantity =
        p == Product::Rehu ? std::int64_t{s.siloCapacity} - s.stock[p] : std::int64_t{s.stock[p]};
    kpl.text = intText(quantity);
    Yhthinta.text = intText(quantity * saleUnitPrice(s, p));
    refreshCashSign(game);
}

void ProductsModel::buyFeed() {
    // The panel title is the only record of the selection, so "Osta" with no good shown, or with
    // any good but feed, only shows the message.
    if (Tuote.text != info(Product::Rehu).panelName) {
        game.host.message(kOnlyFeed);
        return;
    }
    // NoMoney and NoRoom return before clearPrices, so the panel keeps its figures; Filled and
    // Spent both clear them.
    switch (purchaseFeed(game)) {
        case FeedPurchase::NoMoney:
            game.host.message(kCannotPayFeed);
            return;
        case FeedPurchase::NoRoom:
            game.host.message(kNoRoomInSilo);
            return;
        case FeedPurchase::Filled:
        case FeedPurchase::Spent:
            break;
    }
    clearPrices();
    refreshCashSign(game);
}

void ProductsModel::sellSelected() {
    // No good has been selected while the title is still the panel's default text, and then the
    // click does nothing. The unit price is worked out again at the click, not taken from the
    // shown total.
    const std::optional<Product> p = productWithPanelTitle(Tuote.text);
    if (!p) return;
    sellStock(game, *p, saleUnitPrice(game.state, *p));
    clearPrices();
    refreshCashSign(game);
}

void ProductsModel::clearPrices() {
    Yhthinta.text = "0";
    Hinta.text = "0";
    kurssi.text = "0";
}

void ProductsModel::pointAt(Product p) {
    aihe.text = catalogue(p).hoverText;
}

void ProductsModel::windowHovered() {
    aihe.text = kProductsHeading;
}

void ProductsModel::toggleAutoTrade() {
    // The panel opens or closes only while at least one bookkeeper is employed; otherwise it stays
    // as it is.
    if (game.state.workerCount[WorkerType::Kirjanpitaja] <= 0) {
        game.host.message(kNeedBookkeeper);
        return;
    }
    taulu.visible = !taulu.visible;
}

void ProductsModel::intervalChanged() {
    MyyntiAika.text = rulla.value == 0 ? kMonthly : kWeekly;
    // The scroll bar's range is 0 to 1, so the value always fits the 16-bit field.
    game.held.tradeInterval = static_cast<std::int16_t>(rulla.value);
}

}  // namespace kontio
