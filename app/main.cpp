// Kontio: starts the game on its start screen.
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/app.h"
#include "app/game_application.h"
#include "state/installation.h"
#include "ui/ui_support.h"

int main(int argc, char** argv) {
    kontio::GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kontio"));

    // Qt's own dialogs speak Finnish too.
    QTranslator qtFinnish;
    if (qtFinnish.load(QLocale(QLocale::Finnish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFinnish);

    // The installation folder is where the game itself lies.
    const kontio::Installation install(
        kontio::pathFromUtf8(kontio::ui::fromQ(QApplication::applicationDirPath())));
    kontio::App game(install);
    app.setGame(&game.game());
    game.start();
    return QApplication::exec();
}
