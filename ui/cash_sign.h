// The cash sign: a small window at the top right that shows the cash after a purchase.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace kontio {

class CashSignWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit CashSignWindow(QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture);
    // Places the window at the top right corner of a window of the given width.
    void placeAtTopRight(int mainWidth);
    // Shows the cash and brings the sign in front.
    void showCash(const QString& cash);
    QString cashText() const { return Rahatilaz->text(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
    QLabel* Label1;
    QLabel* Rahatilaz;
};

}  // namespace kontio
