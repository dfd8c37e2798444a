// The land screen in its window: the land buttons and their counts, the
// refusals as message boxes, the planting box, and the stand's number in its
// caption's gap.
#include <QCheckBox>

#include "land/land_screen.h"
#include "tests/screens/screen_support.h"

// Drives the land screen inside a running game window; each test opens it from a fresh game, and
// cleanup stops the application afterwards so no game state carries into the next test.
class LandScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openLand() {
        // Opens the land screen the way a player would, through the main window's "Command5", then
        // finds it by the name "Pellot"; qFatal ends the whole run, since no test here can go on
        // without the screen.
        MainWindow* main = startNewGame();
        QTest::mouseClick(child<QPushButton>(main, "Command5"), Qt::LeftButton);
        Screen* land = app_->windows().screens.named(QStringLiteral("Pellot"));
        if (!land || !land->isVisible()) qFatal("the land screen did not open");
        return land;
    }

  private slots:
    // Qt runs cleanup after every test function, so each test starts from startNewGame with
    // nothing left over.
    void cleanup() { stopApp(); }

    // The expected texts show a new game's cash paying for exactly one hectare at 10.000, leaving
    // 0.0, and the "peltoz" count is read right after the click with no display refresh in
    // between.
    void buyingAFieldShowsItsCountAtOnce() {
        Screen* land = openLand();
        QCOMPARE(child<QPushButton>(land, "Command2")->text(),
                 QStringLiteral("Osta peltoa 1h = 10.000"));
        QTest::mouseClick(child<QPushButton>(land, "Command2"), Qt::LeftButton);
        QCOMPARE(app_->game().state.fieldHectares.get(), 1);
        QCOMPARE(app_->game().state.cash.get(), 0.0f);
        QCOMPARE(label(land, "peltoz"), QStringLiteral("1"));
        // The cash sign is checked only after a purchase has changed the cash.
        QVERIFY(app_->windows().cashSign->isVisible());
    }

    // The rows differ only in the number of dots, one for buying and two for planting and
    // clearing, and the test compares the whole text, so the dots matter.
    void refusalsAreMessageBoxesWithTheirOwnDots_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("buying") << "Command3"
                                << "Sinulla ei ole varaa.";
        QTest::newRow("planting") << "Command5"
                                  << "Sinulla ei ole varaa..";
        QTest::newRow("clearing") << "Command6"
                                  << "Sinulla ei ole varaa..";
    }
    void refusalsAreMessageBoxesWithTheirOwnDots() {
        QFETCH(QString, button);
        QFETCH(QString, message);
        Screen* land = openLand();
        // 4999 is just below the 5000 the refusals are tested against, and one hectare of
        // wasteland gives planting and clearing something to act on, so each refusal comes from
        // the money alone.
        app_->game().state.cash = 4999;
        app_->game().state.wastelandHectares = 1;
        QString text;
        // The answer must be armed before the click, because the message box is modal and would
        // otherwise block the click until someone closed it.
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(land, button.toUtf8().constData()), Qt::LeftButton);
        QCOMPARE(text, message);
        // A refusal leaves everything as it was: the hectare and the 4999 are both unchanged.
        QCOMPARE(app_->game().state.wastelandHectares.get(), 1);
        QCOMPARE(app_->game().state.cash.get(), 4999.0f);
    }

    // The box starts unchecked, and each click flips game().held.plantForest, so two clicks check
    // both directions of the switch.
    void thePlantingBoxIsTheGamesSwitch() {
        Screen* land = openLand();
        auto* box = child<QCheckBox>(land, "Metsitä");
        QCOMPARE(box->text(), QStringLiteral("Istuta automaattisesti"));
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(app_->game().held.plantForest);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!app_->game().held.plantForest);
    }

    void theDisplayTimerWritesTheCountsAndTheStandSitsInItsGap() {
        Screen* land = openLand();
        GameState& s = app_->game().state;
        s.forestHectares = 4;
        s.wastelandHectares = 2;
        s.forestStandPercent = 57;
        // The state is written directly, so the display is refreshed by hand instead of waiting
        // for the timer that would otherwise write the counts.
        app_->windows().main->refreshDisplay();
        QCOMPARE(label(land, "metsäz"), QStringLiteral("4"));
        QCOMPARE(label(land, "joutoz"), QStringLiteral("2"));
        auto* caption = child<QLabel>(land, "Label2");
        auto* stand = child<QLabel>(land, "puutaz");
        QCOMPARE(stand->text(), QStringLiteral("57"));
        QCOMPARE(caption->text(), QStringLiteral("Puuta/Hakkuu          %"));
        // Between "Puuta/Hakkuu" and "%", wide enough for its number.
        QCOMPARE(stand->parentWidget(), caption);
        const QFontMetrics m(caption->font());
        // The number's left edge may not overlap the words, and its right edge must end within the
        // ten spaces before "%", measured in the caption's own font.
        QVERIFY(stand->x() >= m.horizontalAdvance(QStringLiteral("Puuta/Hakkuu")));
        QVERIFY(stand->geometry().right() <
                m.horizontalAdvance(QStringLiteral("Puuta/Hakkuu          ")) + 1);
        // Its width must hold "100" in its own font, the widest value a percentage can take.
        QVERIFY(stand->width() >= stand->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    }

    void takaisinClosesTheScreen() {
        Screen* land = openLand();
        QTest::mouseClick(child<QPushButton>(land, "Command1"), Qt::LeftButton);
        // Both the widget and the screen's own visible flag must be cleared, while the main window
        // stays shown.
        QVERIFY(!land->isVisible());
        QVERIFY(!app_->screens().land.visible);
        QVERIFY(app_->windows().main->isVisible());
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    // The global is set before qExec, so it points at this live application throughout every test
    // function.
    gameApplication = &app;
    LandScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "land_screen_test.moc"
