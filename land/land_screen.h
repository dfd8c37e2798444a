// The land screen: field, forest and wasteland, drawn from its screen model.
#pragma once

#include "land/land_model.h"
#include "ui/model_screen.h"

namespace kontio {

class LandScreen final : public ModelScreen {
    Q_OBJECT
  public:
    LandScreen(LandModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
