// The horse stable screen: the riding-lesson price and the month's lessons,
// drawn from its screen model.
#pragma once

#include "assets/stable_model.h"
#include "ui/model_screen.h"

namespace kontio {

class StableScreen final : public ModelScreen {
    Q_OBJECT
  public:
    StableScreen(StableModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
