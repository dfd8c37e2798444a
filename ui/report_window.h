// The report window drawn from its model: lines of text printed from the top
// under the report's caption, with one close button.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "sim/windows_model.h"
#include "ui/model_screen.h"

namespace kontio {

class ReportWindow final : public QWidget {
    Q_OBJECT
  public:
    ReportWindow(ReportModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    // Copies the model: caption, printed lines, background, shown or hidden.
    void sync();
    const QStringList& lines() const { return lines_; }
    // Where the lines are printed: on the book's page, clear of its ribbon
    // and the close button; and the print, small enough for every line to fit.
    QRect printArea() const;
    QFont printFont() const;

  signals:
    // "Sulje raportti" was pressed.
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ReportModel& model_;
    PictureCache& pictures_;
    QPixmap background_;
    ScaledPicture scaledBackground_;
    std::string shownBackground_;
    ControlWidgets widgets_;
    QStringList lines_;
    QString measuredTitle_;
    int titleRoom_ = 0;
};

}  // namespace kontio
