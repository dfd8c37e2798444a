// The situation screen: the farm's worth, saved games and retirement.
#pragma once

#include "career/situation_model.h"
#include "ui/model_screen.h"

namespace kontio {

class SituationScreen final : public ModelScreen {
    Q_OBJECT
  public:
    SituationScreen(SituationModel& model, PictureCache& pictures, QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The story panel lies over the lower two thirds, three quarters wide.
    void placeStory();

    QWidget* story_ = nullptr;
};

}  // namespace kontio
