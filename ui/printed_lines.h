// Lines printed onto a window from the top, as a list that the window's model
// fills: no frame, no selection, each line drawn with a soft shadow. Where the
// lines would not fit, the print grows smaller until they do.
#pragma once

#include <QColor>
#include <QListWidget>

namespace kontio {

class PrintedLines final : public QListWidget {
    Q_OBJECT
  public:
    PrintedLines(const QString& name, const QFont& font, const QColor& ink, const QColor& shadow,
                 QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The largest size up to the given font's at which every line fits.
    void fitPrint();

    QFont full_;
};

}  // namespace kontio
