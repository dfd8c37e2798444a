// The workforce screen: hiring, wages and overtime.
#pragma once

#include "state/screen.h"

namespace kontio {

class WorkforceScreen final : public Screen {
    Q_OBJECT
  public:
    explicit WorkforceScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
