// The products screen in its window: the trade panel shown over the screen by
// a picture's click, the heading under the mouse, the panel of automatic
// selling with its interval set through the scroll bar, and the fonts.
#include <QCheckBox>
#include <QEnterEvent>
#include <QScrollBar>

#include "tests/screens/screen_support.h"
#include "trade/products_screen.h"

// Drives the products screen inside a running game window, opened fresh in each test from a new
// game and stopped in cleanup.
class ProductsScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openProducts() {
        MainWindow* main = startNewGame();
        QTest::mouseClick(child<QPushButton>(main, "Command3"), Qt::LeftButton);
        Screen* products = app_->windows().screens.named(QStringLiteral("Tuotteet"));
        if (!products || !products->isVisible()) qFatal("the products screen did not open");
        return products;
    }

    // Sends an enter event at the widget's middle straight to it, so its handler runs at once
    // without moving the real cursor.
    static void enter(QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QEnterEvent event(at, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
    }

  private slots:
    void cleanup() { stopApp(); }

    void clickingAGoodShowsTheTradePanelOverTheScreenAndSells() {
        Screen* products = openProducts();
        // The goods' pictures come with the screen's opening.
        for (const ProductInfo& good : kProducts)
            QVERIFY(!child<PicturePanel>(products, std::string(good.picture).c_str())
                         ->picture()
                         .isNull());
        GameState& s = app_->game().state;
        // Ten units of milk, with the drift set to 2, give the total of 70 checked after the
        // click: 7 a unit.
        s.stock[Product::Maito] = 10;
        s.priceDrift[Product::Maito] = 2;
        app_->windows().main->refreshDisplay();
        QCOMPARE(label(products, "maitoz"), QStringLiteral("10"));

        auto* akkuna = child<QWidget>(products, "akkuna");
        // The trade panel stays hidden until a good's picture is clicked; "Picture2" is the milk.
        QVERIFY(!akkuna->isVisible());
        QTest::mouseClick(child<QWidget>(products, "Picture2"), Qt::LeftButton);
        QVERIFY(akkuna->isVisible());
        QCOMPARE(label(products, "Tuote"), QStringLiteral("Maito"));
        QCOMPARE(label(products, "Yhthinta"), QStringLiteral("70"));
        QCOMPARE(app_->screens().products.Kuva.picture,
                 std::string("\\Kuvat\\Tuotteet\\Maito.jpg"));
        // The panel lies over the screen, clear of the goods.
        const QRect panel(akkuna->mapTo(products, QPoint(0, 0)), akkuna->size());
        for (const char* good : {"Picture1", "Picture2", "Picture18"}) {
            QWidget* w = child<QWidget>(products, good);
            QVERIFY(!panel.intersects(QRect(w->mapTo(products, QPoint(0, 0)), w->size())));
        }

        QTest::mouseClick(child<QPushButton>(products, "Command2"), Qt::LeftButton);
        // Selling moves all ten: 10000 + 70 = 10070 in cash and 0 in stock, while "kpl" still
        // shows the 10 sold and the total drops to 0.
        QCOMPARE(s.cash.get(), 10070.0f);
        QCOMPARE(s.stock[Product::Maito].get(), 0);
        QCOMPARE(label(products, "Yhthinta"), QStringLiteral("0"));
        QCOMPARE(label(products, "kpl"), QStringLiteral("10"));
        QVERIFY(app_->windows().cashSign->isVisible());

        // The rule over the total lies between the quantity and the total.
        QWidget* rule = child<QWidget>(products, "Line1");
        // The one-pixel allowance covers QRect's inclusive bottom edge, which lies one pixel above
        // top plus height.
        QVERIFY(rule->geometry().top() >= child<QLabel>(products, "kpl")->geometry().bottom() - 1);
        QVERIFY(rule->geometry().bottom() <=
                child<QLabel>(products, "Yhthinta")->geometry().top() + 1);

        // "Osta" with milk chosen is refused with the game's message.
        QString text;
        // Armed before the click, since the modal box would otherwise block it.
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(products, "Command3"), Qt::LeftButton);
        QCOMPARE(text, QStringLiteral("Et voi ostaa kuin rehua"));

        // Closing and opening again hides the panel.
        QTest::mouseClick(child<QPushButton>(products, "Command1"), Qt::LeftButton);
        QVERIFY(!products->isVisible());
        // The screen is reopened from the main window, and the panel must not still be showing
        // from before.
        QTest::mouseClick(child<QPushButton>(app_->windows().main, "Command3"), Qt::LeftButton);
        QVERIFY(products->isVisible());
        QVERIFY(!akkuna->isVisible());
    }

    void headingNamesTheGoodUnderTheMouseAndClearsOverTheBareScreen() {
        Screen* products = openProducts();
        enter(child<QWidget>(products, "Picture7"));
        // Entering a picture writes its good after the "Tuotteet : " prefix in the heading.
        QCOMPARE(label(products, "aihe"), QStringLiteral("Tuotteet : Turkikset"));
        enter(child<QWidget>(products, "Picture16"));
        QCOMPARE(label(products, "aihe"), QStringLiteral("Tuotteet : Lanta"));
        // A point of the screen where no control lies.
        QPoint bare;
        // Scans from the screen's middle in steps of 5 for a point with no child; the break leaves
        // only the inner loop, and the outer loop stops once a point is found.
        for (int y = products->height() / 2; y < products->height() && bare.isNull(); y += 5)
            for (int x = products->width() / 2; x < products->width(); x += 5)
                if (!products->childAt(x, y)) {
                    bare = QPoint(x, y);
                    break;
                }
        QVERIFY(!bare.isNull());
        // A buttonless move is sent to the screen itself, and over bare screen the heading keeps
        // only its prefix.
        QMouseEvent move(QEvent::MouseMove, bare, products->mapToGlobal(bare), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(products, &move);
        QCOMPARE(label(products, "aihe"), QStringLiteral("Tuotteet : "));

        // The board behind the goods is the bare screen too, between its pictures.
        enter(child<QWidget>(products, "Picture7"));
        QCOMPARE(label(products, "aihe"), QStringLiteral("Tuotteet : Turkikset"));
        auto* board = child<QWidget>(products, "varasto");
        QPoint between;
        // Searches the board itself, in steps of 2, for a point that lies between its pictures and
        // not on one.
        for (int y = 1; y < board->height() && between.isNull(); y += 2)
            for (int x = 1; x < board->width(); x += 2)
                if (!board->childAt(x, y)) {
                    between = QPoint(x, y);
                    break;
                }
        QVERIFY(!between.isNull());
        QMouseEvent overBoard(QEvent::MouseMove, between, board->mapToGlobal(between), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &overBoard);
        QCOMPARE(label(products, "aihe"), QStringLiteral("Tuotteet : "));
    }

    void automaticSellingPanelOpensWithABookkeeperAndItsScrollBarSetsTheInterval() {
        Screen* products = openProducts();
        auto* taulu = child<QWidget>(products, "taulu");
        QString text;
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(products, "Command5"), Qt::LeftButton);
        // With no bookkeeper the button answers with a message and the panel stays hidden.
        QCOMPARE(text, QStringLiteral("Tarvitset kirjanpitäjän hoitaakseen myyntiä."));
        QVERIFY(!taulu->isVisible());

        // One bookkeeper is enough for the same button to open the panel.
        app_->game().state.workerCount[WorkerType::Kirjanpitaja] = 1;
        QTest::mouseClick(child<QPushButton>(products, "Command5"), Qt::LeftButton);
        QVERIFY(taulu->isVisible());
        QCOMPARE(label(products, "Label3"), QStringLiteral("Myy automaattisesti:"));
        QCOMPARE(child<QCheckBox>(products, "MyyPuu")->text(), QStringLiteral("RaakaPuu"));

        // Setting the scroll bar fires its change: the interval text and the held value.
        auto* rulla = child<QScrollBar>(products, "rulla");
        // The bar starts at 1; setValue signals only on a real change, so moving it to 0 and back
        // fires the handler both times.
        QCOMPARE(rulla->value(), 1);
        rulla->setValue(0);
        QCOMPARE(label(products, "MyyntiAika"), QStringLiteral("joka kuukausi"));
        // The held interval follows the bar's value directly: 0 for the monthly text.
        QCOMPARE(app_->game().held.tradeInterval, std::int16_t{0});
        rulla->setValue(1);
        QCOMPARE(label(products, "MyyntiAika"), QStringLiteral("joka viikko"));

        auto* leipa = child<QCheckBox>(products, "MyyLeipä");
        // click() toggles the box and emits its signal, so the held autoTrade flag for bread
        // follows it.
        leipa->click();
        QVERIFY(app_->game().held.autoTrade[Product::Leipa]);
        QTest::mouseClick(child<QPushButton>(products, "Command4"), Qt::LeftButton);
        // Closing the panel with "Command4" hides it but leaves the choice in place.
        QVERIFY(!taulu->isVisible());
        QVERIFY(leipa->isChecked());
    }

    void fontsAndCaptions_data() {
        // Each row gives the control's expected caption, font family, point size and whether it is
        // italic; every control is expected to be bold.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Osta") << "Command3"
                              << "Osta"
                              << "Times New Roman" << 12.0 << true;
        QTest::newRow("Myy") << "Command2"
                             << "Myy"
                             << "Times New Roman" << 12.0 << true;
        QTest::newRow("Autom. Myynti") << "Command5"
                                       << "Autom. Myynti"
                                       << "Times New Roman" << 12.0 << true;
        QTest::newRow("Takaisin") << "Command1"
                                  << "Takaisin"
                                  << "Times New Roman" << 12.0 << true;
        QTest::newRow("Sulje") << "Command4"
                               << "Sulje"
                               << "Times New Roman" << 12.0 << true;
        QTest::newRow("Hinta") << "Hinta"
                               << "0"
                               << "Times New Roman" << 12.0 << true;
        QTest::newRow("maitoz") << "maitoz"
                                << "0"
                                << "MS Sans Serif" << 9.75 << false;
        // The cakes' stock reads in the same size as every other.
        QTest::newRow("leivosz") << "leivosz"
                                 << "0"
                                 << "MS Sans Serif" << 9.75 << false;
        QTest::newRow("MyyMuna") << "MyyMuna"
                                 << "Muna"
                                 << "Tahoma" << 8.25 << false;
        QTest::newRow("OstaRehu") << "OstaRehu"
                                  << "Rehu"
                                  << "Tahoma" << 8.25 << false;
    }
    void fontsAndCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, italic);
        Screen* products = openProducts();
        QWidget* w = child<QWidget>(products, control.toUtf8().constData());
        QString text;
        // The control may be a button or a label, and the text is taken from whichever cast
        // succeeds; anything else leaves it empty, and the comparison fails.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        QCOMPARE(text, caption);
        QCOMPARE(w->font().family(), family);
        QVERIFY(w->font().bold());
        QCOMPARE(w->font().italic(), italic);
        // The size in the data is multiplied by ui::fontScale(); QCOMPARE on doubles compares
        // fuzzily, so rounding from the product does not fail it.
        QCOMPARE(w->font().pointSizeF(), points * ui::fontScale());
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    // The global is set before qExec, so it points at this live application throughout every test
    // function.
    gameApplication = &app;
    ProductsScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "products_screen_test.moc"
