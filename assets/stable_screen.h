// The horse stable screen: the riding-lesson price and the month's lessons.
#pragma once

#include "state/screen.h"

namespace kontio {

class StableScreen final : public Screen {
    Q_OBJECT
  public:
    explicit StableScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
