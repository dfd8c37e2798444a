// The animals screen: buying, selling and slaughtering animals, drawn from its
// screen model.
#pragma once

#include "assets/animals_model.h"
#include "ui/model_screen.h"

namespace kontio {

class AnimalsScreen final : public ModelScreen {
    Q_OBJECT
  public:
    AnimalsScreen(AnimalsModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
