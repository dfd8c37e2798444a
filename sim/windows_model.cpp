// The main window's buttons and labels, and the shared windows.
#include "sim/windows_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "sim/day_advance.h"
#include "sim/month_end.h"
#include "sim/navigation.h"
#include "sim/status.h"

namespace kontio {

// The main window sits on the base layer. The stable button and both turnover labels start hidden
// until refreshLabels finds the state allows them.
MainWindowModel::MainWindowModel(Game& game) : ScreenModel(game, "Kontio") {
    layer = Layer::Base;
    // Each gauge's frame names the bar that shows its fill.
    for (auto [frame, bar] : {std::pair{&mit1, &mittari1}, {&mit2, &Mittari2}, {&mit3, &Mittari3}})
        frame->gaugeBar = bar->name;
    Hepotalli.visible = false;
    liikevaihtozz.visible = false;
    liikevaihtoz.visible = false;
    // Each button starts at caption size 12, the size the hover rules return captions to. Hovering
    // a button calls hoverButton with that button.
    for (Control* b : buttons_) {
        b->captionSize = 12;
        b->onHover = [this, b] { hoverButton(*b); };
    }
}

void MainWindowModel::load() {
    for (Control* b : buttons_) b->picture = "\\kuvat\\nappi.jpg";
    if (ScreenModel* sign = screens().find("RahaKyltti"))
        sign->background = "\\kuvat\\rahakyltti.jpg";
    // The windows turn black in this order, and turning a window black loads
    // it: those not loaded yet load here, each drawing its title strip then.
    static constexpr std::array<std::string_view, 13> kTurnedBlack{
        "Alku",     "Eläimet",     "Kontio",   "Hevostalli", "Käyrät", "Pankki",  "Pellot",
        "Työvoima", "Rakennukset", "Raportti", "Tilanne",    "Topten", "Tuotteet"};
    for (std::string_view name : kTurnedBlack)
        if (ScreenModel* w = screens().find(name)) w->ensureLoaded();
}

void MainWindowModel::hoverButton(const Control& hovered) {
    for (Control* b : buttons_) {
        if (b == &hovered) {
            // Only a caption still at 12 grows to 14, so hovering twice leaves it at 14. Every
            // other button goes back to 12, so at most one caption is enlarged after each call.
            if (b->captionSize == 12) b->captionSize = 14;
        } else {
            b->captionSize = 12;
        }
    }
}

void MainWindowModel::windowHovered() {
    for (Control* b : buttons_)
        if (b->captionSize != 12) b->captionSize = 12;
}

void MainWindowModel::postNotice(std::string_view text) {
    Lista.items.emplace_back(text);
}

void MainWindowModel::setNoticesVisible(bool shown) {
    Lista.visible = shown;
}

void MainWindowModel::clearNotices() {
    Lista.items.clear();
    // A selection of -1 means no line is selected.
    Lista.selected = -1;
}

void MainWindowModel::selectLastNotice() {
    // On an empty list this gives -1 as well, the same no-selection value that clearNotices
    // leaves.
    Lista.selected = static_cast<int>(Lista.items.size()) - 1;
}

Control& MainWindowModel::screenButton(std::string name, std::string caption, std::string tip,
                                       std::string screen) {
    // The screen name is moved into the click handler, so pressing the button opens that screen by
    // name through openScreen.
    Control& c = button(std::move(name), std::move(caption),
                        [this, screen = std::move(screen)] { openScreen(screen); });
    c.tip = std::move(tip);
    return c;
}

Control& MainWindowModel::gauge(std::string name, std::string tip, std::string frame) {
    return picture(std::move(name)).withTip(std::move(tip)).in(std::move(frame));
}

void MainWindowModel::openScreen(const std::string& screen) {
    // A name that finds no screen opens nothing. The base prices for "Tuotteet" are still reset,
    // since that check does not depend on the lookup.
    if (ScreenModel* m = screens().find(screen)) m->open();
    // The products screen starts from the base prices each time it opens.
    if (screen == "Tuotteet") setBasePrices(game.state);
}

void MainWindowModel::nextDay() {
    advanceDay(game);
}

void MainWindowModel::openStatistics() {
    // Only the statistics screen takes the main window's place.
    visible = false;
    if (ScreenModel* m = screens().find("Käyrät")) m->open();
}

void MainWindowModel::quit() {
    quitGame(game);
}

void MainWindowModel::refreshStatus() {
    const StatusView v = statusView(game.state);
    Rahaz.text = v.cash;
    // The cash sign never shows another cash than the main window.
    if (attached())
        if (auto* sign = dynamic_cast<CashSignModel*>(screens().find("RahaKyltti")))
            sign->follow(v.cash);
    Paivaz.text = v.day;
    Kuukausiz.text = v.month;
    Vuosiz.text = v.year;
    Vuodenaikaz.text = v.season;
    const auto percent = [](double fill) {
        // Fills can exceed 100 and are clamped to 0–1000 before rounding. For example, 1500
        // becomes 1000, 87.6 becomes 88, and a negative fill becomes 0.
        return static_cast<int>(std::lround(std::clamp(fill, 0.0, 1000.0)));
    };
    mittari1.value = percent(v.siloFill);
    Mittari2.value = percent(v.storageFill);
    Mittari3.value = percent(v.barnFill);
}

void MainWindowModel::refreshLabels() {
    // Labels and gauges are refreshed first. The view is then built again for the visibility
    // flags.
    refreshStatus();
    const StatusView v = statusView(game.state);
    Hepotalli.visible = v.showStable;
    liikevaihtozz.visible = v.showTurnover;
    liikevaihtoz.visible = v.showTurnover;
    // While hidden, the turnover label keeps whatever text it last had.
    if (v.showTurnover) liikevaihtoz.text = v.turnover;
}

ReportModel::ReportModel(Game& game) : ScreenModel(game, "Raportti") {
    layer = Layer::Small;
    caption = N_("KuukausiRaportti");
}

void ReportModel::show(std::string_view title, const std::vector<std::string>& lines) {
    visible = true;
    caption = std::string(title);
    Lines.items = lines;
}

void ReportModel::closeReport() {
    visible = false;
    game.host.hideReport();
    // When the bank screen is open, the report only covered its price list: the bank is re-enabled
    // and month-end closing is skipped.
    if (ScreenModel* bank = screens().find("Pankki"); bank && bank->visible) {
        bank->enabled = true;
        return;
    }
    // This is reached only when no visible bank is found, which ends the month through
    // closeMonthlyReport.
    closeMonthlyReport(game);
}

EventModel::EventModel(Game& game) : ScreenModel(game, "ikkuna") {}

void EventModel::show(std::string_view picture, std::string_view text) {
    visible = true;
    // The count rises on every call, even when the window was already visible.
    ++shown_;
    Kuva.picture = std::string(picture);
    Tapahtuma.text = std::string(text);
}

CashSignModel::CashSignModel(Game& game) : ScreenModel(game, "RahaKyltti") {
    layer = Layer::Small;
    caption = N_("Rahatilanteesi");
}

void CashSignModel::show(std::string cash) {
    // The text is set before the window becomes visible, so it never shows an older figure.
    Rahatilaz.text = std::move(cash);
    visible = true;
    ++shown_;
}

}  // namespace kontio
