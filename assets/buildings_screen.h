// The buildings screen: extending the barn, silo and storage and building the production buildings.
#pragma once

#include "state/screen.h"

namespace kontio {

class BuildingsScreen final : public Screen {
    Q_OBJECT
  public:
    explicit BuildingsScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
