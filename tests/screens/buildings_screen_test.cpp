// The buildings screen in its window: the pictures that choose a building, the
// offer panel, building with "Rakenna", the refusals as message boxes, the
// title under the mouse, and a layout with nothing cut off or overlapping.
#include <QPlainTextEdit>
#include <QScrollBar>

#include "assets/buildings_screen.h"
#include "tests/screens/screen_support.h"

class BuildingsScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openBuildings() {
        MainWindow* main = startNewGame();
        // Every building's picture, each in a colour of its own.
        int shade = 0;
        // Each building's picture path is turned to forward slashes and saved under the test
        // directory, in a colour of its own, so the pictures can be told apart.
        for (const BuildingInfo& b : kBuildings) {
            std::string path(b.picture);
            std::replace(path.begin(), path.end(), '\\', '/');
            QDir().mkpath(dir_->path() + QStringLiteral("/Kuvat/Rakennukset"));
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(QColor(20 * shade++, 90, 40));
            image.save(dir_->path() + ui::toQ(path), "JPG");
        }
        QTest::mouseClick(child<QPushButton>(main, "Command2"), Qt::LeftButton);
        Screen* screen = app_->windows().screens.named(QStringLiteral("Rakennukset"));
        if (!screen || !screen->isVisible()) qFatal("the buildings screen did not open");
        return screen;
    }

    static PicturePanel* box(Screen* s, const char* name) { return child<PicturePanel>(s, name); }

    void choose(Screen* s, const char* picture) {
        QTest::mouseClick(box(s, picture), Qt::LeftButton);
    }
    void rakenna(Screen* s) {
        QTest::mouseClick(child<QPushButton>(s, "Command2"), Qt::LeftButton);
    }

  private slots:
    void cleanup() { stopApp(); }

    void aPictureOffersItsBuildingAndRakennaBuildsIt() {
        Screen* s = openBuildings();
        auto* panel = child<QWidget>(s, "akkuna");
        QVERIFY(!panel->isVisible());
        for (const BuildingInfo& b : kBuildings)
            QVERIFY2(!box(s, std::string(b.box).c_str())->picture().isNull(),
                     std::string(b.box).c_str());
        // The display timer writes the capacities.
        app_->game().state.barnCapacity = 9;
        app_->windows().main->refreshDisplay();
        QCOMPARE(label(s, "navettaz"), QStringLiteral("9"));
        QCOMPARE(label(s, "siiloz"), QStringLiteral("50"));
        QCOMPARE(label(s, "varastoz"), QStringLiteral("150"));

        choose(s, "Picture4");
        QVERIFY(panel->isVisible());
        QCOMPARE(label(s, "Kohde"), QStringLiteral("Saha"));
        QCOMPARE(label(s, "Hinta"), QStringLiteral("10000"));
        QCOMPARE(child<QPlainTextEdit>(s, "info")->toPlainText(),
                 QStringLiteral("Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi."));
        QCOMPARE(box(s, "Kuva")->picture().cacheKey(), box(s, "Picture4")->picture().cacheKey());
        CashSignWindow* sign = app_->windows().cashSign;
        QVERIFY(sign->isVisible());
        // The new game's 10000 cash matches the sawmill's price exactly, so building it leaves 0.
        QCOMPARE(sign->cashText(), QStringLiteral("10000"));

        rakenna(s);
        QCOMPARE(app_->game().state.buildings.sawmill.get(), 1);
        QCOMPARE(sign->cashText(), QStringLiteral("0"));
        QCOMPARE(child<QPlainTextEdit>(s, "info")->toPlainText(),
                 QStringLiteral("Rakennus rakennettu..."));
        QCOMPARE(label(s, "Kohde"), QStringLiteral("Saha"));

        // "Takaisin" closes the screen; the next opening hides the panel again.
        QTest::mouseClick(child<QPushButton>(s, "Command1"), Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QTest::mouseClick(child<QPushButton>(app_->windows().main, "Command2"), Qt::LeftButton);
        QVERIFY(s->isVisible());
        QVERIFY(!panel->isVisible());
        // Reopening also clears the panel's picture.
        QVERIFY(box(s, "Kuva")->picture().isNull());
    }

    // Each row gives the picture, the starting cash, the number of presses, the barn capacity, the
    // expected message and the cash afterwards.
    void refusalsAreMessageBoxesAndChangeNothing_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<float>("cash");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("barn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<float>("cashAfter");
        QTest::newRow("too little cash")
            << "Picture4" << 9999.0f << 1 << 5 << "Ei sinulla ole varaa." << 9999.0f;
        // The first press builds the sawmill (50000 to 40000); the second is refused.
        QTest::newRow("a second press on a standing sawmill")
            << "Picture4" << 50000.0f << 2 << 5 << "Sinulla on jo saha" << 40000.0f;
        // 32767 is the largest 16-bit count, so the barn cannot grow.
        QTest::newRow("a barn as large as it can be")
            << "Picture1" << 50000.0f << 1 << 32767 << "Navettaa ei voi enää laajentaa."
            << 50000.0f;
    }
    void refusalsAreMessageBoxesAndChangeNothing() {
        QFETCH(QString, picture);
        QFETCH(float, cash);
        QFETCH(int, presses);
        QFETCH(int, barn);
        QFETCH(QString, message);
        QFETCH(float, cashAfter);
        Screen* s = openBuildings();
        GameState& state = app_->game().state;
        state.cash = cash;
        state.barnCapacity = barn;
        choose(s, picture.toUtf8().constData());
        // All presses but the last happen before the box is armed, because only the last is
        // expected to raise it.
        for (int i = 1; i < presses; ++i) rakenna(s);
        QString shown;
        answerNextBox(QMessageBox::Ok, &shown);
        rakenna(s);
        QCOMPARE(shown, message);
        QCOMPARE(state.cash.get(), cashAfter);
        // The capacity is a 16-bit value, so the expected int is cast to match.
        QCOMPARE(state.barnCapacity.get(), static_cast<std::int16_t>(barn));
        QVERIFY(state.buildings.sawmill <= 1);
    }

    void theTitleNamesTheBuildingUnderTheMouseAndTheScreenBetweenThem() {
        Screen* s = openBuildings();
        QCOMPARE(label(s, "aihe"), QStringLiteral(" Rakennukset:"));
        // A plain Enter event with no position is enough for the title to change.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(box(s, "Picture12"), &enter);
        QCOMPARE(label(s, "aihe"), QStringLiteral("Rakennus : Rehuntuotanto"));
        // Moving on over the same picture keeps its name.
        moveMouseOver(box(s, "Picture12"));
        QCOMPARE(label(s, "aihe"), QStringLiteral("Rakennus : Rehuntuotanto"));
        // Between the pictures lies the bare window.
        const QRect a = box(s, "Picture1")->geometry(), b = box(s, "Picture2")->geometry();
        // The x is Picture1's centre, and the y is halfway between Picture1's bottom and
        // Picture2's top; for example, a bottom of 99 and a top of 110 give 105.0. This assumes
        // Picture2 lies below Picture1.
        const QPointF gap(a.center().x(), (a.bottom() + b.top()) / 2.0 + 0.5);
        QMouseEvent move(QEvent::MouseMove, gap, s->mapToGlobal(gap), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        // On the bare window the title ends in a trailing space, unlike the leading space shown
        // when the screen opens.
        QCOMPARE(label(s, "aihe"), QStringLiteral("Rakennukset : "));
    }

    void nothingIsCutOffOrOverlapping_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x700") << QSize(1024, 700);
    }
    void nothingIsCutOffOrOverlapping() {
        QFETCH(QSize, size);
        Screen* s = openBuildings();
        app_->game().state.storageCapacity = 32767;  // the widest number a label shows
        app_->windows().main->refreshDisplay();
        choose(s, "Picture12");  // the longest name and description
        // The window is resized after the longest content is in place, so the layout is tested at
        // its widest text.
        s->resize(size);
        QApplication::processEvents();

        // The controls lying on the window itself, and those in the panel.
        QList<QWidget*> onWindow, inPanel;
        for (const Control& c : app_->screens().buildings.controls()) {
            auto* w = s->findChild<QWidget*>(ui::toQ(c.name));
            QVERIFY2(w, c.name.c_str());
            if (c.name == "aihe" || c.name == "Kohde") continue;  // lie on their title strips
            (c.panel.empty() ? onWindow : inPanel).append(w);
        }
        // Geometry is in parent coordinates, so window controls are checked against the window's
        // rect and panel controls against the panel's own rect, which starts at (0,0).
        const auto checkSiblings = [](const QList<QWidget*>& widgets, const QRect& room) {
            for (QWidget* w : widgets) {
                QVERIFY2(room.contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget* other : widgets)
                    QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                             qPrintable(w->objectName() + " / " + other->objectName()));
            }
        };
        checkSiblings(onWindow, s->rect());
        checkSiblings(inPanel, child<QWidget>(s, "akkuna")->rect());

        // Every caption fits its control.
        for (const char* name :
             {"aihe", "navettaz", "siiloz", "varastoz", "Kohde", "Label3", "Hinta"}) {
            auto* l = child<QLabel>(s, name);
            const QFontMetrics fm(l->font());
            // contentsRect excludes the label's margins and frame, so the text must fit the part
            // that actually draws.
            QVERIFY2(fm.horizontalAdvance(l->text()) <= l->contentsRect().width(), name);
            QVERIFY2(fm.height() <= l->contentsRect().height(), name);
        }
        for (const char* name : {"Command1", "Command2"}) {
            auto* b = child<QPushButton>(s, name);
            // Eight pixels are left for the button's frame and padding.
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) < b->width() - 8, name);
        }
        auto* info = child<QPlainTextEdit>(s, "info");
        // Zero means the longest description needs no scrolling at this size.
        QCOMPARE(info->verticalScrollBar()->maximum(), 0);
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    gameApplication = &app;
    BuildingsScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "buildings_screen_test.moc"
