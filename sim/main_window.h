// The main window: the date, the cash, the gauges, the notices, and the
// buttons that open every other screen and move the farm on by one day.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "sim/status.h"
#include "state/game.h"
#include "state/picture_button.h"

namespace kontio {

class Screen;
class AnimalsScreen;
class BuildingsScreen;
class ProductsScreen;
class LandScreen;
class BankScreen;
class SituationScreen;
class WorkforceScreen;
class StableScreen;
class StatisticsScreen;

struct ScreenSet {
    AnimalsScreen* animals = nullptr;
    BuildingsScreen* buildings = nullptr;
    ProductsScreen* products = nullptr;
    LandScreen* land = nullptr;
    BankScreen* bank = nullptr;
    SituationScreen* situation = nullptr;
    WorkforceScreen* workforce = nullptr;
    StableScreen* stable = nullptr;
    StatisticsScreen* statistics = nullptr;

    std::vector<Screen*> all() const;
    // The screen of a name ("Eläimet"), or null.
    Screen* named(const QString& name) const;
};

// One of the three fill gauges: a frame with a bar rising from its bottom.
class Gauge final : public QWidget {
    Q_OBJECT
  public:
    Gauge(const QString& frameName, const QString& barName, const QColor& colour,
          const QString& frameTip, const QString& barTip, QWidget* parent);
    void setFill(double percent);
    double fill() const { return fill_; }
    QWidget* bar() const { return bar_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeBar();
    QWidget* bar_;
    double fill_ = 0;
};

class MainWindow final : public QWidget {
    Q_OBJECT
  public:
    MainWindow(Game& game, const ScreenSet& screens, QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture);
    void setButtonPicture(const QPixmap& picture);
    // Copies date, season and cash into the labels and redraws the gauges.
    void refreshStatus();
    // The display timer's work: this window and every screen it feeds.
    void refreshDisplay();

    QListWidget* notices() const { return Lista; }
    PictureButton* nextDayButton() const { return Command4; }
    const std::array<PictureButton*, 11>& buttons() const { return buttons_; }
    // Gives the focus back to the main window and its "Seuraava päivä" button.
    void focusNextDay();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    PictureButton* makeButton(const char* name, const QString& caption, const QString& tip);
    QLabel* makeLabel(const char* name, const QString& text, const QString& tip = {});
    void openScreen(Screen* screen);
    void showStatus(const StatusView& v);
    void hoverButton(PictureButton* hovered);

    Game& game_;
    ScreenSet screens_;
    QPixmap background_;

    PictureButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7,
        *Command8, *Hepotalli, *Stat, *Lopetus;
    std::array<PictureButton*, 11> buttons_{};
    QLabel *Label2, *Paivaz, *Kuukausiz, *Vuosiz, *Vuodenaikaz, *Label1, *Rahaz;
    QLabel *liikevaihtozz, *liikevaihtoz;
    Gauge *mit1, *mit2, *mit3;
    QListWidget* Lista;
    QTimer* Timer1;
};

}  // namespace kontio
