// The buildings screen as the player sees it: the twelve building pictures,
// the three capacities, and the panel that offers the chosen building.
#pragma once

#include <array>

#include "assets/buildings.h"
#include "state/screen_model.h"

namespace kontio {

class BuildingsModel final : public ScreenModel {
  public:
    explicit BuildingsModel(Game& game);

    // The mouse over the bare window, between the pictures.
    void hoverWindow();
    // The display timer: the three capacities.
    void refreshLabels() override;

    Control& aihe = label("aihe", " Rakennukset:");
    Control& ots0 = picture("ots(0)");
    // One picture box per building, in the order of the buildings table.
    std::array<Control*, kBuildings.size()> boxes = addBoxes();
    Control& navettaz = label("navettaz", "0");
    Control& siiloz = label("siiloz", "0");
    Control& varastoz = label("varastoz", "0");
    Control& Command1 = button("Command1", "Takaisin", [this] { close(); });
    // The detail panel, hidden until a building is offered.
    Control& akkuna = picture("akkuna");
    Control& ots1 = within(picture("ots(1)"));
    Control& Kohde = within(label("Kohde", "Rakennus"));
    Control& info = within(textBox("info"));
    Control& Kuva = within(picture("Kuva"));
    Control& Label3 = within(label("Label3", "Hinta :"));
    Control& Hinta = within(label("Hinta", "0"));
    Control& Command2 = within(button("Command2", "Rakenna", [this] { build(); }));

  protected:
    void load() override;
    void prepare() override;

  private:
    Control& picture(std::string name);
    Control& textBox(std::string name);
    // Puts a control into the detail panel.
    static Control& within(Control& c);
    std::array<Control*, kBuildings.size()> addBoxes();
    void choose(const BuildingInfo& b, const Control& box);
    void build();
};

}  // namespace kontio
