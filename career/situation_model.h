// The situation screen as the player sees it: the summary, retirement and the
// life story of its career side, the open/save panel of saved games and the
// screen's own close button.
#pragma once

#include <string>
#include <string_view>

#include "career/situation_career_model.h"
#include "state/game.h"
#include "state/translation.h"

namespace kontio {

class SituationModel : public SituationCareerModel {
  public:
    explicit SituationModel(Game& game);

    // --- Saved games: the open/save panel and the screen's close button ---
    Control& Command1 = button("Command1", N_("Avaa/Tallenna"), [this] { openPanel(); });
    Control& Command3 = button("Command3", N_("Sulje"), [this] { closeScreen(); })
                            .answersEscape()
                            .titled(N_("Sulje tilanne"));
    Control& akkuna = picture("akkuna").hidden();
    Control& ots = picture("ots").in("akkuna");
    Control& Label1 = label("Label1", N_("Tilanteet :")).in("akkuna");
    Control& File = list("File")
                        .playersWords()
                        .in("akkuna")
                        .changed([this] { takeClickedFile(); })
                        .titled(N_("Tallennetut tilanteet"));
    Control& Label2 = label("Label2", N_("Nimi:")).in("akkuna");
    Control& Kohde = textBox("Kohde", "")
                         .in("akkuna")
                         .limit(10)
                         .enterPresses("Command5")
                         .changed([this] { Command6.enabled = false; })
                         .titled(N_("Tilanteen nimi"));
    Control& Command5 = button("Command5", N_("Tallenna"), [this] { save(); }).in("akkuna");
    Control& Command6 = button("Command6", N_("Avaa"), [this] { openSaved(); }).in("akkuna");
    Control& Command2 = button("Command2", N_("Sulje"), [this] { closePanel(); })
                            .in("akkuna")
                            .answersEscape()
                            .titled(N_("Sulje tallennus"));

    // The continue loader names the game it opens here, so that "Tallenna"
    // saves the same game.
    void nameSavedGame(std::string_view fileName);

  protected:
    void load() override;

  private:
    void refreshFiles();

    void openPanel();
    void takeClickedFile();
    void save();
    void openSaved();
    void closePanel();
    void closeScreen();
};

}  // namespace kontio
