// The animals screen in its window: the pictures and counts, the panel that a
// picture opens, the title under the mouse, the actions' labels and messages,
// and a layout in which nothing is cut off or overlaps, on a screen of the
// size given with "-screen WxH" (1920x1080 when none is given).
#include <QGraphicsEffect>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "assets/animals_screen.h"
#include "tests/screens/screen_support.h"

namespace {

// Converts a UTF-8 literal, such as one containing "ä", into the QString the widgets hold.
QString shown(const char* text) {
    return QString::fromUtf8(text);
}

// A widget's rectangle on the screen.
QRect onScreen(const QWidget* w) {
    // Maps the widget's origin to global coordinates, so widgets under different parents can be
    // compared in one space.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// Sends the mouse's arrival over a widget, as moving onto it does.
void enter(QWidget* w) {
    // The local point (2,2) and its global mapping fill the event's positions; sending it directly
    // needs no real pointer.
    QEnterEvent event(QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &event);
}

}  // namespace

// Each private slot is one QTest case; cleanup runs after every one, so each case starts its own
// new game.
class AnimalsScreenTest : public WindowsTest {
    Q_OBJECT

    // The title strips and the panel's backgrounds, which the screen draws on.
    void addPanelPictures() {
        // A plain 40x10 image is saved as JPG under the test directory for each name, so the
        // screen has something to load and the tests can check that no picture is null.
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(QColor(200, 220, 240));
        for (const char* p : {"otsikko1", "otsikko2", "otsikko3", "Valotausta1", "Valotausta2",
                              "Valotausta3", "Valotausta4", "Valotausta5"})
            image.save(dir_->filePath(QStringLiteral("Kuvat/%1.jpg").arg(QLatin1String(p))), "JPG");
    }
    // Opens the screen through the main window's first button and finds it by its title; qFatal
    // ends the run at once rather than letting a null screen crash a later line.
    Screen* openAnimals() {
        MainWindow* main = startNewGame();
        addPanelPictures();
        QTest::mouseClick(child<QPushButton>(main, "Command1"), Qt::LeftButton);
        Screen* animals = app_->windows().screens.named(shown("Eläimet"));
        if (!animals || !animals->isVisible()) qFatal("the animals screen did not open");
        return animals;
    }
    GameState& state() { return app_->game().state; }
    void click(Screen* screen, const char* control) {
        QTest::mouseClick(child<QWidget>(screen, control), Qt::LeftButton);
    }

  private slots:
    void cleanup() { stopApp(); }

    void opensWithThePanelHiddenAndTheCountsAndPicturesShown() {
        MainWindow* main = startNewGame();
        addPanelPictures();
        // The counts are set before the screen opens, so the labels must show them as read at
        // opening; hens stay at 0.
        state().animals.cows = 3;
        state().animals.horses = 1;
        QTest::mouseClick(child<QPushButton>(main, "Command1"), Qt::LeftButton);
        Screen* animals = app_->windows().screens.named(shown("Eläimet"));
        QVERIFY(animals->isVisible());
        QVERIFY(!child<QWidget>(animals, "akkuna")->isVisible());
        QCOMPARE(label(animals, "lehmäz"), QStringLiteral("3"));
        QCOMPARE(label(animals, "hevonenz"), QStringLiteral("1"));
        QCOMPARE(label(animals, "kanaz"), QStringLiteral("0"));
        for (const char* image : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6"}) {
            auto* panel = child<PicturePanel>(animals, image);
            QVERIFY2(panel->isVisible() && !panel->picture().isNull(), image);
        }
        QVERIFY(!child<PicturePanel>(animals, "ots(0)")->picture().isNull());
        QVERIFY(!child<PicturePanel>(animals, "akkuna")->picture().isNull());
        QCOMPARE(child<QPushButton>(animals, "Command1")->text(), QStringLiteral("Takaisin"));
        const QFont title = child<QLabel>(animals, "aihe")->font();
        QVERIFY(title.bold());
        // The expected size is 13.5 points times the UI font scale, not a fixed size.
        QCOMPARE(title.pointSizeF(), 13.5 * ui::fontScale());
    }

