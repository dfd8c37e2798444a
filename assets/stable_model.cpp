// The horse stable screen as the player sees it.
#include "assets/stable_model.h"

#include "state/new_game.h"
#include "state/window_pictures.h"

namespace kontio {

StableModel::StableModel(Game& game) : ScreenModel(game, "Hevostalli") {}

void StableModel::prepare() {
    Hinnasto.visible = false;
    Hinnasto.picture = randomBackground(game);
}

void StableModel::togglePriceList() {
    if (Hinnasto.visible) {
        Hinnasto.visible = false;
        return;
    }
    Hinnasto.visible = true;
    // The two pictures are put in at the first showing only.
    if (kuva1.picture.empty()) kuva1.picture = kStableMasterPicture;
    if (kuva2.picture.empty()) kuva2.picture = kHorsePicture;
}

void StableModel::priceChanged() {
    setLessonPricePosition(game, rulla.value);
    summa.text = intText(game.state.ridingLessonPrice);
}

void StableModel::refreshLabels() {
    if (game.state.buildings.stable != 0) tunnitz.text = intText(game.state.ridingIncome);
    if (Ratsastus.items != game.held.lessons) {
        Ratsastus.items = game.held.lessons;
        if (Ratsastus.selected >= static_cast<int>(Ratsastus.items.size())) Ratsastus.selected = -1;
    }
    // A position the game set elsewhere (a new or opened game) moves the bar,
    // and a moved bar sets the price again.
    if (rulla.value != game.held.lessonPricePosition)
        setValue(rulla, game.held.lessonPricePosition);
}

}  // namespace kontio
