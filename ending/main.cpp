// Loppu: thanks the player over a picture for a few seconds after the game has ended.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ending/ending_window.h"
#include "state/translation.h"

namespace {

// --help and --version are answered without a window; -1 when the program is to run.
int answerCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("Loppu (Kontio) %s\n", KONTIO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "Usage: Loppu [--help] [--version]\n\n"
                "The ending of Kontio: thanks the player over a picture for a few seconds\n"
                "and ends by itself, or at once on a key or a click. The game starts it when\n"
                "a career has ended.\n\n"
                "  -h, --help     show this help and exit\n"
                "  -v, --version  show the version and exit\n");
            return 0;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int answered = answerCommandLine(argc, argv); answered >= 0) return answered;

    // The game tells the language it played in; started by hand, the program
    // follows the desktop's language.
    const char* played = std::getenv("KONTIO_LANGUAGE");
    if (!played || !kontio::setLanguage(played)) kontio::setLanguage(kontio::desktopLanguage());

    QApplication app(argc, argv);
    // The picture lies beside the program in a folder installation, and in
    // the shared data once installed.
    const QDir own(QCoreApplication::applicationDirPath());
    const QString folder = loppu::pictureFolder(
        {own.path(), QDir::cleanPath(own.filePath(QStringLiteral(KONTIO_PICTURES_FROM_LOPPU)))});
    loppu::EndingWindow window(folder);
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
