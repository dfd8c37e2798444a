// The situation screen's open/save panel in its window, laid out on a screen of
// the size given with "-screen WxH", and continuing the game saved last from
// the start screen.
#include "career/situation_screen.h"
#include "state/saved_game.h"
#include "tests/screens/screen_support.h"

class SituationScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openSituation() {
        // Opens the situation screen through the main window's Command7 button. qFatal stops the
        // whole run if no screen named "Tilanne" is found or it is hidden, so no test goes on with
        // a null or closed screen.
        MainWindow* main = startNewGame();
        QTest::mouseClick(child<QPushButton>(main, "Command7"), Qt::LeftButton);
        Screen* screen = app_->windows().screens.named(QStringLiteral("Tilanne"));
        if (!screen || !screen->isVisible()) qFatal("the situation screen did not open");
        return screen;
    }

    // Saves the running game as a game file of the installation.
    void saveAs(const char* file) {
        // Any save result other than Written stops the run, because the tests that follow rely on
        // the file being in the installation.
        if (saveGame(app_->game(), file) != SaveResult::Written) qFatal("no save");
    }

    // Clicks at the centre of the row's drawn rectangle on the viewport, so the list gets a real
    // mouse press and runs its click handling, which setting the current row would not do.
    static void clickItem(QListWidget* list, int row) {
        const QRect at = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    }

  private slots:
    // Stops the app after each test, so every test starts again from startNewGame or startApp.
    void cleanup() { stopApp(); }

    void thePanelSavesTheGameAndListsIt() {
        Screen* screen = openSituation();
        auto* panel = child<QWidget>(screen, "akkuna");
        // The panel stays hidden until Command1 is clicked.
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(label(screen, "Label1"), QStringLiteral("Tilanteet :"));
        QCOMPARE(label(screen, "Label2"), QStringLiteral("Nimi:"));
        auto* Kohde = child<QLineEdit>(screen, "Kohde");
        QCOMPARE(Kohde->maxLength(), 10);
        // Command6 stays disabled while no listed file has been chosen.
        QVERIFY(!child<QPushButton>(screen, "Command6")->isEnabled());
        typeText(Kohde, QStringLiteral("peli"));
        QString text;
        // The answer is registered before the click because the message box is modal and would
        // block Command5's click until answered; its text is captured for the check below.
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(screen, "Command5"), Qt::LeftButton);
        QCOMPARE(text, QStringLiteral("Tilanne talletettu"));
        // Saving appends the extension to the typed name, so "peli" becomes "peli.sav", and the
        // list then holds that one file.
        QCOMPARE(Kohde->text(), QStringLiteral("peli.sav"));
        auto* File = child<QListWidget>(screen, "File");
        QCOMPARE(File->count(), 1);
        QCOMPARE(File->item(0)->text(), QStringLiteral("peli.sav"));
    }

    void aClickedFileEnablesAvaaUntilTheNameIsTyped() {
        Screen* screen = openSituation();
        // The file is written before the panel opens, so the list filled at the opening holds it.
        saveAs("peli.sav");
        QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
        auto* File = child<QListWidget>(screen, "File");
        auto* Kohde = child<QLineEdit>(screen, "Kohde");
        auto* Avaa = child<QPushButton>(screen, "Command6");
        QCOMPARE(File->count(), 1);
        clickItem(File, 0);
        // Choosing a file puts its name without the extension in the field: "peli.sav" gives
        // "peli".
        QCOMPARE(Kohde->text(), QStringLiteral("peli"));
        QVERIFY(Avaa->isEnabled());
        typeText(Kohde, QStringLiteral("x"));
        QVERIFY(!Avaa->isEnabled());
        // Clicking the same file again takes its name again.
        clickItem(File, 0);
        QCOMPARE(Kohde->text(), QStringLiteral("peli"));
        QVERIFY(Avaa->isEnabled());
        // Cash is set to 1 so that opening the file shows up as cash going back to the saved
        // game's 10000.
        app_->game().state.cash = 1;
        QTest::mouseClick(Avaa, Qt::LeftButton);
        QCOMPARE(app_->game().state.cash.get(), 10000.0f);
        // After opening, the field shows the full file name and Command6 is disabled again.
        QCOMPARE(Kohde->text(), QStringLiteral("peli.sav"));
        QVERIFY(!Avaa->isEnabled());
    }

    void thePanelsControlsStayInsideItApart() {
        Screen* screen = openSituation();
        QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
        auto* panel = child<QWidget>(screen, "akkuna");
        QVERIFY(screen->rect().contains(panel->geometry()));
        std::vector<QRect> taken;
        for (const char* name :
             {"ots", "Label1", "File", "Label2", "Kohde", "Command5", "Command6", "Command2"}) {
            // The geometry is in the panel's own coordinates, so it is compared with panel->rect()
            // and not with the panel's geometry.
            const QRect r = child<QWidget>(panel, name)->geometry();
            QVERIFY2(panel->rect().contains(r), name);
            for (const QRect& other : taken) QVERIFY2(!other.intersects(r), name);
            taken.push_back(r);
        }
        // These two buttons belong to the screen, not the panel, and the open panel must not cover
        // them.
        for (const char* name : {"Command1", "Command3"}) {
            const QRect r = child<QWidget>(screen, name)->geometry();
            QVERIFY2(screen->rect().contains(r), name);
            QVERIFY2(!r.intersects(panel->geometry()), name);
        }
    }

    void theScreensSuljeGivesBackTheMainWindow() {
        Screen* screen = openSituation();
        QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
        // A name is typed first so the last check shows that closing empties the stored field
        // text.
        typeText(child<QLineEdit>(screen, "Kohde"), QStringLiteral("peli"));
        QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(app_->windows().main->isVisible());
        QCOMPARE(app_->screens().situation.Kohde.text, std::string());
    }

    void jatkaTilannettaContinuesTheGameSavedLast() {
        App& app = startApp("peli.sav\r\n");
        {
            // A game saved in December by an earlier run.
            Game earlier(*random_, app.game().host, app.game().install);
            // The earlier game copies the running state and changes only the name, month and cash,
            // so the loaded values can be told apart from a new game.
            earlier.state = app.game().state;
            earlier.state.playerName = "Äijälä";
            // Month 12 is what makes seasonName "Talvi" after loading.
            earlier.state.month = 12;
            earlier.state.cash = 2510.5f;
            if (saveGame(earlier, "peli.sav") != SaveResult::Written) qFatal("no save");
        }
        StartScreen* start = app.windows().start;
        QCOMPARE(label(start, "Viime"), QStringLiteral("peli.sav"));
        auto* Jatka = child<QPushButton>(start, "Command2");
        QVERIFY(Jatka->isEnabled());
        QTest::mouseClick(Jatka, Qt::LeftButton);
        MainWindow* main = app.windows().main;
        // The main window is waited for, up to 3000 ms, because it appears only some time after
        // the click.
        QVERIFY(QTest::qWaitFor([&] { return main->isVisible(); }, 3000));
        QVERIFY(!start->isVisible());
        // Once hidden, the start screen still has a 50-twip bar and a running draw timer.
        QCOMPARE(start->barTwips(), 50);
        QVERIFY(start->drawTimerRunning());
        QCOMPARE(app.game().state.playerName, std::string("Äijälä"));
        QCOMPARE(app.game().state.cash.get(), 2510.5f);
        QCOMPARE(app.game().state.seasonName, std::string("Talvi"));
        // Continuing also puts the file name in the situation screen's field.
        QCOMPARE(app.screens().situation.Kohde.text, std::string("peli.sav"));
    }
};

int main(int argc, char** argv) {
    return runWindowTest<SituationScreenTest>(argc, argv);
}
#include "situation_screen_test.moc"
