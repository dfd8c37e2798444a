// The report window: lines of text printed from the top, with one close button.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace kontio {

class ReportWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit ReportWindow(QWidget* parent = nullptr);

    // Shows the window with its caption, cleared, and prints the lines.
    void showReport(const QString& caption, const QStringList& lines);
    const QStringList& lines() const { return lines_; }
    void setBackground(const QPixmap& picture);

  signals:
    // "Sulje raportti" was pressed; the window has hidden itself.
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
    QStringList lines_;
    QPushButton* Command1;
};

}  // namespace kontio
