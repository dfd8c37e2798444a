// The start screen: the player's name, the career, and a new or continued game.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <functional>

#include "state/game.h"
#include "state/new_game.h"
#include "state/picture_button.h"

namespace kontio {

// Refuses, as they are typed, names too long or with characters the game's
// files cannot store.
class NameValidator final : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

class StartScreen final : public QWidget, public LoaderView {
    Q_OBJECT
  public:
    explicit StartScreen(Game& game, QWidget* parent = nullptr);

    // Runs when a loader has finished: the main window takes over.
    std::function<void()> onFinished;
    // Runs when the continue loader names the game it opens: the situation
    // screen's name box takes the name.
    std::function<void(std::string_view)> onSavedGameNamed;

    // LoaderView
    void progressStep() override;
    void setLoaderText(std::string_view text) override;
    void stopDrawTimer() override;
    void finish() override;
    void nameSavedGame(std::string_view fileName) override;

    // The progress bar's width in twips.
    int barTwips() const { return barTwips_; }
    bool drawTimerRunning() const { return Timer2->isActive(); }

    // The game mode of the selected line of the mode list.
    std::string selectedMode() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void startNewGame();
    void continueGame();
    void placeBar();

    Game& game_;
    QPixmap background_, panelPicture_;
    int barTwips_ = 50;
    int stepTwips_ = 190;

    QFrame* ikkuna;
    QLabel *Label1, *Label2, *Viime;
    QLineEdit* Nimesi;
    QListWidget* lista;
    PictureButton *Command1, *Command2;
    QTimer *Timer1, *Timer2;
    QFrame* Lataus;
    QWidget* Picture2;
    QWidget* palkki;
    QLabel* Texti;
};

}  // namespace kontio
