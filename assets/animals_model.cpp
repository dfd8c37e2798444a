// The animals window. The chosen kind lives in the panel title, and the three
// actions read the prices and the meat back from the panel's labels.
#include "assets/animals_model.h"

#include "state/translation.h"

#include "state/shared.h"
#include "state/window_pictures.h"

namespace kontio {

namespace {

// A number as a label shows it; a caption that is no number counts as 0.
double captionValue(const Control& c) {
    // parseNumber gives no value for text that is no number; then the label counts as 0, so an
    // empty price is treated as free.
    return parseNumber(c.text).value_or(0.0);
}

}  // namespace

AnimalsModel::AnimalsModel(Game& game) : ScreenModel(game, "Eläimet") {}

Control& AnimalsModel::image(const AnimalKind& kind) {
    // The click and hover handlers keep a reference into kAnimalKinds, an inline constexpr array
    // that lives for the whole program.
    return picture(std::string(kind.image))
        .titled(std::string(kind.name))
        .clicked([this, &kind] { choose(kind); })
        .hovered([this, &kind] { aihe.text = fill(N_("Eläimet : %1"), {word(kind.name)}); });
}

Control& AnimalsModel::countLabel(const AnimalKind& kind) {
    return at(kind.countLabel);
}

const AnimalKind* AnimalsModel::chosenKind() const {
    // The title starts as "Eläin", which names no kind, so nothing is chosen until choose writes a
    // kind's name here.
    return animalKindNamed(Otsikko.text);
}

void AnimalsModel::showCount(const AnimalKind& kind) {
    countLabel(kind).text = intText(game.state.animals[kind.type]);
}

void AnimalsModel::showCounts() {
    for (const AnimalKind& k : kAnimalKinds) showCount(k);
}

void AnimalsModel::windowHovered() {
    aihe.text = N_("Eläimet :");
}

void AnimalsModel::load() {
    const std::string strip = randomTitleStrip(game);
    // Both title pictures get the one strip chosen, so the window and the panel match.
    ots0.picture = strip;
    ots1.picture = strip;
}

void AnimalsModel::hidePanel() {
    akkuna.visible = false;
    Elukka.picture.clear();
}

void AnimalsModel::prepare() {
    hidePanel();
    showCounts();
    akkuna.picture = randomBackground(game);
}

void AnimalsModel::choose(const AnimalKind& kind) {
    refreshCashSign(game);
    // Writing the name here is what remembers the choice; buy, sell and slaughter read it back
    // through chosenKind.
    Otsikko.text = kind.name;
    info.text = kind.description;
    ostohinta.text = intText(kind.buyPrice);
    myyntihinta.text = intText(kind.sellPrice);
    lihaa.text = intText(kind.meat);
    akkuna.visible = true;
    Elukka.picture = at(kind.image).picture;
}

void AnimalsModel::buy() {
    const AnimalKind* kind = chosenKind();
    if (!kind) return;
    // The price comes back from the label, not from kind; a refused purchase returns before any
    // label is redrawn.
    if (!buyAnimal(game, kind->type, Int(captionValue(ostohinta)))) return;
    showCount(*kind);
    refreshCashSign(game);
}

void AnimalsModel::sell() {
    const AnimalKind* kind = chosenKind();
    if (!kind) return;
    // The result is not checked: the counts and the cash sign are redrawn either way.
    sellAnimal(game, kind->type, captionValue(myyntihinta));
    showCounts();
    refreshCashSign(game);
}

void AnimalsModel::slaughter() {
    const AnimalKind* kind = chosenKind();
    if (!kind) return;
    const SlaughterResult result = slaughterAnimal(game, kind->type, captionValue(lihaa));
    if (result.refused) return;
    // A fox skinned with a tanner replaces the description with the fee notice.
    if (result.tannerCharged) info.text = kTannerCharged;
    showCounts();
}

void AnimalsModel::back() {
    close();
    akkuna.visible = false;
}

}  // namespace kontio