    void aPictureOpensThePanelWithItsKindAndShowsTheCash() {
        Screen* animals = openAnimals();
        // The third picture is the pig: buying costs 3000, selling pays 1000 and it gives 70 meat.
        click(animals, "Image3");
        QVERIFY(child<QWidget>(animals, "akkuna")->isVisible());
        QCOMPARE(label(animals, "Otsikko"), shown("Sika"));
        QCOMPARE(label(animals, "ostohinta"), QStringLiteral("3000"));
        QCOMPARE(label(animals, "myyntihinta"), QStringLiteral("1000"));
        QCOMPARE(label(animals, "lihaa"), QStringLiteral("70"));
        QCOMPARE(label(animals, "Label5"), shown("Lihaa/Eläin:"));
        QCOMPARE(child<QPlainTextEdit>(animals, "info")->toPlainText(),
                 ui::toQ(animalKind(AnimalType::Sika).description));
        // Equal cache keys show the panel's picture is the very pixmap of the clicked one, not
        // just a similar image.
        QCOMPARE(child<PicturePanel>(animals, "Elukka")->picture().cacheKey(),
                 child<PicturePanel>(animals, "Image3")->picture().cacheKey());
        QVERIFY(app_->windows().cashSign->isVisible());
        QCOMPARE(label(app_->windows().cashSign, "Rahatilaz"), QStringLiteral("10000"));
    }

