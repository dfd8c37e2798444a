// The window of the ending program: the picture, the thank-you lines and their shadow.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ending/ending_sequence.h"

class QLabel;
class QTimer;

namespace loppu {

// The largest picture file the screen loads.
inline constexpr qint64 kMaxPictureBytes = qint64{32} << 20;

// The file in `folder` whose name is `name` without regard to letter case;
// an exact spelling wins. Empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& name);

// The first of `folders` that holds the picture; the first folder when none does.
QString pictureFolder(const QStringList& folders);

class EndingWindow : public QWidget {
    Q_OBJECT

  public:
    // Loads the picture from `folder` and starts the line timer.
    explicit EndingWindow(const QString& folder, QWidget* parent = nullptr);

    bool hasPicture() const { return !picture_.isNull(); }

  public slots:
    // One tick of `Timer1`: counts the tick in `aika` and shows the next line
    // or ends the program.
    void tick();
    // Ends the program: stops the timer, closes the window and says so once.
    void end();

  signals:
    void ended();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeLines();

    QPixmap picture_;
    QPixmap scaled_;  // the picture cropped and scaled to the window
    bool ended_ = false;

    QTimer* Timer1;
    QLabel* aika;
    QLabel* text1;
    QLabel* text2;
};

}  // namespace loppu
