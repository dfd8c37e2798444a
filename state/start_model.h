// The start screen `Alku` as the player sees it: the name box, the careers,
// the game saved last, and the loading panel whose bar grows while a loader
// fills the game and loads the windows.
#pragma once

#include <functional>
#include <string>

#include "state/new_game.h"
#include "state/screen_model.h"
#include "state/translation.h"

namespace kontio {

class StartModel final : public ScreenModel, private LoaderView {
  public:
    explicit StartModel(Game& game);

    // The progress bar's width at rest and its steps, in twips.
    static constexpr int kBarAtRest = 50;
    static constexpr int kNewGameStep = 190;
    static constexpr int kContinueStep = 175;
    // The screen's background while the new-game loader works.
    static constexpr std::string_view kLoadingBackground = "\\Kuvat\\mökki.jpg";
    // The entry panel's field picture and its buttons' picture.
    static constexpr std::string_view kFieldPicture = "\\Kuvat\\OhraPelto2.jpg";
    static constexpr std::string_view kButtonPicture = "\\kuvat\\nappi.jpg";

    // The entry panel over its field picture.
    Control& ikkuna = picture("ikkuna");
    Control& Label1 = label("Label1", N_("Nimesi :")).in("ikkuna");
    Control& Nimesi = textBox("Nimesi", "Piippolan Vaari")
                          .in("ikkuna")
                          .limit(kNameMaxLength)
                          .enterPresses("Command1")
                          .accepting([](std::string_view name) { return isPlayerName(name); })
                          .titled(N_("Pelaajan nimi"));
    Control& Label2 = label("Label2", N_("Valitse tehtävä")).in("ikkuna");
    Control& lista = list("lista").in("ikkuna").titled(N_("Pelityyppi"));
    Control& Viime = label("Viime", "").in("ikkuna").playersWords();
    Control& Command2 =
        button("Command2", N_("Jatka tilannetta"), [this] { continueGame(); }).in("ikkuna");
    Control& Command1 =
        button("Command1", N_("Aloita uusi tilanne"), [this] { startNewGame(); }).in("ikkuna");
    // The language of the game: the button names the other language, and a
    // press speaks it from then on (the windows follow at their next copy).
    Control& Kieli = button("Kieli", otherLanguageCaption(), [this] { switchLanguage(); })
                         .in("ikkuna")
                         .withTip(N_("Vaihda pelin kieli"));
    // The loading panel: the bar (its value is its width in twips) in its
    // black box, and the loader's text.
    Control& Lataus = picture("Lataus").hidden();
    Control& Picture2 = picture("Picture2").in("Lataus");
    Control& palkki = picture("palkki").in("Picture2");
    Control& Texti = label("Texti", N_("Ladataan uutta tilannetta")).in("Lataus");

    // Timer1: "Aloita uusi tilanne" arms it, and the new-game loader runs
    // whole on its first tick.
    bool loaderArmed() const { return loaderArmed_; }
    void loaderTick();
    // Timer2: while it runs, each tick draws one random number and drops it.
    bool drawing() const { return drawing_; }
    void drawTick();
    // Whether a loader has finished: the main window has taken over for good.
    bool finished() const { return finished_; }
    // The progress steps the last loader made.
    int progressSteps() const { return steps_; }

    // The game mode of the chosen line of the career list.
    std::string chosenMode() const;

    // Runs at every progress step, so that a window redraws the bar at once.
    std::function<void()> onProgress;
    // Runs when the player has switched the language, to remember the choice.
    std::function<void(const std::string&)> onLanguageChosen;
    // The language button's caption: the name of the language it switches to.
    static std::string otherLanguageCaption();

  protected:
    void load() override;

  private:
    void startNewGame();
    void continueGame();
    void switchLanguage();

    // How the loaders drive this screen.
    void progressStep() override;
    void setLoaderText(std::string_view text) override;
    void stopDrawTimer() override;
    void finish() override;
    void nameSavedGame(std::string_view fileName) override;
    void touch(std::string_view window) override;

    int step_ = kNewGameStep;
    int steps_ = 0;
    bool loaderArmed_ = false;
    bool drawing_ = true;
    bool finished_ = false;
};

}  // namespace kontio
