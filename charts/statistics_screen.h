// The statistics screen: the six monthly history charts.
#pragma once

#include "state/screen.h"

namespace kontio {

class StatisticsScreen final : public Screen {
    Q_OBJECT
  public:
    explicit StatisticsScreen(QWidget* parent = nullptr);
};

}  // namespace kontio
