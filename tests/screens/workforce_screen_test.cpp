// The workforce screen in its window: opened from the main window, a kind
// chosen from the list, the wage bar's handler fired by setting the bar, the
// buttons a kind allows, the machines, and the totals in their captions' gaps.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "assets/workforce_screen.h"
#include "ui/model_screen.h"
#include "tests/screens/screen_support.h"

class WorkforceScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openWorkforce() {
        MainWindow* main = startNewGame();
        // The people's pictures, for the detail panel.
        QImage face(8, 6, QImage::Format_RGB32);
        face.fill(QColor(200, 150, 90));
        // A picture is written for each kind in kHelpKinds, with the stored backslashes turned to
        // slashes, so the detail panel's "Kuva" has a file to load when a kind is chosen.
        QDir(dir_->path()).mkpath(QStringLiteral("Kuvat/ihmiset"));
        for (const HelpKind& k : kHelpKinds) {
            std::string file(k.picture);
            std::replace(file.begin(), file.end(), '\\', '/');
            face.save(dir_->path() + ui::toQ(file), "JPG");
        }
        // Command8 on the main window opens the screen; the run aborts unless a screen named
        // "Työvoima" is then visible.
        QTest::mouseClick(child<QPushButton>(main, "Command8"), Qt::LeftButton);
        Screen* screen = app_->windows().screens.named(QStringLiteral("Työvoima"));
        if (!screen || !screen->isVisible()) qFatal("the workforce screen did not open");
        return screen;
    }

    // Picks a list entry by exact text and aborts on zero or several matches; setCurrentItem fires
    // the list's selection handling just as a user's pick would.
    static void choose(Screen* screen, const char* item) {
        auto* list = child<QListWidget>(screen, "Lista");
        const auto found = list->findItems(QString::fromUtf8(item), Qt::MatchExactly);
        if (found.size() != 1) qFatal("no item %s", item);
        list->setCurrentItem(found.front());
    }

    // The live state: values written here before choose() are what the screen reads when the kind
    // is chosen.
    GameState& state() { return app_->game().state; }

  private slots:
    // Stopping the app after every test makes the next openWorkforce() begin a new game.
    void cleanup() { stopApp(); }

    void opensWithTheKindsListedAndThePanelHidden() {
        Screen* screen = openWorkforce();
        QVERIFY(!child<QWidget>(screen, "akkuna")->isVisible());
        auto* list = child<QListWidget>(screen, "Lista");
        QCOMPARE(list->count(), 14);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Nahkuri"));
        QCOMPARE(list->item(13)->text(), QStringLiteral("Siementäjä"));
        // The long runs of spaces are the gaps in which the number labels "Työläisiä" and
        // "yhtpalk" stand; the last test measures them.
        QCOMPARE(label(screen, "Label10"),
                 QStringLiteral("Työntekijöitä kaikkiaan :                työläistä"));
        QCOMPARE(label(screen, "Label7"),
                 QStringLiteral("Palkat yhteensä :                              / Kuukausi"));
        QCOMPARE(label(screen, "Työläisiä"), QStringLiteral("0"));
        QCOMPARE(label(screen, "Stres"), QString());
        auto* bar = child<QScrollBar>(screen, "mittari");
        // The bar spans ±1000 around the value in "palkka", so it moves by 10 per step and 100 per
        // page.
        QCOMPARE(bar->minimum(), -1000);
        QCOMPARE(bar->maximum(), 1000);
        QCOMPARE(bar->singleStep(), 10);
        QCOMPARE(bar->pageStep(), 100);
    }

    void choosingAKindOpensThePanelWithItsPicture() {
        Screen* screen = openWorkforce();
        state().wage[WorkerType::Metsuri] = 7300;
        choose(screen, "Metsuri");
        QVERIFY(child<QWidget>(screen, "akkuna")->isVisible());
        QCOMPARE(label(screen, "työ"), QStringLiteral("Metsuri"));
        QVERIFY(!child<PicturePanel>(screen, "Kuva")->picture().isNull());
        QCOMPARE(child<QPlainTextEdit>(screen, "info")->toPlainText(),
                 QStringLiteral("Metsuri hakkaa metsääsi"));
        // The bar shows the wage less the "palkka" value: 7300 - 7000 = 300.
        QCOMPARE(label(screen, "palkka"), QStringLiteral("7000"));
        QCOMPARE(label(screen, "palk"), QStringLiteral("7300"));
        QCOMPARE(child<QScrollBar>(screen, "mittari")->value(), 300);
    }

    void settingTheWageBarSetsTheWage() {
        Screen* screen = openWorkforce();
        choose(screen, "Puutarhuri");
        // Two clicks hire two gardeners; the bar at -250 then gives a wage of 3750 each, so the
        // total is 2 × 3750 = 7500.
        QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton);
        // setValue fires the bar's change handler without any mouse input.
        child<QScrollBar>(screen, "mittari")->setValue(-250);
        QCOMPARE(state().wage[WorkerType::Puutarhuri].get(), 3750);
        QCOMPARE(label(screen, "palk"), QStringLiteral("3750"));
        QCOMPARE(label(screen, "yhtpalk"), QStringLiteral("7500"));
        QCOMPARE(label(screen, "työmies"), QStringLiteral("2"));
        QCOMPARE(label(screen, "Työläisiä"), QStringLiteral("2"));
        QCOMPARE(label(screen, "Moti"), QStringLiteral("Normaali"));
    }

    void aWagePastTheBarsEndLeavesTheBarAtItsEnd() {
        Screen* screen = openWorkforce();
        state().wage[WorkerType::Leipuri] = 6500;
        choose(screen, "Leipuri");
        // 6500 lies past the bar's end, so the bar stops at 1000, while the wage in the state
        // still reads 6500 afterwards.
        QCOMPARE(child<QScrollBar>(screen, "mittari")->value(), 1000);
        QCOMPARE(label(screen, "palk"), QStringLiteral("6500"));
        QCOMPARE(state().wage[WorkerType::Leipuri].get(), 6500);
    }

    void theButtonsFollowWhatTheKindAllows() {
        Screen* screen = openWorkforce();
        auto* yes = child<QPushButton>(screen, "Command7");
        auto* bar = child<QScrollBar>(screen, "mittari");
        // A watchdog allows neither overtime nor a wage, so both controls are disabled and the
        // overtime caption says it cannot be set.
        choose(screen, "Vahtikoira");
        QVERIFY(!yes->isEnabled());
        QVERIFY(!bar->isEnabled());
        QCOMPARE(label(screen, "YliTyö"), QStringLiteral("Ei voida määrittää"));
        choose(screen, "Kirjanpitäjä");
        QVERIFY(!yes->isEnabled());
        QVERIFY(bar->isEnabled());
        choose(screen, "Siivooja");
        QVERIFY(yes->isEnabled());
        QTest::mouseClick(yes, Qt::LeftButton);
        QCOMPARE(label(screen, "YliTyö"), QStringLiteral("Kyllä"));
        QCOMPARE(state().overtime[WorkerType::Siivooja], kTrue);
    }

    void theMachinesShowOnlyTheirNames() {
        Screen* screen = openWorkforce();
        // Command4 switches the list to the 5 machines, and Command2 later brings back the 14
        // kinds.
        QTest::mouseClick(child<QPushButton>(screen, "Command4"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(screen, "Lista")->count(), 5);
        choose(screen, "Lypsykone");
        QVERIFY(child<QWidget>(screen, "akkuna")->isVisible());
        QCOMPARE(label(screen, "työ"), QStringLiteral("Lypsykone"));
        QVERIFY(!child<QPushButton>(screen, "Command3")->isVisible());
        QVERIFY(!child<QScrollBar>(screen, "mittari")->isVisible());
        // No picture was saved for machines, so the panel stays empty.
        QVERIFY(child<PicturePanel>(screen, "Kuva")->picture().isNull());
        QTest::mouseClick(child<QPushButton>(screen, "Command2"), Qt::LeftButton);
        QCOMPARE(child<QListWidget>(screen, "Lista")->count(), 14);
        QVERIFY(!child<QWidget>(screen, "akkuna")->isVisible());
    }

    void theTotalsStandInTheGapsOfTheirCaptions() {
        Screen* screen = openWorkforce();
        choose(screen, "Nahkuri");
        QTest::mouseClick(child<QPushButton>(screen, "Command3"), Qt::LeftButton);
        // Each tuple holds the caption label, its number label, and the caption text before and
        // after the gap.
        for (const auto& [caption, number, before, after] :
             {std::tuple{"Label10", "Työläisiä", "Työntekijöitä kaikkiaan :", "työläistä"},
              std::tuple{"Label7", "yhtpalk", "Palkat yhteensä :", "/ Kuukausi"}}) {
            auto* c = child<QLabel>(screen, caption);
            auto* n = child<QLabel>(screen, number);
            QVERIFY(n->isVisible());
            const QFontMetrics m(c->font());
            const QString text = c->text();
            const int left = c->contentsRect().left();
            // Pixel offsets in the caption's font: textEnd is where the text before the gap ends,
            // and nextStart is where the text after it begins.
            const int textEnd = left + m.horizontalAdvance(QString::fromUtf8(before));
            const int nextStart = left + m.horizontalAdvance(text.left(text.indexOf(after)));
            const QRect place = n->geometry();
            // The number must sit inside that gap and still be wide enough for its own text.
            QVERIFY2(place.left() >= textEnd && place.right() <= nextStart, number);
            QVERIFY(n->sizeHint().width() <= place.width());
        }
    }

    void suljeGoesBackToTheMainWindow() {
        Screen* screen = openWorkforce();
        // Command1 closes the screen and also clears the app's record that the workforce screen is
        // showing.
        QTest::mouseClick(child<QPushButton>(screen, "Command1"), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QVERIFY(!app_->screens().workforce.visible);
        QVERIFY(app_->windows().main->isVisible());
    }
};

int main(int argc, char** argv) {
    // The application and its global pointer are set up before the test object exists, so code
    // reaching the app through gameApplication finds it while the tests run.
    GameApplication app(argc, argv);
    gameApplication = &app;
    WorkforceScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "workforce_screen_test.moc"
