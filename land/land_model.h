// The land screen as the player sees it: the five land buttons with their
// hectare counts, the forest stand, and the box for automatic planting.
#pragma once

#include "land/land.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class LandModel final : public ScreenModel {
  public:
    explicit LandModel(Game& game);

    // The four counts, and the planting box as the game holds it.
    void refreshLabels() override;

    Control& Label1 = label("Label1", N_(" Maa alueet :"));
    Control& ots = picture("ots");
    Control& Command2 =
        button("Command2", N_("Osta peltoa 1h = 10.000"), [this] { act(buyField); });
    Control& peltoz = label("peltoz", "0");
    Control& Command3 =
        button("Command3", N_("Osta metsää 1h = 10.000"), [this] { act(buyForest); });
    Control& metsaz = label("metsäz", "0");
    Control& Label2 = label("Label2", N_("Puuta/Hakkuu          %"));
    Control& puutaz = label("puutaz", "100");
    Control& Command4 =
        button("Command4", N_("Myy joutomaata 1h = 5000"), [this] { act(sellWasteland); });
    Control& joutoz = label("joutoz", "0");
    Control& Command5 = button("Command5", N_("Istuta metsää 5000"), [this] { act(plantForest); });
    Control& Metsita = checkBox("Metsitä", N_("Istuta automaattisesti")).changed([this] {
        game.held.plantForest = Metsita.checked;
    });
    Control& Command6 = button("Command6", N_("Raivaa peltoa 5000"), [this] { act(clearField); });
    Control& Command1 = button("Command1", N_("Takaisin"), [this] { close(); }).answersEscape();

  protected:
    // The title strip, drawn once per run.
    void load() override;

  private:
    // Runs one land operation and shows the counts it left.
    void act(bool (*operation)(Game&));
};

}  // namespace kontio
