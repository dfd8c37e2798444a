// The buildings screen as the player sees it: the twelve building pictures,
// the three capacities, and the panel that offers the chosen building.
#pragma once

#include <array>

#include "assets/buildings.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class BuildingsModel final : public ScreenModel {
  public:
    explicit BuildingsModel(Game& game);

    // The display timer: the three capacities.
    void refreshLabels() override;

    Control& aihe = label("aihe", N_(" Rakennukset:"));
    Control& ots0 = picture("ots(0)");
    // One picture box per building, in the order of the buildings table.
    std::array<Control*, kBuildings.size()> boxes = addBoxes();
    Control& navettaz = label("navettaz", "0");
    Control& siiloz = label("siiloz", "0");
    Control& varastoz = label("varastoz", "0");
    Control& Command1 = button("Command1", N_("Takaisin"), [this] { close(); }).answersEscape();
    // The detail panel, hidden until a building is offered.
    Control& akkuna = picture("akkuna").hidden().hiddenByEscape([this] { hidePanel(); });
    Control& ots1 = picture("ots(1)").in("akkuna");
    Control& Kohde = label("Kohde", N_("Rakennus")).in("akkuna");
    Control& info = textBox("info", "").gamesWords().in("akkuna").titled(N_("Kuvaus"));
    Control& Kuva = picture("Kuva").in("akkuna");
    Control& Label3 = label("Label3", N_("Hinta :")).in("akkuna");
    Control& Hinta = label("Hinta", "0").in("akkuna");
    Control& Command2 = button("Command2", N_("Rakenna"), [this] { build(); }).in("akkuna");

  protected:
    void load() override;
    void prepare() override;
    // The mouse over the bare window, between the pictures.
    void windowHovered() override;

  private:
    // Hides the panel as opening the window does.
    void hidePanel();
    std::array<Control*, kBuildings.size()> addBoxes();
    void choose(const BuildingInfo& b, const Control& box);
    void build();
};

}  // namespace kontio
