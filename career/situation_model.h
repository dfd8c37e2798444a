// The situation screen as the player sees it: the open/save panel of saved
// games and the screen's own close button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/game.h"
#include "state/screen_model.h"

namespace kontio {

class SituationModel : public ScreenModel {
  public:
    explicit SituationModel(Game& game);

    // --- Saved games: the open/save panel and the screen's close button ---
    Control& Command1 = button("Command1", "Avaa/Tallenna", [this] { openPanel(); });
    Control& Command3 = button("Command3", "Sulje", [this] { closeScreen(); });
    Control& akkuna = hiddenPanel("akkuna");
    Control& ots = onPanel("ots", ControlKind::Picture);
    Control& Label1 = onPanel("Label1", ControlKind::Label, "Tilanteet :");
    Control& File = onPanel("File", ControlKind::List, "", [this] { takeClickedFile(); });
    Control& Label2 = onPanel("Label2", ControlKind::Label, "Nimi:");
    Control& Kohde = withMaxLength(
        onPanel("Kohde", ControlKind::TextBox, "", [this] { Command6.enabled = false; }), 10);
    Control& Command5 = inPanel(button("Command5", "Tallenna", [this] { save(); }));
    Control& Command6 = inPanel(button("Command6", "Avaa", [this] { openSaved(); }));
    Control& Command2 = inPanel(button("Command2", "Sulje", [this] { closePanel(); }));

    // The continue loader names the game it opens here, so that "Tallenna"
    // saves the same game.
    void nameSavedGame(std::string_view fileName);

  protected:
    void load() override;

  private:
    Control& hiddenPanel(std::string name);
    // A control of the open/save panel.
    Control& onPanel(std::string name, ControlKind kind, std::string text = {},
                     std::function<void()> onChange = {});
    Control& inPanel(Control& c);
    static Control& withMaxLength(Control& c, int maxLength);
    // The story panel of retirement covers the screen while it is shown.
    bool storyShown() const;
    void refreshFiles();

    void openPanel();
    void takeClickedFile();
    void save();
    void openSaved();
    void closePanel();
    void closeScreen();
};

}  // namespace kontio
