// The start-up benchmark's measure to compare the game with: a bare Qt window
// that shows one of the game's pictures over the whole screen, started and
// watched as the game's probe is. It reports on standard output
//   screen <platform> <width>x<height>
//   main <ns>           the monotonic clock as main() began
//   painted <ns> <1|0>  the clock once its first paint was over; 1 when the
//                       picture was in it
//
//   kontio_bare_window_probe <picture file>
#include <QApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "app/paint_clock.h"

namespace {

// The picture scaled to cover the window, as the game's screens draw theirs.
class PictureWindow final : public QWidget {
  public:
    explicit PictureWindow(QPixmap picture)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(std::move(picture)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (picture_.isNull()) return;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRect((width() - size.width()) / 2, (height() - size.height()) / 2,
                           size.width(), size.height()),
                     picture_);
    }

  private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    using kontio::probe::report;
    const long long entered = kontio::probe::nowNs();
    if (argc != 2) {
        std::fputs("usage: kontio_bare_window_probe <picture file>\n", stderr);
        return 2;
    }
    report("main %lld", entered);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "jpeg");
    reader.setAutoTransform(true);
    const QPixmap picture = QPixmap::fromImage(reader.read());

    PictureWindow window(picture);
    const QScreen* screen = QGuiApplication::primaryScreen();
    report("screen %s %dx%d", qPrintable(QGuiApplication::platformName()),
           screen ? screen->size().width() : 0, screen ? screen->size().height() : 0);
    if (screen) window.setGeometry(screen->availableGeometry());
    kontio::probe::PaintWatch watch(app);
    watch.arm(&window, [&](long long at) {
        report("painted %lld %d", at, picture.isNull() ? 0 : 1);
        QCoreApplication::exit(0);
    });
    window.showMaximized();
    return QApplication::exec();
}
