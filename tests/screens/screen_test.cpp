// The start screen, the main window and its shared windows, offscreen.
#include "charts/statistics_screen.h"
#include "state/fault_handler.h"
#include "tests/screens/screen_support.h"

#include <QWindow>
#include <new>
#include <stdexcept>

// Each test slot builds its own installation through WindowsTest, with startApp for the start
// screen alone or startNewGame for a game already running. The `_data` slots feed rows to the slot
// of the same name, which reads them with QFETCH. The App, the random source and the temporary
// directory live in the base class's members until cleanup.
class ScreenTest : public WindowsTest {
    Q_OBJECT

  private slots:
    // QtTest calls cleanup after every test function and after every data row. stopApp first takes
    // the game away from gameApplication, then destroys the App, and only then removes the
    // temporary installation, so each row begins on a fresh directory and a fresh game.
    void cleanup() { stopApp(); }

    // `pointer` is what goes into Data/Savetus.dat and `missing` writes no file at all. Only a
    // non-empty first line enables Command2. In the "empty first line" row a game is named on the
    // second line, and that still leaves the button disabled.
    void continueIsOfferedOnlyWhenThePointerNamesAGame_data() {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no pointer file") << QString() << true << false;
        QTest::newRow("empty file") << QString() << false << false;
        QTest::newRow("empty first line") << QStringLiteral("\r\npeli.sav\r\n") << false << false;
        QTest::newRow("a saved game") << QStringLiteral("peli.sav\r\n") << false << true;
    }
    void continueIsOfferedOnlyWhenThePointerNamesAGame() {
        QFETCH(QString, pointer);
        QFETCH(bool, missing);
        QFETCH(bool, enabled);
        // The std::string is kept in a local so that the pointer from c_str stays valid while
        // startApp writes it out. Passing nullptr for a missing file makes makeInstallation skip
        // the file entirely.
        const std::string text = pointer.toStdString();
        App& app = startApp(missing ? nullptr : text.c_str());
        StartScreen* start = app.windows().start;
        QCOMPARE(child<QPushButton>(start, "Command2")->isEnabled(), enabled);
        // Viime shows the first line without its line ending, so "peli.sav\r\n" becomes
        // "peli.sav". It stays empty whenever Command2 is disabled.
        QCOMPARE(child<QLabel>(start, "Viime")->text(),
                 enabled ? QStringLiteral("peli.sav") : QString());
        // The last game's name stands centred over "Jatka tilannetta".
        const QRect viime = child<QLabel>(start, "Viime")->geometry();
        const QRect jatka = child<QPushButton>(start, "Command2")->geometry();
        // Both rectangles are in the start screen's coordinates. The label lies wholly above the
        // button, and the two centres differ by at most two pixels across.
        QVERIFY(viime.bottom() < jatka.top());
        QVERIFY(qAbs(viime.center().x() - jatka.center().x()) <= 2);
    }

