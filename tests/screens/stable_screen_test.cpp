// The horse stable in its window: opened from the main window's button, the
// price panel over the screen, the price set by moving the bar, the lessons
// and the month's income.
#include <QListWidget>
#include <QScrollBar>

#include "assets/stable_screen.h"
#include "ui/model_screen.h"
#include "tests/screens/screen_support.h"

class StableScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openStable() {
        // The images are 16 by 12 pixels in one colour and saved as JPG in the paths the stable
        // screen loads, five numbered light backgrounds and the stable master.
        MainWindow* main = startNewGame();
        // The stable master and the panel's backgrounds, which the small
        // installation lacks.
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(QColor(140, 90, 40));
        QDir(dir_->path()).mkpath(QStringLiteral("Kuvat/ihmiset"));
        image.save(dir_->path() + QStringLiteral("/Kuvat/ihmiset/Tallimestari.jpg"), "JPG");
        for (int i = 1; i <= 5; ++i)
            image.save(dir_->path() + QStringLiteral("/Kuvat/Valotausta%1.jpg").arg(i), "JPG");
        GameState& s = app_->game().state;
        // One horse and one stable are set, and refreshDisplay runs, before the main window's
        // Hepotalli button is clicked.
        s.animals.horses = 1;
        s.buildings.stable = 1;
        main->refreshDisplay();
        QTest::mouseClick(child<QPushButton>(main, "Hepotalli"), Qt::LeftButton);
        Screen* stable = app_->windows().screens.named(QStringLiteral("Hevostalli"));
        if (!stable || !stable->isVisible()) qFatal("the stable did not open");
        return stable;
    }

  private slots:
    void cleanup() { stopApp(); }

    void thePricePanelOpensOverTheScreenWithItsPicturesOnce() {
        Screen* stable = openStable();
        auto* panel = child<PicturePanel>(stable, "Hinnasto");
        QVERIFY(!panel->isVisible());
        // The hidden panel already has its background, drawn when the screen opened.
        QVERIFY(!panel->picture().isNull());  // a light background, drawn at the opening
        auto* toggle = child<QPushButton>(stable, "Command3");
        QCOMPARE(toggle->text(), QStringLiteral("Määritä hinnasto"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(label(stable, "Label3"), QStringLiteral("Ratsastus tunnin hinta :"));
        auto* master = child<PicturePanel>(stable, "kuva1");
        auto* horse = child<PicturePanel>(stable, "kuva2");
        QVERIFY(!master->picture().isNull());
        QVERIFY(!horse->picture().isNull());
        // The cache key is kept so that reopening can show the master picture is the same image
        // and is not loaded again.
        const qint64 masterKey = master->picture().cacheKey();
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(master->picture().cacheKey(), masterKey);
    }

    void settingTheBarSetsThePrice() {
        Screen* stable = openStable();
        QTest::mouseClick(child<QPushButton>(stable, "Command3"), Qt::LeftButton);
        auto* bar = child<QScrollBar>(stable, "rulla");
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 4);
        QCOMPARE(bar->value(), 2);
        // The bar's position gives the price in steps of 20 from 20: positions 0, 1 and 2 show 20,
        // 40 and 60.
        QCOMPARE(label(stable, "summa"), QStringLiteral("60"));
        bar->setValue(0);
        QCOMPARE(app_->game().state.ridingLessonPrice.get(), std::int16_t(20));
        // The bar's position is also kept in held.lessonPricePosition.
        QCOMPARE(app_->game().held.lessonPricePosition, std::int16_t(0));
        QCOMPARE(label(stable, "summa"), QStringLiteral("20"));
        // One page step moves the bar from 0 to 1, so a page step is one position.
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(label(stable, "summa"), QStringLiteral("40"));
    }

    void theLessonsAndTheIncomeFollowTheDisplayTimer() {
        Screen* stable = openStable();
        app_->game().held.lessons = {"2.6 - 3 tuntia. Summa:180"};
        app_->game().state.ridingIncome = 180;
        // The main window's refreshDisplay also fills the stable's lesson list and income label.
        app_->windows().main->refreshDisplay();
        auto* list = child<QListWidget>(stable, "Ratsastus");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("2.6 - 3 tuntia. Summa:180"));
        QCOMPARE(label(stable, "tunnitz"), QStringLiteral("180"));
    }

    void theRaceButtonIsDisabledAndSuljeCloses() {
        Screen* stable = openStable();
        auto* race = child<QPushButton>(stable, "Command2");
        QCOMPARE(race->text(), QStringLiteral("Osallistu raveihin"));
        QVERIFY(!race->isEnabled());
        QTest::mouseClick(child<QPushButton>(stable, "Command1"), Qt::LeftButton);
        QVERIFY(!stable->isVisible());
        QVERIFY(app_->windows().main->isVisible());
    }
};

int main(int argc, char** argv) {
    // The GameApplication is built here and set as gameApplication before qExec.
    GameApplication app(argc, argv);
    gameApplication = &app;
    StableScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "stable_screen_test.moc"
