// Loppu: thanks the player over a picture for a few seconds after the game has ended.
#include <QApplication>
#include <QScreen>

#include "ending/ending_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    loppu::EndingWindow window(QCoreApplication::applicationDirPath());
    QObject::connect(&window, &loppu::EndingWindow::ended, &app, &QCoreApplication::quit);

    // Without a window manager a maximised window would keep its own size, so
    // give it the whole screen first.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.raise();
    window.activateWindow();
    window.setFocus();
    return app.exec();
}
