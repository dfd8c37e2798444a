// The top-ten window: a small window in the middle of the screen with the
// places, names and values over a barley field, and its "Sulje".
#pragma once

#include "career/topten_model.h"
#include "ui/model_screen.h"

namespace kontio {

class ToptenScreen final : public ModelScreen {
    Q_OBJECT
  public:
    ToptenScreen(ToptenModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    void showWindow() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect captionRect() const;
};

}  // namespace kontio
