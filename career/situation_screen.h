// The situation screen: the farm's worth, saved games and retirement.
#pragma once

#include "career/situation_model.h"
#include "state/model_screen.h"

namespace kontio {

class SituationScreen final : public ModelScreen {
    Q_OBJECT
  public:
    SituationScreen(SituationModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
