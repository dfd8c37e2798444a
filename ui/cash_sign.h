// The cash sign drawn from its model: a small window at the top right that
// shows the cash after a purchase.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "sim/windows_model.h"
#include "ui/model_screen.h"

namespace kontio {

class CashSignWindow final : public QWidget {
    Q_OBJECT
  public:
    CashSignWindow(CashSignModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    // Places the window, frame and all, at the top right corner of the main window.
    void placeAtTopRight(const QRect& mainWindow);
    // Whether the shown sign reaches past the main window (and so past the screen).
    bool reachesPast(const QRect& mainWindow) const;
    // Copies the model; a sign shown again comes in front.
    void sync();
    QString cashText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CashSignModel& model_;
    PictureCache& pictures_;
    QPixmap background_;
    std::string shownBackground_;
    int shownTimes_ = 0;
};

}  // namespace kontio
