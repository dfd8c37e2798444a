// The statistics screen: the six monthly history charts, drawn from the
// screen's model and scaled to the chart area of any screen size.
#pragma once

#include <vector>

#include "charts/statistics_model.h"
#include "ui/model_screen.h"

namespace kontio {

// The chart area `Taulu`: a light grey grid with the model's red trace over
// it, worked out at the chart's own pixel size and drawn scaled to the area.
// The trace stays until another chart is drawn, whatever covers the window.
class ChartArea final : public PicturePanel {
  public:
    ChartArea(const StatisticsModel& model, QWidget* parent);
    // Repaints when the model holds another trace than the one shown.
    void follow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const StatisticsModel& model_;
    std::vector<ChartLine> shown_;
};

class StatisticsScreen final : public ModelScreen {
    Q_OBJECT
  public:
    StatisticsScreen(StatisticsModel& model, PictureCache& pictures, QWidget* parent = nullptr);
    void refreshLabels() override;

  private:
    ChartArea* Taulu_;
};

}  // namespace kontio
