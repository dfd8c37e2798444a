// The start screen's handlers: the new game and the continued one behind the
// progress bar, and the random draw that runs while the player thinks.
#include "state/start_model.h"

#include <algorithm>
#include <new>

#include "state/saved_game.h"
#include "state/tables.h"

namespace kontio {

StartModel::StartModel(Game& game) : ScreenModel(game, "Alku") {
    layer = Layer::Base;
}

void StartModel::load() {
    ikkuna.picture = std::string(kFieldPicture);
    Command1.picture = std::string(kButtonPicture);
    Command2.picture = std::string(kButtonPicture);
    palkki.value = kBarAtRest;
    Lataus.visible = false;
    Viime.text = lastSavedGame(game.install);
    Command2.enabled = !Viime.text.empty();
    lista.items.clear();
    for (const GameModeInfo& m : kGameModes) lista.items.emplace_back(m.listLine);
    lista.selected = 0;
}

std::string StartModel::otherLanguageCaption() {
    // Each in its own language, so that a player who reads only that one finds it.
    return currentLanguage() == "fi" ? "In English" : N_("Suomeksi");
}

void StartModel::switchLanguage() {
    setLanguage(currentLanguage() == "fi" ? "en" : "fi");
    Kieli.text = otherLanguageCaption();
    if (onLanguageChosen) onLanguageChosen(currentLanguage());
}

std::string StartModel::chosenMode() const {
    const std::size_t line =
        lista.selected < 0 ? 0 : std::min<std::size_t>(lista.selected, kGameModes.size() - 1);
    return std::string(kGameModes[line].value);
}

void StartModel::startNewGame() {
    background = std::string(kLoadingBackground);
    ikkuna.visible = false;
    Lataus.visible = true;
    step_ = kNewGameStep;
    steps_ = 0;
    loaderArmed_ = true;
}

void StartModel::loaderTick() {
    if (!loaderArmed_) return;
    // The name and the career are not tested: an empty name starts a game too.
    runNewGameLoader(game, *this, Nimesi.text, chosenMode());
}

void StartModel::drawTick() {
    if (drawing_) game.rnd();
}

void StartModel::continueGame() {
    // The entry panel stays; the bar grows below it from the loader's first
    // step. A game that cannot be read at all is told of before that step,
    // over the start screen as it was, and leaves it so.
    step_ = kContinueStep;
    steps_ = 0;
    const auto restore = [this] {
        Lataus.visible = false;
        palkki.value = kBarAtRest;
        Texti.text = N_("Ladataan uutta tilannetta");
    };
    try {
        if (!runContinueLoader(game, *this, Viime.text)) restore();
    } catch (const std::bad_alloc&) {
        // Out of memory while the game was read: the running game is as it
        // was, and so is the start screen.
        restore();
        throw;
    }
}

void StartModel::progressStep() {
    Lataus.visible = true;
    ++steps_;
    palkki.value += step_;
    if (onProgress) onProgress();
}

void StartModel::setLoaderText(std::string_view text) {
    Texti.text = std::string(text);
    if (onProgress) onProgress();
}

void StartModel::stopDrawTimer() {
    drawing_ = false;
}

void StartModel::finish() {
    loaderArmed_ = false;
    visible = false;
    Lataus.visible = false;
    palkki.value = kBarAtRest;
    finished_ = true;
    if (ScreenModel* main = screens().find("Kontio")) {
        main->ensureLoaded();
        main->visible = true;
    }
}

void StartModel::nameSavedGame(std::string_view fileName) {
    if (ScreenModel* situation = screens().find("Tilanne"))
        situation->setText(situation->at("Kohde"), std::string(fileName));
}

void StartModel::touch(std::string_view window) {
    if (ScreenModel* w = screens().find(window)) w->ensureLoaded();
}

}  // namespace kontio
