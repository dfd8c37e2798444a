// The event window: news of the farm as a big picture over one line of text.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace kontio {

class EventWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit EventWindow(QWidget* parent = nullptr);

    // Sets the picture (a null pixmap clears it) and the text, and shows the window.
    void showNews(const QPixmap& picture, const QString& text);
    void setText(const QString& text);
    QString text() const;
    const QPixmap& picture() const { return picture_; }

  private:
    void resizeEvent(QResizeEvent* event) override;
    void layoutPicture();

    QPixmap picture_;
    QLabel* Kuva;
    QLabel* Tapahtuma;
    QPushButton* Command1;
};

}  // namespace kontio