    void theTitleNamesTheKindUnderTheMouseAndForgetsItOverTheBareWindow() {
        Screen* animals = openAnimals();
        // The opening title has a leading space; after the mouse leaves a picture it has none, so
        // both exact texts are pinned.
        QCOMPARE(label(animals, "aihe"), shown(" Eläimet :"));
        enter(child<QWidget>(animals, "Image5"));
        QCOMPARE(label(animals, "aihe"), shown("Eläimet : Kettu"));
        // Moving inside the picture keeps the name.
        QTest::mouseMove(child<QWidget>(animals, "Image5"));
        QCOMPARE(label(animals, "aihe"), shown("Eläimet : Kettu"));
        QPoint bare(-1, -1);
        // Scans in 10-pixel steps for the first point with no child widget; bare stays at (-1,-1)
        // if none is found, which the next check rejects.
        for (int y = 0; y < animals->height() && bare.x() < 0; y += 10)
            for (int x = 0; x < animals->width() && bare.x() < 0; x += 10)
                if (!animals->childAt(x, y)) bare = QPoint(x, y);
        QVERIFY(bare.x() >= 0);
        QMouseEvent move(QEvent::MouseMove, bare, animals->mapToGlobal(bare), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(animals, &move);
        QCOMPARE(label(animals, "aihe"), shown("Eläimet :"));
    }

    void buyingWritesItsOwnCountAndARefusalIsAMessageBox() {
        Screen* animals = openAnimals();
        state().animals.hens = 2;  // not yet shown: buying a cow leaves the hens' label alone
        click(animals, "Image1");
        // Buying the cow takes the cash sign from 10000 to 5000, so a cow costs 5000.
        click(animals, "Command4");
        QCOMPARE(label(animals, "lehmäz"), QStringLiteral("1"));
        QCOMPARE(label(animals, "kanaz"), QStringLiteral("0"));
        QCOMPARE(label(app_->windows().cashSign, "Rahatilaz"), QStringLiteral("5000"));
        QString text;
        // The answer is armed before the click, because the box is modal and would otherwise block
        // the test; it records the box's text and presses Ok.
        answerNextBox(QMessageBox::Ok, &text);
        click(animals, "Image6");
        click(animals, "Command4");
        QCOMPARE(text, shown("Ei ole varaa."));
        // The refused horse purchase leaves the count at zero.
        QCOMPARE(state().animals.horses.get(), 0);
    }

    void slaughteringAFoxWithATannerWritesTheChargeAndEveryCount() {
        Screen* animals = openAnimals();
        state().animals.foxes = 2;
        state().animals.sheep = 4;
        state().workerCount[WorkerType::Nahkuri] = 1;
        click(animals, "Image5");
        click(animals, "Command2");
        QCOMPARE(child<QPlainTextEdit>(animals, "info")->toPlainText(),
                 shown("Nahkuri veloitti sinua nylkemisestä 500"));
        QCOMPARE(label(animals, "kettuz"), QStringLiteral("1"));
        // The sheep count is checked too, showing the slaughter rewrites every count and not only
        // the fox's.
        QCOMPARE(label(animals, "lammasz"), QStringLiteral("4"));
        QCOMPARE(state().stock[Product::Turkki].get(), 2);
    }

    void theCountsTheDayWritesReachTheWindow() {
        Screen* animals = openAnimals();
        state().animals.pigs = 3;
        // The same host call the day's production makes; calling it directly shows the counts
        // reach an open window.
        app_->game().host.showAnimalCounts();
        QCOMPARE(label(animals, "sikaz"), QStringLiteral("3"));
    }

    void takaisinClosesTheScreenAndTheNextOpeningHidesThePanel() {
        Screen* animals = openAnimals();
        click(animals, "Image2");
        click(animals, "Command1");
        QVERIFY(!animals->isVisible());
        QVERIFY(app_->windows().main->isVisible());
        QTest::mouseClick(child<QPushButton>(app_->windows().main, "Command1"), Qt::LeftButton);
        QVERIFY(animals->isVisible());
        QVERIFY(!child<QWidget>(animals, "akkuna")->isVisible());
        // The panel is hidden again on reopening, but its title still names the last kind chosen.
        QCOMPARE(label(animals, "Otsikko"), shown("Lammas"));
    }

    // With each kind's panel open, every control lies whole on the screen, no
    // two overlap, every caption fits its control and the description needs
    // no scrolling.
    void nothingIsCutOffOrOverlapsWithAnyKindsPanelOpen() {
        Screen* animals = openAnimals();
        const QRect screen = animals->screen()->geometry();
        // The screen fills the available area of its screen, excluding what the desktop reserves.
        QCOMPARE(animals->geometry(), animals->screen()->availableGeometry());
        for (const AnimalKind& kind : kAnimalKinds) {
            // Each kind names its own picture control; clicking it opens that kind's panel.
            click(animals, std::string(kind.image).c_str());
            // Lets pending layout and paint events run before anything is measured.
            QApplication::processEvents();
            std::vector<QWidget*> shownControls;
            for (const Control& c : app_->screens().animals.controls()) {
                QWidget* w = child<QWidget>(animals, c.name.c_str());
                // Hidden controls are skipped; only what is shown must fit.
                if (!w->isVisible()) continue;
                shownControls.push_back(w);
                const QRect r = onScreen(w);
                QVERIFY2(screen.contains(r), c.name.c_str());
                QVERIFY2(onScreen(w->parentWidget()).contains(r), c.name.c_str());
                if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
                    QVERIFY2(l->sizeHint().width() <= l->width() &&
                                 l->fontMetrics().height() <= l->height(),
                             c.name.c_str());
                // Strictly less than the width leaves the button's frame some room.
                if (auto* b = qobject_cast<QPushButton*>(w))
                    QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(),
                             c.name.c_str());
            }
            // Every ordered pair is checked, except a widget and its own ancestor, which are meant
            // to overlap.
            for (QWidget* a : shownControls)
                for (QWidget* b : shownControls)
                    if (a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a))
                        QVERIFY2(!onScreen(a).intersects(onScreen(b)),
                                 qPrintable(a->objectName() + " / " + b->objectName()));
            auto* info = child<QPlainTextEdit>(animals, "info");
            // A maximum of zero means the whole description fits without a scroll bar.
            QCOMPARE(info->verticalScrollBar()->maximum(), 0);
        }
    }
};

int main(int argc, char** argv) {
    return runWindowTest<AnimalsScreenTest>(argc, argv);
}
#include "animals_screen_test.moc"
