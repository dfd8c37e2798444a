// The workforce screen: hiring, wages and overtime, drawn from its screen model.
#pragma once

#include "assets/workforce_model.h"
#include "ui/model_screen.h"

namespace kontio {

class WorkforceScreen final : public ModelScreen {
    Q_OBJECT
  public:
    WorkforceScreen(WorkforceModel& model, PictureCache& pictures, QWidget* parent = nullptr);
};

}  // namespace kontio
