// The land screen: field, forest and wasteland.
#pragma once

#include "state/screen.h"

namespace kontio {

class LandScreen final : public Screen {
    Q_OBJECT
  public:
    explicit LandScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
