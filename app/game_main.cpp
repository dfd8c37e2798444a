// The game's run.
#include "app/game_main.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <thread>
#if KONTIO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "app/app.h"
#include "app/game_application.h"
#include "app/language_choice.h"
#include "state/codec.h"
#include "state/game_lock.h"
#include "state/translation.h"
#include "ui/ui_support.h"

namespace kontio {

const char* const kAlreadyRunning =
    N_("Kontio on jo käynnissä ja pelaa samoja tallennettuja tilanteita. Jatka peliä sen "
       "ikkunassa: kaksi peliä yhtä aikaa tallentaisivat toistensa tilanteiden päälle.");
const char* const kNoLock =
    N_("Kontio ei voi lukita tallennettujen pelien kansiota %1, joten se ei huomaisi, jos "
       "toinen Kontio pelaisi samassa kansiossa: kaksi peliä yhtä aikaa tallentaisivat "
       "toistensa tilanteiden päälle. Aloitetaanko peli silti?");

int runGame(int& argc, char** argv, const Installation& install, const ProgramNames& names,
            RandomSource* random, const std::function<void(App&)>& started) {
#if KONTIO_FONTCONFIG
    // The font configuration (a few dozen files and the font caches) is read
    // while the application connects to the display; the start screen's first
    // text needs it.
    std::jthread fonts([] { FcInit(); });
#endif
    GameApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kontio"));
    QApplication::setApplicationVersion(QString::fromUtf8(names.version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(names.desktopFileName));

    // Qt's own dialogs speak Finnish too, when the game does.
    QTranslator qtFinnish;
    if (qtFinnish.load(QLocale(QLocale::Finnish), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        currentLanguage() == "fi")
        QApplication::installTranslator(&qtFinnish);

    // A second game on the same folder would write over the first one's games.
    GameLock lock;
    switch (lock.take(install.dataDir())) {
        case GameLock::Result::Held:
            // What a save stopped half-way by a crash or a kill left beside
            // its file; only the game that holds the folder may take it away,
            // as another one may be writing it right now.
            removeUnfinishedWrites(install.dataDir());
            break;
        case GameLock::Result::HeldElsewhere:
            ui::showMessage(nullptr, ui::toQ(translate(kAlreadyRunning)));
            return 1;
        case GameLock::Result::Unavailable:
            // The player may know that no other game plays the folder.
            if (!ui::askYesNo(nullptr, QStringLiteral("Kontio"),
                              ui::toQ(fill(translate(kNoLock), {utf8Of(install.dataDir())})),
                              Icon::Exclamation, Preselected::No))
                return 1;
            break;
    }

#if KONTIO_FONTCONFIG
    fonts.join();
#endif
    App game(install, random);
    // A language chosen on the start screen is the player's from then on;
    // Qt's own dialogs follow it.
    game.screens().start.onLanguageChosen = [&qtFinnish](const std::string& language) {
        rememberLanguage(language);
        if (language == "fi")
            QApplication::installTranslator(&qtFinnish);
        else
            QApplication::removeTranslator(&qtFinnish);
    };
    app.setGame(&game.game());
    // The icon theme is searched once the start screen has been painted: the
    // search reads the theme's folders, a long wait before the first paint.
    game.start([iconName = QString::fromUtf8(names.iconName)] {
        QApplication::setWindowIcon(QIcon::fromTheme(iconName));
    });
    if (started) started(game);
    const int code = QApplication::exec();
    app.setGame(nullptr);
    return code;
}

}  // namespace kontio
