// A button drawn over a picture, as the game's buttons are.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace kontio {

class PictureButton final : public QPushButton {
    Q_OBJECT
  public:
    explicit PictureButton(const QString& caption, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // The caption's size in the game's points (12 normally, 14 under the mouse).
    double captionSize() const { return captionSize_; }
    void setCaptionSize(double points);

    // Where the caption is drawn, and the font it is drawn in: the button's
    // own, made smaller until the caption fits.
    QRect captionRect() const;
    QFont fittedFont() const;
    // The largest size, in the font's points, that the caption is drawn at in
    // its normal size: a row of buttons draws all its captions in one size,
    // that of the one that needs the smallest. 0 for none. A caption grown
    // under the mouse is not held to it.
    void setCaptionCeiling(double pointSize);
    // Where in the caption the letter of the button's Alt key stands, as the
    // caption shows it while Alt is held down: underlined. -1 for none.
    int keyLetter() const;
    // Whether the player holds Alt down in the game's windows now.
    static bool altHeld();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The mouse over a button stays with the button, not the window behind it.
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPixmap picture_;
    double captionSize_ = 12;
    double ceiling_ = 0;
};

}  // namespace kontio
