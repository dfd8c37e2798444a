// The event window drawn from its model: news of the farm as a big picture
// over one line of text.
#pragma once

#include "sim/windows_model.h"
#include "ui/model_screen.h"

namespace kontio {

// A picture kept in the event window's 4:3 frame, as large as the room allows.
class FramedPicture final : public PicturePanel {
    Q_OBJECT
  public:
    FramedPicture(const QString& name, QWidget* parent) : PicturePanel(name, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class EventWindow final : public ModelScreen {
    Q_OBJECT
  public:
    EventWindow(EventModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    QString text() const;
    QPixmap picture() const;
    // Copies the model; a window shown again comes to the front.
    void sync() override;

  private:
    EventModel& event_;
    int shownTimes_ = 0;
};

}  // namespace kontio
