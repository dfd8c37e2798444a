// The main window drawn from its model: the date, the cash, the gauges, the
// notices, and the buttons that open every other screen and move the farm on
// by one day.
#pragma once

#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <array>

#include "sim/windows_model.h"
#include "ui/model_screen.h"
#include "ui/picture_button.h"

namespace kontio {

// A gauge's bar: its value is the fill in percent, and it rises from the
// bottom of its frame, cut off where it grows past the top.
class FillBar final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
  public:
    FillBar(const QString& name, const QColor& colour, QWidget* frame);
    int value() const { return fill_; }
    void setValue(int percent);
    // Places the bar in its frame again.
    void place();

  private:
    int fill_ = 0;
};

// One of the three fill gauges: a frame with its bar.
class Gauge final : public QWidget {
    Q_OBJECT
  public:
    Gauge(const QString& frameName, const QString& barName, const QColor& colour, QWidget* parent);
    double fill() const { return bar_->value(); }
    QWidget* bar() const { return bar_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    FillBar* bar_;
};

class MainWindow final : public ModelScreen {
    Q_OBJECT
  public:
    MainWindow(MainWindowModel& model, const ScreenModels& all, PictureCache& pictures,
               QWidget* parent = nullptr);

    // The display timer's work: every window copies the state into its labels.
    void refreshDisplay();

    QListWidget* notices() const { return Lista_; }
    PictureButton* nextDayButton() const { return buttons_[3]; }
    const std::array<PictureButton*, 11>& buttons() const { return buttons_; }
    // Gives the focus back to the main window and its "Seuraava päivä" button.
    void focusNextDay();
    // The row's captions in one size: that of the caption that needs the smallest.
    void equaliseCaptions();

    void sync() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    MainWindowModel& main_;
    const ScreenModels& all_;
    std::array<PictureButton*, 11> buttons_{};
    QListWidget* Lista_;
    QTimer* Timer1;
    bool stableShown_ = false;
};

}  // namespace kontio
