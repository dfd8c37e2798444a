// The statistics screen in its window: it takes the main window's place, its
// buttons draw the red trace scaled to the chart area, and the trace stays; on
// a screen of the size given with "-screen WxH".
#include <QLabel>
#include <QLayout>

#include "charts/statistics_screen.h"
#include "tests/screens/screen_support.h"

namespace {

// Whether a strong red pixel of the trace lies within `radius` of a point.
bool redNear(const QImage& image, QPoint at, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (!image.rect().contains(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

}  // namespace

class StatisticsScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openStatistics() {
        MainWindow* main = startNewGame();
        QTest::mouseClick(child<QPushButton>(main, "Stat"), Qt::LeftButton);
        Screen* charts = app_->windows().screens.named(QStringLiteral("Käyrät"));
        if (!charts || !charts->isVisible()) qFatal("the statistics screen did not open");
        return charts;
    }

  private slots:
    void cleanup() { stopApp(); }

    void opensInTheMainWindowsPlaceAndSuljeGivesItBack() {
        Screen* charts = openStatistics();
        MainWindow* main = app_->windows().main;
        QVERIFY(!main->isVisible());
        QCOMPARE(label(charts, "aika1"), QStringLiteral("1.6.1980"));
        QCOMPARE(label(charts, "aika2"), QStringLiteral("1980"));
        QCOMPARE(label(charts, "aika3"), QStringLiteral("1.6.1980"));
        QCOMPARE(label(charts, "Otsikko"), QStringLiteral("Otsikko mitä tuotetta:"));
        QCOMPARE(child<QPushButton>(charts, "Command6")->text(),
                 QStringLiteral("   Raha   tilanne  "));
        QCOMPARE(child<QLabel>(charts, "Maximi")->toolTip(),
                 QStringLiteral("Kyseisen ominaisuuden korkein arvo"));
        QTest::mouseClick(child<QPushButton>(charts, "Command2"), Qt::LeftButton);
        QVERIFY(!charts->isVisible());
        QVERIFY(main->isVisible());
    }

    void aChartButtonDrawsTheTraceScaledToTheChartArea() {
        Screen* charts = openStatistics();
        // The starting cash, then half of it after a month.
        app_->game().held.history[History::Rahatila] = {"10000", "5000"};
        QTest::mouseClick(child<QPushButton>(charts, "Command6"), Qt::LeftButton);
        QCOMPARE(label(charts, "Otsikko"), QStringLiteral("Rahatilanteesi"));
        QCOMPARE(label(charts, "Maximi"), QStringLiteral("10000;-"));
        QCOMPARE(label(charts, "Puoli"), QStringLiteral("5000;-"));
        QCOMPARE(label(charts, "Minimi"), QStringLiteral("0;-"));

        auto* area = child<QWidget>(charts, "Taulu");
        const QImage image = area->grab().toImage();
        const int w = image.width(), h = image.height();
        QVERIFY(w > 200 && h > 100);
        // Level along the top edge for the first month, then down to the
        // middle at the right edge.
        QVERIFY(redNear(image, QPoint(w / 4, 1), 2));
        QVERIFY(redNear(image, QPoint(w - 3, h / 2), 3));
        QVERIFY(redNear(image, QPoint(3 * w / 4, h / 4), 3));
        QVERIFY(!redNear(image, QPoint(w / 4, h / 2), 10));
        QVERIFY(!redNear(image, QPoint(3 * w / 4, 3 * h / 4), 10));

        // A repaint, as after another window covered the screen, keeps it.
        area->repaint();
        QCOMPARE(area->grab().toImage(), image);
    }

    void theTraceIsTwoChartPixelsThickAtAnySize() {
        Screen* charts = openStatistics();
        app_->game().held.history[History::Elaimia] = {"5", "5"};
        QTest::mouseClick(child<QPushButton>(charts, "Command3"), Qt::LeftButton);
        auto* area = child<QWidget>(charts, "Taulu");
        // The chart's 360 rows and the two under them, at one and two screen
        // pixels a row.
        for (int pixel : {1, 2}) {
            area->setFixedSize(640 * pixel, 362 * pixel);
            const QImage image = area->grab().toImage();
            // 5 of a scale of 10: the band lies in the middle, two chart rows thick.
            std::vector<int> rows;
            for (int y = 0; y < image.height(); ++y)
                if (redNear(image, QPoint(image.width() / 3, y), 0)) rows.push_back(y);
            std::vector<int> band;
            for (int y = 180 * pixel; y < 182 * pixel; ++y) band.push_back(y);
            QCOMPARE(rows, band);
        }
    }

    void everythingFitsTheScreenWithTheStripsBesideTheChart() {
        Screen* charts = openStatistics();
        app_->game().held.history[History::Netto] = {"-300", "200", "500"};
        QTest::mouseClick(child<QPushButton>(charts, "Command5"), Qt::LeftButton);
        QCOMPARE(label(charts, "Minimi"), QStringLiteral("-300;-"));
        QCOMPARE(charts->size(), QGuiApplication::primaryScreen()->size());
        auto* area = child<QWidget>(charts, "Taulu");
        auto* vasen = child<QWidget>(charts, "vasen");
        auto* ala = child<QWidget>(charts, "ala");
        QCOMPARE(vasen->geometry().top(), area->geometry().top());
        QCOMPARE(vasen->geometry().bottom(), area->geometry().bottom());
        QCOMPARE(vasen->geometry().right() + 1, area->geometry().left());
        QCOMPARE(ala->geometry().left(), area->geometry().left());
        QCOMPARE(ala->geometry().width(), area->geometry().width());
        QCOMPARE(ala->geometry().top(), area->geometry().bottom() + 1);
        // The chart takes most of the screen.
        QVERIFY(area->width() > charts->width() * 3 / 4);
        QVERIFY(area->height() > charts->height() / 2);
        // Every caption fits its control and every control the screen; the
        // buttons stand in one row without touching.
        QRect previous;
        for (const char* name :
             {"Label1", "Otsikko", "Maximi", "Puoli", "Minimi", "aika1", "aika2", "aika3",
              "Command4", "Command5", "Command6", "Command1", "Command3", "Command7", "Command2"}) {
            QWidget* w = child<QWidget>(charts, name);
            const QRect r(w->mapTo(charts, QPoint(0, 0)), w->size());
            QVERIFY2(charts->rect().contains(r), name);
            QVERIFY2(w->width() >= w->sizeHint().width(), name);
            QVERIFY2(w->height() >= w->sizeHint().height(), name);
            if (std::string_view(name).starts_with("Command")) {
                if (previous.isValid()) {
                    QCOMPARE(r.top(), previous.top());
                    QVERIFY2(r.left() > previous.right(), name);
                }
                previous = r;
            }
        }
        const QWidget* maximi = child<QWidget>(charts, "Maximi");
        const QWidget* minimi = child<QWidget>(charts, "Minimi");
        QCOMPARE(maximi->mapTo(charts, QPoint(0, 0)).y(), area->geometry().top());
        QCOMPARE(minimi->mapTo(charts, QPoint(0, minimi->height())).y(),
                 area->geometry().bottom() + 1);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<StatisticsScreenTest>(argc, argv);
}
#include "statistics_screen_test.moc"
