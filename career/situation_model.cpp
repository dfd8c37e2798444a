// The situation screen's saved games: opening and saving on its panel.
#include "career/situation_model.h"

#include "state/translation.h"

#include "state/saved_game.h"
#include "state/window_pictures.h"

namespace kontio {

SituationModel::SituationModel(Game& game) : SituationCareerModel(game) {}

void SituationModel::load() {
    ots.picture = randomTitleStrip(game);
}

void SituationModel::nameSavedGame(std::string_view fileName) {
    setText(Kohde, std::string(fileName));
}

void SituationModel::refreshFiles() {
    File.items = savedGameFiles(game.install);
    File.selected = -1;
}

// "Avaa/Tallenna".
void SituationModel::openPanel() {
    if (storyShown()) return;
    akkuna.visible = true;
    refreshFiles();
    Command6.enabled = false;
}

// A file clicked in the list: its name into the name box, and "Avaa" may open it.
void SituationModel::takeClickedFile() {
    if (File.selected < 0 || File.selected >= static_cast<int>(File.items.size())) return;
    const std::string& file = File.items[static_cast<std::size_t>(File.selected)];
    setText(Kohde, std::string(gameNameOfFile(file)));
    Command6.enabled = true;
}

// "Tallenna".
void SituationModel::save() {
    // After a save or an open the box shows the file name; the game is the same.
    const std::string name(gameNameOf(Kohde.text));
    if (const std::string problem = saveNameProblem(name); !problem.empty()) {
        game.host.message(problem);
        return;
    }
    const std::string file = name + std::string(kSavedGameExtension);
    if (gameFileExists(game.install, file) &&
        // "Ei" is preselected: a stray Enter keeps the old game.
        !game.host.askYesNo(N_("Tallenna tilanne"),
                            N_("Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?"),
                            Icon::Question, Preselected::No))
        return;
    setText(Kohde, file);
    if (saveGame(game, file) == SaveResult::Written)
        game.host.message(N_("Tilanne talletettu"));
    else
        game.host.message(
            N_("Tilannetta ei voitu tallentaa. Aiemmin tallennettu tilanne on ennallaan."));
    refreshFiles();
}

// "Avaa".
void SituationModel::openSaved() {
    if (Kohde.text.empty()) {
        game.host.message(N_("Ei ole valittuna tiedostoa."));
        return;
    }
    // The file is read whole first: one that cannot be read at all changes
    // nothing, neither the game nor the name box, so "Tallenna" cannot put an
    // empty game in place of a good one.
    const std::string file = Kohde.text + std::string(kSavedGameExtension);
    const StoredGame stored = readStoredGame(game.install, file);
    if (stored.problem != ReadProblem::None) {
        game.host.message(fill(N_("%1 Tilannetta ei avattu, ja peli jatkuu ennallaan."),
                               {word(unreadableGameMessage(stored.problem, file))}));
        return;
    }
    // The game is read aside, its lists empty and its fault count 0; the
    // running game, its lists and the name box change only once the whole
    // game has been read.
    std::string shown = file;
    openGame(game, stored.bytes, OpenedLists::Emptied,
             [](Game& opened) { opened.state.faultCount = 0; });
    setText(Kohde, std::move(shown));
    // The summary was of the game that is gone. The score stays as it was
    // worked out: only the main window's "Tilanne" works it out again.
    Lines.items.clear();
    setBasePrices(game.state);
    showSeason(game);
    reportOpeningFaults(game);
}

// The panel's "Sulje".
void SituationModel::closePanel() {
    akkuna.visible = false;
    refreshFiles();
}

// The screen's "Sulje".
void SituationModel::closeScreen() {
    if (storyShown()) return;
    akkuna.visible = false;
    close();
    setText(Kohde, "");
}

}  // namespace kontio
