// The animals screen: buying, selling and slaughtering animals.
#pragma once

#include "state/screen.h"

namespace kontio {

class AnimalsScreen final : public Screen {
    Q_OBJECT
  public:
    explicit AnimalsScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
