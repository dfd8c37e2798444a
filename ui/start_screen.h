// The start screen drawn from its model: the entry panel over its field
// picture, and the loading panel whose bar grows while a loader works.
#pragma once

#include <QTimer>
#include <QWidget>

#include "state/start_model.h"
#include "ui/model_screen.h"

namespace kontio {

// The progress bar: a green box whose width in twips is its value, cut off
// where it grows past the black box it lies in.
class LoadingBar final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
  public:
    explicit LoadingBar(QWidget* parent);
    int value() const { return twips_; }
    void setValue(int twips);

  private:
    void place();
    int twips_ = 0;
};

class StartScreen final : public ModelScreen {
    Q_OBJECT
  public:
    StartScreen(StartModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    StartModel& start() { return start_; }
    bool drawTimerRunning() const { return Timer2->isActive(); }
    // The progress bar's width in twips.
    int barTwips() const { return start_.palkki.value; }

    // Copies the model, then runs the two timers as the model has them.
    void sync() override;

  protected:
    // Escape ends the program while the player may still choose, as closing
    // the window does: nothing has been played yet that could be lost.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    StartModel& start_;
    QTimer* Timer1;
    QTimer* Timer2;
    bool loading_ = false;
};

}  // namespace kontio
