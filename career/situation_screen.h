// The situation screen: the farm's worth printed from the top left, the
// buttons at the top right, and the life story over the lower part.
#pragma once

#include "career/situation_career_model.h"
#include "state/model_screen.h"

namespace kontio {

class SituationScreen final : public ModelScreen {
    Q_OBJECT
  public:
    SituationScreen(SituationCareerModel& model, PictureCache& pictures, QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeStory();

    QWidget* story_ = nullptr;
};

}  // namespace kontio