    // "Jatka tilannetta" that cannot read its game tells so over the start
    // screen as it was, and leaves it so: no loading panel under the message.
    void continueThatCannotReadItsGameLeavesTheStartScreenAsItWas() {
        // The pointer names poissa.sav, a file that makeInstallation never creates, so continuing
        // has to fail to read it.
        App& app = startApp("poissa.sav\r\n");
        StartScreen* start = app.windows().start;
        // These start out as the opposite of the expected values, so the test also fails if the
        // timer below never fires.
        bool panelUnderTheMessage = true, entryUnderTheMessage = false;
        // This zero timer is queued before answerNextBox's timer. Both fire once the message box's
        // event loop runs, in the order they were queued, so the panels' visibility is read while
        // the box is still up and before it gets answered.
        QTimer::singleShot(0, [&] {
            panelUnderTheMessage = child<QWidget>(start, "Lataus")->isVisible();
            entryUnderTheMessage = child<QWidget>(start, "ikkuna")->isVisible();
        });
        QString text;
        // The box's text is copied into `text` before Ok is pressed, so the message can be checked
        // for the file's name.
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(start, "Command2"), Qt::LeftButton);
        QVERIFY(text.contains(QStringLiteral("poissa.sav")));
        QVERIFY(!panelUnderTheMessage);
        QVERIFY(entryUnderTheMessage);
        QVERIFY(start->isVisible());
        QVERIFY(!child<QWidget>(start, "Lataus")->isVisible());
        // The bar is back at the 50-twip width that a fresh start screen has, so a later new game
        // starts it from the beginning.
        QCOMPARE(child<QWidget>(start, "palkki")->width(), ui::twips(50));
        QVERIFY(child<QPushButton>(start, "Command1")->isEnabled());
    }

    // The careers list is filled at start with row 0 chosen. Choosing row 2 changes the mode that
    // the start screen reports, without any other click.
    void startScreenOffersTheThreeCareers() {
        App& app = startApp();
        StartScreen* start = app.windows().start;
        auto* lista = child<QListWidget>(start, "lista");
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("Vapaa ura, ei rajoituksia"));
        QCOMPARE(lista->item(1)->text(), QStringLiteral("Kerää miljoonasta käteistä"));
        QCOMPARE(lista->item(2)->text(), QStringLiteral("10 vuoden omaisuuden keruu"));
        QCOMPARE(lista->currentRow(), 0);
        lista->setCurrentRow(2);
        // The third career maps to the mode string "10 vuotta", which is what chosenMode hands on
        // to the new game.
        QCOMPARE(start->start().chosenMode(), std::string("10 vuotta"));
        QCOMPARE(child<QLineEdit>(start, "Nimesi")->text(), QStringLiteral("Piippolan Vaari"));
    }

    // `draws` counts HalfRandom::rnd calls. While the start screen waits, its timer pulls numbers
    // from random_, so within 50 ms the count rises above zero.
    void startScreenDrawsRandomNumbersWhileItWaits() {
        App& app = startApp();
        QVERIFY(app.windows().start->drawTimerRunning());
        QTest::qWait(50);
        QVERIFY(random_->draws > 0);
    }

    // The name box has the keyboard with its text chosen: typing replaces it.
    void aNameTypedOnTheStartScreenReplacesTheOneShown() {
        App& app = startApp();
        auto* name = child<QLineEdit>(app.windows().start, "Nimesi");
        // Focus is only reported for the active window, so the test waits for activation before
        // asking which widget has focus.
        QVERIFY(QTest::qWaitForWindowActive(app.windows().start));
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(name->selectedText(), QStringLiteral("Piippolan Vaari"));
        // The keys go to whatever widget has focus, not to `name` directly. This shows that the
        // keyboard really sits in the name box and that the selected default name is replaced as a
        // whole.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Matti"));
        QCOMPARE(name->text(), QStringLiteral("Matti"));
    }

    // typeText sends every character as its own key event carrying that text, so the line edit's
    // filtering applies one character at a time, as it would for a player.
    void nameBoxRefusesWhatTheFilesCannotStore() {
        App& app = startApp();
        auto* name = child<QLineEdit>(app.windows().start, "Nimesi");
        name->clear();
        typeText(name, QStringLiteral("Äijä Öhman"));
        // Finnish letters with diaeresis and the space are kept.
        QCOMPARE(name->text(), QStringLiteral("Äijä Öhman"));
        name->clear();
        typeText(name, QStringLiteral("Жук\x7fok"));
        // The Cyrillic letters and the control character are dropped and the rest is kept:
        // "Жук\x7fok" leaves "ok".
        QCOMPARE(name->text(), QStringLiteral("ok"));
        name->clear();
        typeText(name, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        // Twenty-six letters are cut to the first 20.
        QCOMPARE(name->text().size(), 20);
        name->clear();
        QCOMPARE(name->text(), QString());  // an empty name is a name too
    }

    // The controls as the screens name them: captions (empty: not checked),
    // tool tips and fonts ("family,b,i"; empty: not checked).
    void controlsCarryTheirNamesCaptionsTipsAndFonts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("font");
        const QString tnrBold = QStringLiteral("Times New Roman,b");
        const QString tnrBoldItalic = QStringLiteral("Times New Roman,b,i");
        // The row name reads "window.control", for example "Kontio.Command4". An empty text or an
        // empty font skips that check, but the tip is always compared, so an empty tip means the
        // control must have none.
        auto row = [](const char* window, const char* control, const char* text, const char* tip,
                      const QString& font = {}) {
            QTest::addRow("%s.%s", window, control)
                << QString::fromUtf8(window) << QString::fromUtf8(control)
                << QString::fromUtf8(text) << QString::fromUtf8(tip) << font;
        };
        row("Alku", "Label1", "Nimesi :", "", tnrBoldItalic);
        row("Alku", "Nimesi", "Piippolan Vaari", "", tnrBoldItalic);
        row("Alku", "Label2", "Valitse tehtävä", "");
        row("Alku", "Command2", "Jatka tilannetta", "");
        row("Alku", "Command1", "Aloita uusi tilanne", "");
        row("Alku", "Texti", "Ladataan uutta tilannetta", "");
        row("Kontio", "Command1", "Eläimet", "Eläinten osto, myynti ja teurastus", tnrBold);
        row("Kontio", "Command2", "Rakennukset", "Jalostus rakennukset", tnrBold);
        row("Kontio", "Command3", "Tuotteet", "Ostettavat ja myytävät tuotteet", tnrBold);
        row("Kontio", "Command4", "Seuraava päivä", "Päivän kulutus", tnrBold);
        row("Kontio", "Command5", "Maa alueet", "Metsä ja pelto omistukset", tnrBold);
        row("Kontio", "Command6", "Pankkiasiat", "Laina ja talletus", tnrBold);
        row("Kontio", "Command7", "Tilanne", "Tilanteen tallentaminen sekä eläke", tnrBold);
        row("Kontio", "Command8", "Työvoima", "Työntekijöiden palkkaaminen", tnrBold);
        row("Kontio", "Hepotalli", "Hevostalli", "Hevosten tulot ja tunnit", tnrBold);
        row("Kontio", "Stat", "Statistiikka", "Statistiikkaa menestyksestäsi", tnrBold);
        row("Kontio", "Lopetus", "Lopeta peli", "Lopeta pelaaminen", tnrBold);
        row("Kontio", "Label2", "Päivämäärä :", "");
        row("Kontio", "Päiväz", "1", "Päivä");
        row("Kontio", "Kuukausiz", "6", "Kuukausi");
        row("Kontio", "Vuosiz", "1980", "Vuosi");
        row("Kontio", "Vuodenaikaz", "Kesä", "Vuodenaika");
        row("Kontio", "Label1", "Raha:", "");
        row("Kontio", "Rahaz", "10000", "Netto Käteinen");
        row("Kontio", "liikevaihtozz", "Liikevaihto :", "");
        row("Kontio", "liikevaihtoz", "0", "Kuukauden tämänhetkinen liikevaihto");
        row("Kontio", "mit1", "", "Siilon koko");
        row("Kontio", "mittari1", "", "Rehun määrä suhteessa siilon kokoon");
        row("Kontio", "mit2", "", "Varaston koko");
        row("Kontio", "Mittari2", "", "Tuotteiden määrä suhteessa varaston kokoon");
        row("Kontio", "mit3", "", "Navetan koko");
        row("Kontio", "Mittari3", "", "Eläinten määrä suhteessa navetan kokoon");
        row("Kontio", "Lista", "", "Ilmoitus lista", QStringLiteral("Tahoma,b"));
        row("ikkuna", "Tapahtuma", "Tapahtumat", "", tnrBold);
        row("ikkuna", "Command1", "Sulje", "");
        row("Raportti", "Command1", "Sulje raportti", "");
        row("RahaKyltti", "Label1", "Käteinen :", "");
    }
    void controlsCarryTheirNamesCaptionsTipsAndFonts() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(QString, font);
        QWidget* w = nullptr;
        // "Alku" picks the start screen straight from windows(). Every other window name is
        // matched against the objectName of the main, event, report and cash-sign windows, so the
        // main window's objectName must be "Kontio".
        if (window == QStringLiteral("Alku")) {
            w = startApp().windows().start;
        } else {
            startNewGame();
            const Windows& all = app_->windows();
            for (QWidget* candidate :
                 std::initializer_list<QWidget*>{all.main, all.event, all.report, all.cashSign})
                if (candidate->objectName() == window) w = candidate;
        }
        // A window name that matches none of the four leaves `w` null and fails here.
        QVERIFY(w);
        // child() ends the whole run with qFatal when the control is missing, instead of failing
        // only this row.
        QWidget* c = child<QWidget>(w, control.toUtf8().constData());
        if (!text.isEmpty()) {
            // The caption is read from whichever of label, button or line edit the control turns
            // out to be. A control of some other type leaves `shown` empty, so a non-empty
            // expected text fails for it.
            QString shown;
            if (auto* l = qobject_cast<QLabel*>(c)) shown = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(c)) shown = b->text();
            if (auto* e = qobject_cast<QLineEdit*>(c)) shown = e->text();
            QCOMPARE(shown, text);
        }
        QCOMPARE(c->toolTip(), tip);
        if (!font.isEmpty()) {
            // parts[0] is the family, and "b" and "i" may follow in any order. For example, "Times
            // New Roman,b" expects bold and not italic.
            const QStringList parts = font.split(QLatin1Char(','));
            QCOMPARE(c->font().family(), parts[0]);
            QCOMPARE(c->font().bold(), parts.contains(QStringLiteral("b")));
            QCOMPARE(c->font().italic(), parts.contains(QStringLiteral("i")));
        }
    }

    // Right after a new game the three secondary windows already exist with their titles set, yet
    // none of them is shown.
    void windowsCarryTheirCaptions() {
        startNewGame();
        QCOMPARE(app_->windows().report->windowTitle(), QStringLiteral("KuukausiRaportti"));
        QCOMPARE(app_->windows().cashSign->windowTitle(), QStringLiteral("Rahatilanteesi"));
        QVERIFY(!app_->windows().event->isVisible());
        QVERIFY(!app_->windows().report->isVisible());
        QVERIFY(!app_->windows().cashSign->isVisible());
    }

    void cashSignAppearsAtTheTopRightWithTheCash() {
        MainWindow* main = startNewGame();
        CashSignWindow* sign = app_->windows().cashSign;
        // The cash is set straight in the state. refreshCashSign is what shows the sign and copies
        // the amount into it.
        app_->game().state.cash = 2510.5f;
        app_->game().host.refreshCashSign();
        QVERIFY(sign->isVisible());
        // 2510.5 can be stored exactly as a float, so it prints with its one decimal. Later, -40
        // prints with no decimals.
        QCOMPARE(sign->cashText(), QStringLiteral("2510.5"));
        // The sign stands at the top right of the screen, in no frame of the
        // window manager's and with no control box, a window of the main window's.
        QCOMPARE(sign->frameGeometry().topRight(),
                 QGuiApplication::primaryScreen()->availableGeometry().topRight());
        // The window frame and its buttons are checked through the flags, since the offscreen
        // platform draws no decorations.
        QVERIFY(sign->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(sign->windowType(), Qt::Tool);
        QVERIFY(
            !(sign->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        // The transient parent ties the sign's native window to the main window's native window.
        QCOMPARE(sign->windowHandle()->transientParent(), main->windowHandle());
        // No control of the main window lies under it.
        for (QWidget* w : main->findChildren<QWidget*>()) {
            // Hidden children and children without a name are left out, so only the main window's
            // named, visible controls are checked.
            if (!w->isVisible() || w->objectName().isEmpty()) continue;
            // Each control's rectangle is mapped to global coordinates so that it can be compared
            // with the sign's frame, which is itself a top-level geometry.
            const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
            QVERIFY2(!at.intersects(sign->frameGeometry()), qPrintable(w->objectName()));
        }
        app_->game().state.cash = -40;
        app_->game().host.refreshCashSign();
        QCOMPARE(sign->cashText(), QStringLiteral("-40"));
    }

    // Only the start screen is made at the start; the other windows follow
    // after its first paint, or at the first handler that comes before it.
    void otherWindowsAreMadeAfterTheStartScreenOrWhenAHandlerNeedsThem_data() {
        // In the "painted" row the event loop runs until the main window exists. In the other row
        // the button is pressed before any paint, so the handler has to make the windows itself.
        QTest::addColumn<bool>("painted");
        QTest::newRow("after the first paint") << true;
        QTest::newRow("started before any paint") << false;
    }
    void otherWindowsAreMadeAfterTheStartScreenOrWhenAHandlerNeedsThem() {
        QFETCH(bool, painted);
        // The windows are found by searching the top-level widgets on every call, because
        // windows().main is not usable before the main window exists. The static_cast gives both
        // returns of the lambda the same type.
        const auto mainWindow = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<MainWindow*>(w)) return main;
            return static_cast<MainWindow*>(nullptr);
        };
        const auto startScreen = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* start = qobject_cast<StartScreen*>(w)) return start;
            return static_cast<StartScreen*>(nullptr);
        };
        startApp();
        StartScreen* start = startScreen();
        QVERIFY(start && start->isVisible());
        // Right after startApp only the start screen exists: no MainWindow is among the top-level
        // widgets.
        QVERIFY(!mainWindow());
        if (painted) {
            QVERIFY(QTest::qWaitFor([&] { return mainWindow() != nullptr; }, 3000));
            QVERIFY(!mainWindow()->isVisible());
        }
        // click() runs the handler at once without turning the event loop. The check that follows
        // therefore proves that the handler made the main window itself when none existed yet.
        child<QPushButton>(start, "Command1")->click();
        QVERIFY(mainWindow());
        QVERIFY(QTest::qWaitFor([&] { return mainWindow()->isVisible(); }, 3000));
        QCOMPARE(mainWindow(), app_->windows().main);
        QCOMPARE(label(mainWindow(), "Päiväz"), QStringLiteral("1"));
    }

    // "Aloita uusi tilanne" puts the loading panel up before the loader holds
    // the event loop; the bar then grows step by step to 4040 twips.
    void newGameShowsTheLoadingPanelAndItsGrowingBar() {
        App& app = startApp();
        StartScreen* start = app.windows().start;
        auto* bar = child<QWidget>(start, "palkki");
        QCOMPARE(bar->width(), ui::twips(50));
        int widest = 0;
        QStringList texts;
        // The filter runs on every resize and paint of the bar and of the Texti label. It records
        // the widest bar it sees and each new text of the label, and it returns false so the
        // widgets still get their events.
        struct Watch final : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Resize || e->type() == QEvent::Paint) seen();
                return false;
            }
        } watch;
        watch.seen = [&] {
            widest = std::max(widest, bar->width());
            const QString text = child<QLabel>(start, "Texti")->text();
            // Only a text that differs from the last one recorded is appended, so `texts` lists
            // each caption once for each time it appears in a row.
            if (texts.isEmpty() || texts.back() != text) texts << text;
        };
        bar->installEventFilter(&watch);
        child<QLabel>(start, "Texti")->installEventFilter(&watch);
        QTest::mouseClick(child<QPushButton>(start, "Command1"), Qt::LeftButton);
        // Right after the click, the loading panel is up and the entry panel is hidden. The loader
        // is only armed at this point, not yet run.
        QVERIFY(child<QWidget>(start, "Lataus")->isVisible());
        QVERIFY(!child<QWidget>(start, "ikkuna")->isVisible());
        QVERIFY(app.screens().start.loaderArmed());
        QVERIFY(QTest::qWaitFor([&] { return app.windows().main->isVisible(); }, 3000));
        bar->removeEventFilter(&watch);
        child<QLabel>(start, "Texti")->removeEventFilter(&watch);
        // During loading the bar reached 4040 twips. Once the main window was shown, the bar was
        // back at 50 and the start screen was hidden.
        QCOMPARE(widest, ui::twips(4040));
        QVERIFY(texts.contains(QStringLiteral("Ladataan taustakuvat")));
        QCOMPARE(bar->width(), ui::twips(50));
        QVERIFY(!start->isVisible());
    }

    void newGameOpensTheMainWindowOnTheFirstOfJune() {
        MainWindow* main = startNewGame();
        QVERIFY(!app_->windows().start->isVisible());
        // Starting a game stops the start screen's drawing timer and resets its bar, so returning
        // to the start screen begins clean.
        QVERIFY(!app_->windows().start->drawTimerRunning());
        QCOMPARE(app_->windows().start->barTwips(), 50);
        QCOMPARE(label(main, "Päiväz"), QStringLiteral("1"));
        QCOMPARE(label(main, "Kuukausiz"), QStringLiteral("6"));
        QCOMPARE(label(main, "Vuosiz"), QStringLiteral("1980"));
        QCOMPARE(label(main, "Vuodenaikaz"), QStringLiteral("Kesä"));
        QCOMPARE(label(main, "Rahaz"), QStringLiteral("10000"));
        QCOMPARE(app_->game().state.faultCount, 0);
        // 20 of 50 in the silo, nothing stored, nothing in the barn.
        auto* silo = child<Gauge>(main, "mit1");
        // In the new game the silo holds 20 of 50, which is a fill of 40. The bar's height is 40%
        // of the gauge's height less 4 pixels, give or take a pixel: a 104-pixel gauge gives a
        // 40-pixel bar.
        QCOMPARE(silo->fill(), 40.0);
        QVERIFY(qAbs(silo->bar()->height() - (silo->height() - 4) * 0.4) <= 1);
        QCOMPARE(child<Gauge>(main, "mit2")->fill(), 0.0);
        QCOMPARE(child<Gauge>(main, "mit3")->fill(), 0.0);
        // At the start there is no bookkeeper, no horse and no stable, and the notice list is
        // empty, so the turnover, the stable button and the notices are all hidden.
        QVERIFY(!child<QWidget>(main, "liikevaihtoz")->isVisible());
        QVERIFY(!child<QWidget>(main, "Hepotalli")->isVisible());
        QVERIFY(!main->notices()->isVisible());
    }

    void bonusNameStartsWithAMillion() {
        // The name "Kultapata" starts the game with 1000000 in cash instead of 10000.
        MainWindow* main = startNewGame(QStringLiteral("Kultapata"));
        QCOMPARE(label(main, "Rahaz"), QStringLiteral("1000000"));
    }

    void displayTimerFollowsTheFarm() {
        MainWindow* main = startNewGame();
        // The state is edited directly, with no click. Only the main window's display timer can
        // carry the change to the screen, and each 450 ms wait gives it time to run.
        GameState& s = app_->game().state;
        s.workerCount[WorkerType::Kirjanpitaja] = 1;
        s.monthTurnover = 1234;
        s.animals.horses = 2;
        s.buildings.stable = 1;
        s.stock[Product::Maito] = 300;   // twice the storage
        // If grain counted in the storage, mit2 would read more than 200.
        s.stock[Product::Vilja] = 1000;  // grain is not stored in the storage
        QTest::qWait(450);
        QVERIFY(child<QWidget>(main, "liikevaihtoz")->isVisible());
        QCOMPARE(label(main, "liikevaihtoz"), QStringLiteral("1234"));
        QVERIFY(child<QWidget>(main, "Hepotalli")->isVisible());
        QCOMPARE(child<Gauge>(main, "mit2")->fill(), 200.0);
        QCOMPARE(child<Gauge>(main, "mit3")->fill(), 40.0);
        // Taking the stable and the bookkeeper away hides both controls again on the next turn of
        // the timer.
        s.buildings.stable = 0;
        s.workerCount[WorkerType::Kirjanpitaja] = 0;
        QTest::qWait(450);
        QVERIFY(!child<QWidget>(main, "Hepotalli")->isVisible());
        QVERIFY(!child<QWidget>(main, "liikevaihtoz")->isVisible());
    }

    // A button under the mouse draws its caption at 14 and every other button at 12. Moving to a
    // second button shrinks the first one, and moving onto the bare main window shrinks them all.
    void hoverLeavesExactlyOneButtonLarge() {
        MainWindow* main = startNewGame();
        auto* eläimet = child<PictureButton>(main, "Command1");
        auto* tilanne = child<PictureButton>(main, "Command7");
        moveMouseOver(eläimet);
        QCOMPARE(eläimet->captionSize(), 14.0);
        moveMouseOver(tilanne);
        QCOMPARE(tilanne->captionSize(), 14.0);
        int large = 0;
        for (PictureButton* b : main->buttons()) large += b->captionSize() == 14 ? 1 : 0;
        QCOMPARE(large, 1);
        moveMouseOver(main);
        for (PictureButton* b : main->buttons()) QCOMPARE(b->captionSize(), 12.0);
    }

    // The buttons share their row evenly: a caption grown under the mouse
    // moves no button, and still fits its own.
    void aGrownCaptionMovesNoButton() {
        MainWindow* main = startNewGame();
        // Pending layout is handled first, so the geometry taken as the baseline is the final one.
        QApplication::processEvents();
        std::vector<QRect> before;
        for (PictureButton* b : main->buttons()) before.push_back(b->geometry());
        auto* nextDay = child<PictureButton>(main, "Command4");
        moveMouseOver(nextDay);
        QCOMPARE(nextDay->captionSize(), 14.0);
        QApplication::processEvents();
        for (std::size_t i = 0; i < before.size(); ++i)
            QCOMPARE(main->buttons()[i]->geometry(), before[i]);
        // The grown caption, word-wrapped in its fitted font, must still lie inside its button's
        // caption rectangle.
        const QRect need = QFontMetrics(nextDay->fittedFont())
                               .boundingRect(nextDay->captionRect(),
                                             Qt::AlignCenter | Qt::TextWordWrap, nextDay->text());
        QVERIFY(nextDay->captionRect().contains(need));
    }

    // The report's lines are printed on the book's page, clear of the ribbon
    // at its top right, and all of them fit.
    void theReportPrintsOnThePageClearOfTheRibbon() {
        // Moving on from day 30 ends the month and opens the report.
        MainWindow* main = startNewGame();
        GameState& s = app_->game().state;
        s.day = 30;
        QTest::mouseClick(main->nextDayButton(), Qt::LeftButton);
        ReportWindow* report = app_->windows().report;
        QVERIFY(report->isVisible());
        const QRect area = report->printArea();
        // The bounds are fractions of the report's size. With a width of 800, for example, the
        // print area must start at 48 or later and end before 664. Its bottom has to stay above
        // the close button.
        QVERIFY(area.left() >= report->width() * 6 / 100);
        QVERIFY(area.top() >= report->height() * 4 / 100);
        QVERIFY(area.right() < report->width() * 83 / 100);
        QVERIFY(area.bottom() < child<QPushButton>(report, "Command1")->geometry().top());
        const QFontMetrics fm(report->printFont());
        // All the lines stacked at the font's height must fit the print area's height, and each
        // line must fit its width.
        QVERIFY(fm.height() * report->lines().size() <= area.height());
        for (const QString& line : report->lines())
            QVERIFY2(fm.horizontalAdvance(line) <= area.width(), qPrintable(line));
        // Closing the report enables the main window again before cleanup.
        QTest::mouseClick(child<QPushButton>(report, "Command1"), Qt::LeftButton);
    }

    // A message belongs over the window the player is using, even though the
    // cash sign comes in front at every change of the cash.
    void aMessageStandsOverTheScreenThatRaisedIt() {
        MainWindow* main = startNewGame();
        // Command3 opens the products screen, named "Tuotteet".
        QTest::mouseClick(child<QPushButton>(main, "Command3"), Qt::LeftButton);
        Screen* products = app_->windows().screens.named(QStringLiteral("Tuotteet"));
        QVERIFY(products && products->isVisible());
        // Refreshing the sign brings the cash sign to the front while the products screen is open.
        // This is exactly the case in which a message might wrongly attach to the sign.
        app_->game().host.refreshCashSign();
        QVERIFY(app_->windows().cashSign->isVisible());
        QMessageBox* shown = nullptr;
        QWidget* over = nullptr;
        // The lambda records the first visible box and its parent, then presses Ok. message()
        // blocks in the box's own event loop until then.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    shown = box;
                    over = box->parentWidget();
                    box->button(QMessageBox::Ok)->click();
                }
        });
        app_->game().host.message("Et voi ostaa kuin rehua");
        QVERIFY(shown);
        QCOMPARE(over, static_cast<QWidget*>(products));
    }

    void everyScreenButtonOpensItsScreenAndItsCloseButtonReturns_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QString>("close");
        // The columns are the button on the main window, the name of the screen for screens.named,
        // the screen's close button and that button's caption. The statistics screen closes with
        // Command2 and the status screen with Command3.
        QTest::newRow("Eläimet") << "Command1"
                                 << "Eläimet"
                                 << "Command1"
                                 << "Takaisin";
        QTest::newRow("Rakennukset") << "Command2"
                                     << "Rakennukset"
                                     << "Command1"
                                     << "Takaisin";
        QTest::newRow("Tuotteet") << "Command3"
                                  << "Tuotteet"
                                  << "Command1"
                                  << "Takaisin";
        QTest::newRow("Maa alueet") << "Command5"
                                    << "Pellot"
                                    << "Command1"
                                    << "Takaisin";
        QTest::newRow("Pankkiasiat") << "Command6"
                                     << "Pankki"
                                     << "Command1"
                                     << "Sulje";
        QTest::newRow("Tilanne") << "Command7"
                                 << "Tilanne"
                                 << "Command3"
                                 << "Sulje";
        QTest::newRow("Työvoima") << "Command8"
                                  << "Työvoima"
                                  << "Command1"
                                  << "Sulje";
        QTest::newRow("Hevostalli") << "Hepotalli"
                                    << "Hevostalli"
                                    << "Command1"
                                    << "Sulje";
        QTest::newRow("Statistiikka") << "Stat"
                                      << "Käyrät"
                                      << "Command2"
                                      << "Sulje";
    }
    void everyScreenButtonOpensItsScreenAndItsCloseButtonReturns() {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, closer);
        QFETCH(QString, close);
        MainWindow* main = startNewGame();
        // The stable's button shows only with a horse in a built stable.
        app_->game().state.animals.horses = 1;
        // refreshDisplay applies the horse and the stable at once, instead of waiting for the
        // display timer, so Hepotalli is shown before it is clicked.
        app_->game().state.buildings.stable = 1;
        main->refreshDisplay();
        Screen* s = app_->windows().screens.named(screen);
        QVERIFY(s);
        QTest::mouseClick(child<QPushButton>(main, button.toUtf8().constData()), Qt::LeftButton);
        QVERIFY(s->isVisible());
        QCOMPARE(s->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        // A null picture would mean the loader never gave this screen its background.
        QVERIFY(!s->picture({}).isNull());  // the loader gave it its background
        // Only the statistics screen takes the main window's place.
        QCOMPARE(main->isVisible(), screen != QStringLiteral("Käyrät"));
        auto* closeButton = child<QPushButton>(s, closer.toUtf8().constData());
        QCOMPARE(closeButton->text(), close);
        QTest::mouseClick(closeButton, Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QVERIFY(main->isVisible());
    }

    void monthEndReportDisablesTheMainWindowUntilClosed() {
        MainWindow* main = startNewGame();
        GameState& s = app_->game().state;
        // June 30 plus one day gives 1.7.1980. The report's title combines the player's name with
        // that date.
        s.day = 30;
        s.monthTurnover = 500;
        QTest::mouseClick(main->nextDayButton(), Qt::LeftButton);
        ReportWindow* report = app_->windows().report;
        QVERIFY(report->isVisible());
        QVERIFY(!main->isEnabled());
        QCOMPARE(report->windowTitle(),
                 QStringLiteral("Piippolan Vaari - Kuukausiraportti : 1.7.1980"));
        QCOMPARE(report->lines().first(),
                 QStringLiteral("  Kuukauden menot:              Kuukauden tulot:"));
        // The 500 of turnover appears as the gross income line.
        QVERIFY(report->lines().contains(
            QStringLiteral("                           Brutto Tulot :500")));
        QCOMPARE(label(main, "Päiväz"), QStringLiteral("1"));
        QCOMPARE(label(main, "Kuukausiz"), QStringLiteral("7"));
        QTest::mouseClick(child<QPushButton>(report, "Command1"), Qt::LeftButton);
        QVERIFY(!report->isVisible());
        QVERIFY(main->isEnabled());
        // Closing the month-end report enables the main window again and sets the month's turnover
        // back to 0.
        QCOMPARE(s.monthTurnover, 0);
    }

    // What the game changes in the middle of a day reaches a window on the
    // screen at once, and a closed one by the event loop's next turn: a day
    // of many steps copies the closed windows once, not once a step.
    void aChangeReachesTheShownWindowsAtOnceAndTheClosedOnesNext() {
        MainWindow* main = startNewGame();
        Screen* bank = app_->windows().screens.named(QStringLiteral("Pankki"));
        QVERIFY(!bank->isVisible());
        // The texts are changed in the screens' model while the bank screen is closed and the main
        // window is shown.
        app_->screens().bank.lainaz.text = "4321";
        app_->screens().main.Rahaz.text = "1234";
        // showReport is a step in the middle of a day that ends with a shown report.
        app_->game().host.showReport("Hinnasto", {"Maito 5"});
        QVERIFY(app_->windows().report->isVisible());
        // The main window is on screen, so its label already holds the new text.
        QCOMPARE(label(main, "Rahaz"), QStringLiteral("1234"));
        // The closed bank screen is updated only on a later turn of the event loop. QTRY_COMPARE
        // keeps turning the loop until the label matches or its timeout runs out.
        QTRY_COMPARE(label(bank, "lainaz"), QStringLiteral("4321"));
    }

    void closingThePriceListFromTheBankKeepsTheTurnover() {
        MainWindow* main = startNewGame();
        GameState& s = app_->game().state;
        s.monthTurnover = 700;
        QTest::mouseClick(child<QPushButton>(main, "Command6"), Qt::LeftButton);
        Screen* bank = app_->windows().screens.named(QStringLiteral("Pankki"));
        // The bank is disabled by hand, as it would be under a dialog, and closing the price list
        // must enable it again.
        bank->setEnabled(false);
        app_->game().host.showReport("Hinnasto", {"Maito 5"});
        QTest::mouseClick(child<QPushButton>(app_->windows().report, "Command1"), Qt::LeftButton);
        QVERIFY(bank->isEnabled());
        // Unlike the month-end report, closing the price list leaves the month's turnover as it
        // was.
        QCOMPARE(s.monthTurnover, 700);
    }

    void christmasGiftShowsTheEventWindowUntilClosed() {
        startNewGame();
        GameState& s = app_->game().state;
        // One day after December 23 is Christmas Eve, 24.12.1983, when the gift of 1800 arrives.
        s.day = 23;
        s.month = 12;
        s.year = 1983;
        QTest::mouseClick(app_->windows().main->nextDayButton(), Qt::LeftButton);
        EventWindow* event = app_->windows().event;
        QVERIFY(event->isVisible());
        QCOMPARE(
            event->text(),
            QStringLiteral("Joulu 24.12.1983. Sait tänä jouluna lahjaksi 1800 edestä lahjoja."));
        // The event window's picture is the Christmas picture that makeInstallation wrote.
        QVERIFY(!event->picture().isNull());
        // The gift is also placed first in the main window's notice list.
        QCOMPARE(app_->windows().main->notices()->item(0)->text(),
                 QStringLiteral("Joululahjaksi 1800"));
        QTest::mouseClick(child<QPushButton>(event, "Command1"), Qt::LeftButton);
        QVERIFY(!event->isVisible());
    }

    // Once a game is on, the pictures a day may show are decoded ahead: the
    // event window's, and the season's picture that the month's end brings.
    // The day that shows one takes it decoded rather than decoding it itself.
    void theDaysPicturesAreDecodedAhead_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("picture");
        // Christmas Eve shows the event window's picture, and October 30 leads into the season's
        // winter picture when the month ends.
        QTest::newRow("Christmas's event") << 23 << 12 << "\\Kuvat\\sattumat\\joulu.jpg";
        QTest::newRow("a month's end into winter") << 30 << 10 << "\\Kuvat\\Talvi.jpg";
    }
    void theDaysPicturesAreDecodedAhead() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, picture);
        MainWindow* main = startNewGame();
        GameState& s = app_->game().state;
        s.day = day;
        s.month = month;
        // syncWindows hands the edited date to the windows, which sets off the prefetch of that
        // day's pictures. After finish(), the picture has to be held already.
        app_->syncWindows();
        PicturePrefetch& prefetch = app_->prefetch();
        prefetch.finish();
        // resolvePicture turns the backslash path, for language "fi", into the file key that the
        // prefetch uses.
        const auto file = Installation(pathFromUtf8(ui::fromQ(dir_->path())))
                              .resolvePicture(ui::fromQ(picture), "fi");
        QVERIFY(prefetch.holds(file));
        const int handedOver = prefetch.handedOver();
        QTest::mouseClick(main->nextDayButton(), Qt::LeftButton);
        // The next day takes exactly one decoded picture from the prefetch instead of decoding it
        // itself.
        QCOMPARE(prefetch.handedOver(), handedOver + 1);
        if (month == 12) {
            QVERIFY(app_->windows().event->isVisible());
            QVERIFY(!app_->windows().event->picture().isNull());
            // Shown once, the picture stays read: it is not decoded ahead again.
            QVERIFY(!prefetch.holds(file));
        } else {
            QVERIFY(app_->windows().report->isVisible());
            QCOMPARE(label(main, "Vuodenaikaz"), QStringLiteral("Talvi"));
        }
    }

    void quittingAndAnsweringNoLeavesTheGameRunning() {
        MainWindow* main = startNewGame();
        QString asked;
        // Answering No to the quit question has to leave the game running, and the question's full
        // text is checked too.
        answerNextBox(QMessageBox::No, &asked);
        QTest::mouseClick(child<QPushButton>(main, "Lopetus"), Qt::LeftButton);
        QCOMPARE(asked,
                 QStringLiteral(
                     "Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?"));
        QVERIFY(main->isVisible());
    }

    // Only the start screen is needed here, since handleFault is called directly on the game.
    void faultQuestionSpeaksFinnish() {
        App& app = startApp();
        QString text;
        QString yes, no;
        // A QCOMPARE that fails inside this lambda returns only from the lambda. QtTest still
        // records the failure, so the test fails anyway.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    text = box->text();
                    yes = box->button(QMessageBox::Yes)->text();
                    no = box->button(QMessageBox::No)->text();
                    QCOMPARE(box->windowTitle(), QStringLiteral("VikaTila"));
                    box->button(QMessageBox::Yes)->click();
                }
            }
        });
        // The call blocks in the question's event loop until the timer presses Yes.
        handleFaultForTest(app);
        QCOMPARE(yes, QStringLiteral("Kyllä"));
        QCOMPARE(no, QStringLiteral("Ei"));
        QVERIFY(text.contains(QStringLiteral("vikanro.53")));
    }

    void aFaultEscapingAWindowIsExplainedAndTheGameGoesOn() {
        MainWindow* main = startNewGame();
        // The button is a child of the main window, so its click handler runs like any of the
        // window's own handlers.
        QPushButton faulty(QStringLiteral("vika"), main);
        QObject::connect(&faulty, &QPushButton::clicked, [] { raiseFault(faults::TypeMismatch); });
        QString asked;
        answerNextBox(QMessageBox::Yes, &asked);
        QTest::mouseClick(&faulty, Qt::LeftButton);
        // TypeMismatch is explained as "vikanro.13". Answering Yes counts one fault and keeps the
        // main window.
        QVERIFY(asked.contains(QStringLiteral("vikanro.13")));
        QCOMPARE(app_->game().state.faultCount, 1);
        QVERIFY(main->isVisible());
    }

    // Memory running out, or any other failure, in a window's handler is a
    // message in the game's language; the game goes on instead of ending at once.
    void anyFailureEscapingAWindowIsAMessage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("noMemoryText");
        QTest::addColumn<QString>("otherText");
        // The "fi" row takes its expected texts from the game's own strings. The "en" row spells
        // out the English texts, with the exception's what() text, "rikki", inside the second one.
        QTest::newRow("fi") << "fi" << ui::toQ(kOutOfMemoryMessage)
                            << ui::toQ(unexpectedFailureMessage("rikki"));
        QTest::newRow("en")
            << "en"
            << "Memory ran out before the action could finish. The game goes on."
            << "An unexpected error happened in the game (rikki) and the action could not be "
               "finished. The game goes on.";
    }
    void anyFailureEscapingAWindowIsAMessage() {
        QFETCH(QString, language);
        QFETCH(QString, noMemoryText);
        QFETCH(QString, otherText);
        // setLanguage returns false for a language it does not know, and that fails the row.
        QVERIFY(setLanguage(language.toStdString()));
        // The destructor sets "fi" back even when a check returns from the test early, so later
        // tests run in Finnish.
        struct Restore {
            ~Restore() { setLanguage("fi"); }
        } restore;
        MainWindow* main = startNewGame();
        QPushButton noMemory(QStringLiteral("muisti"), main);
        // std::bad_alloc stands for memory running out, and any other exception takes the general
        // message.
        QObject::connect(&noMemory, &QPushButton::clicked, [] { throw std::bad_alloc(); });
        QPushButton other(QStringLiteral("muu"), main);
        QObject::connect(&other, &QPushButton::clicked, [] { throw std::runtime_error("rikki"); });
        QString told;
        answerNextBox(QMessageBox::Ok, &told);
        QTest::mouseClick(&noMemory, Qt::LeftButton);
        QCOMPARE(told, noMemoryText);
        answerNextBox(QMessageBox::Ok, &told);
        QTest::mouseClick(&other, Qt::LeftButton);
        QCOMPARE(told, otherText);
        // Exceptions like these are shown as messages but are not counted as faults, so faultCount
        // stays 0.
        QCOMPARE(app_->game().state.faultCount, 0);
        QVERIFY(main->isVisible());
    }

  private:
    // The helper is static and private, and it is defined after the class.
    static void handleFaultForTest(App& app);
};

#include "state/fault_handler.h"

void ScreenTest::handleFaultForTest(App& app) {
    // Fault number 53 is passed in, and the test expects it in the message as "vikanro.53".
    handleFault(app.game(), Fault(53));
}

int main(int argc, char** argv) {
    // The application object has to exist, and gameApplication has to point to it, before any test
    // runs, because startApp and stopApp use it.
    GameApplication app(argc, argv);
    gameApplication = &app;
    ScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "screen_test.moc"
