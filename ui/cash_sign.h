// The cash sign drawn from its model: a small tool window at the top right of
// the screen that shows the cash after a purchase. It wears no frame of the
// window manager's (no minimise, maximise or close, no taskbar entry) and paints
// its own caption strip; the full-screen windows leave its place free.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "sim/windows_model.h"
#include "ui/model_screen.h"

namespace kontio {

class CashSignWindow final : public QWidget {
    Q_OBJECT
  public:
    CashSignWindow(CashSignModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    // Makes the sign a window of the main window's: the window manager keeps it
    // with that window and lists no entry of its own.
    void stayWith(QWidget* mainWindow);
    // Places the sign at the top right corner of the screen the main window is on.
    void placeAtTopRight(const QRect& screen);
    // Whether the shown sign reaches past the screen.
    bool reachesPast(const QRect& screen) const;
    // Copies the model; a sign shown again comes in front.
    void sync();
    QString cashText() const;
    // The height of the caption strip it paints.
    static int captionHeight();
    // The strip's shade from its left end to its right, and its caption's colour.
    static inline const QColor kStripLeft{20, 40, 100};
    static inline const QColor kStripRight{70, 110, 170};
    static inline const QColor kCaptionColour{Qt::white};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CashSignModel& model_;
    PictureCache& pictures_;
    QPixmap background_;
    ScaledPicture scaledBackground_;
    ControlWidgets widgets_;
    std::string shownBackground_;
    int shownTimes_ = 0;
};

}  // namespace kontio
