// The situation screen: the farm's worth, saved games and retirement.
#pragma once

#include "state/screen.h"

namespace kontio {

class SituationScreen final : public Screen {
    Q_OBJECT
  public:
    explicit SituationScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
