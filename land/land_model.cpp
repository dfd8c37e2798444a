// The land screen as the player sees it.
#include "land/land_model.h"

#include "state/window_pictures.h"

namespace kontio {

LandModel::LandModel(Game& game) : ScreenModel(game, "Pellot") {}

void LandModel::load() {
    ots.picture = randomTitleStrip(game);
}

void LandModel::refreshLabels() {
    const GameState& s = game.state;
    peltoz.text = intText(s.fieldHectares);
    metsaz.text = intText(s.forestHectares);
    joutoz.text = intText(s.wastelandHectares);
    puutaz.text = intText(s.forestStandPercent);
    // This copies back the flag that Metsita's changed handler writes, so the box matches
    // game.held even after a reload.
    Metsita.checked = game.held.plantForest;
}

// The operation's result is ignored. The counts are redrawn both after a refused deal, which
// changes nothing, and after a successful one.
void LandModel::act(bool (*operation)(Game&)) {
    operation(game);
    refreshLabels();
}

}  // namespace kontio
