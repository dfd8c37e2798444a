// The buildings screen's handlers: choosing a building, building it, and the
// texts the pictures and the display timer write.
#include "assets/buildings_model.h"

#include "state/translation.h"

#include <string>

#include "state/shared.h"
#include "state/window_pictures.h"

namespace kontio {

BuildingsModel::BuildingsModel(Game& game) : ScreenModel(game, "Rakennukset") {}

// The click handler reads boxes[i] rather than made[i]. The boxes member is assigned from this
// return value before any click can arrive. The handlers capture b by reference to an entry of the
// static table.
std::array<Control*, kBuildings.size()> BuildingsModel::addBoxes() {
    std::array<Control*, kBuildings.size()> made{};
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        const BuildingInfo& b = kBuildings[i];
        made[i] =
            &picture(std::string(b.box))
                 .titled(std::string(b.name))
                 .clicked([this, &b, i] { choose(b, *boxes[i]); })
                 .hovered([this, &b] { aihe.text = fill(N_("Rakennus : %1"), {word(b.name)}); });
    }
    return made;
}

void BuildingsModel::load() {
    // The same randomly chosen strip is used for both the window's title and the panel's title.
    const std::string title = randomTitleStrip(game);
    ots0.picture = title;
    ots1.picture = title;
    // A box whose picture was already set keeps it. Only an empty box gets its picture from the
    // table.
    for (std::size_t i = 0; i < kBuildings.size(); ++i)
        if (boxes[i]->picture.empty()) boxes[i]->picture = std::string(kBuildings[i].picture);
}

void BuildingsModel::hidePanel() {
    Kuva.picture.clear();
    akkuna.visible = false;
}

void BuildingsModel::prepare() {
    hidePanel();
    akkuna.picture = randomBackground(game);
}

void BuildingsModel::windowHovered() {
    aihe.text = N_("Rakennukset : ");
}

void BuildingsModel::refreshLabels() {
    const GameState& s = game.state;
    navettaz.text = intText(s.barnCapacity);
    siiloz.text = intText(s.siloCapacity);
    varastoz.text = intText(s.storageCapacity);
}

void BuildingsModel::choose(const BuildingInfo& b, const Control& box) {
    Kohde.text = std::string(b.name);
    Kuva.picture = box.picture;
    // When the building already stands, the price is shown as "0". A later build then reaches
    // build()'s built check and shows the refusal text.
    if (isBuilt(game.state, b)) {
        // The panel keeps whatever it showed: hidden stays hidden.
        info.text = std::string(b.refusal);
        Hinta.text = "0";
        return;
    }
    Hinta.text = intText(b.price);
    info.text = std::string(b.description);
    akkuna.visible = true;
    refreshCashSign(game);
}

void BuildingsModel::build() {
    // The chosen building is found again by the name shown in Kohde. The initial "Rakennus"
    // matches no table name, so nothing happens.
    const BuildingInfo* b = findBuilding(Kohde.text);
    if (!b) return;  // nothing chosen yet
    // Text that cannot be parsed counts as a price of 0. For example, offering "Saha" shows
    // "10000", which is read back here as 10000.
    const double price = parseNumber(Hinta.text).value_or(0);
    if (!kontio::build(game, *b, price)) return;
    info.text = std::string(kBuildingBuilt);
    refreshCashSign(game);
}

}  // namespace kontio
