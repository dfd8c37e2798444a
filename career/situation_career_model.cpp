// The situation screen's summary, retirement and life story.
#include "career/situation_career_model.h"

#include "career/life_story.h"
#include "career/status.h"
#include "career/topten_model.h"
#include "state/game.h"
#include "state/window_pictures.h"

namespace kontio {

SituationCareerModel::SituationCareerModel(Game& game) : ScreenModel(game, "Tilanne") {
    keepsSavedGames = true;
}

void SituationCareerModel::showStatus() {
    visible = true;
    // The open/save panel gets a fresh light background each time.
    const std::string panelPicture = randomBackground(game);
    if (Control* panel = find("akkuna")) panel->picture = panelPicture;
    Lines.items.clear();
    const FarmWorth worth = farmWorth(game.state);
    computeScore(game.state, worth);
    Lines.items = statusSummary(worth, game.state.score);
}

void SituationCareerModel::LoppuJuttu() {
    if (storyShown()) return;
    // Retiring by hand ends the career for good in every mode: a stray click
    // or Enter must not lose it unsaved, so the player is asked first.
    if (!game.host.askYesNo(kRetireTitle, kRetireQuestion, Icon::Question, Preselected::No)) return;
    printStory();
}

void SituationCareerModel::printStory() {
    Tarina.visible = true;
    Lines.items.clear();
    TarinaLines.items = lifeStory(game.state);
}

void SituationCareerModel::retireFromGoal() {
    ensureLoaded();
    visible = true;
    if (storyShown()) return;
    computeScore(game.state, farmWorth(game.state));
    // The million reached ends the career without a question.
    printStory();
}

void SituationCareerModel::closeStory() {
    dynamic_cast<ToptenModel&>(screens().at("Topten")).enterTopTen();
}

}  // namespace kontio
