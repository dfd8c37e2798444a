// Loppu: thanks the player over a picture for a few seconds after the game has ended.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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
            const std::string help = kontio::translate(
                N_("Käyttö: Loppu [--help] [--version]\n"
                   "\n"
                   "Kontion loppu: kiittää pelaajaa kuvan päällä muutaman sekunnin ja päättyy\n"
                   "itsestään, tai heti näppäimestä tai napsautuksesta. Peli käynnistää sen,\n"
                   "kun ura on päättynyt.\n"
                   "\n"
                   "  -h, --help     näytä tämä ohje ja lopeta\n"
                   "  -v, --version  näytä versio ja lopeta"));
            std::printf("%s\n", help.c_str());
            return 0;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // The game tells the language it played in; started by hand, the program
    // (and its help) follows the desktop's language.
    const char* played = std::getenv("KONTIO_LANGUAGE");
    if (!played || !kontio::setLanguage(played)) kontio::setLanguage(kontio::desktopLanguage());
    if (const int answered = answerCommandLine(argc, argv); answered >= 0) return answered;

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
