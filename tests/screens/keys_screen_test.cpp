// The game by the keyboard: Enter in a box, Escape in a window, Tab through
// the controls in reading order, Space and Enter on a button or picture, the
// main window's keys, and the names a screen reader reads.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <span>

#include "state/translation.h"
#include "tests/screens/screen_support.h"
#include "ui/picture_button.h"
#include "ui/reading_order.h"

namespace {

QStringList names(const QList<QWidget*>& widgets) {
    QStringList result;
    for (const QWidget* w : widgets) result << w->objectName();
    return result;
}

QString focusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Runs `act` on the next message box that opens. A key that presses a button
// does so a moment later, so the box is looked for until it shows; when none
// comes, the test's own check fails.
void inNextBox(std::function<void(QMessageBox*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto looks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        if (!box && ++*looks <= 500) return;
        timer->stop();
        timer->deleteLater();
        if (box) act(box);
    });
    timer->start();
}

// Presses a key in the next message box that opens, and records its text.
void keyInNextBox(Qt::Key key, QString* text = nullptr) {
    inNextBox([=](QMessageBox* box) {
        if (text) *text = box->text();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
    });
}

// Presses Escape in the next question that opens, notes whether the question
// is still there afterwards, then answers it with a button.
void escapeThenAnswer(QMessageBox::StandardButton button, bool* stayed, QString* text = nullptr) {
    inNextBox([=](QMessageBox* box) {
        if (text) *text = box->text();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        // A close from the window manager does nothing either.
        box->close();
        QCoreApplication::processEvents();
        *stayed = box->isVisible();
        if (*stayed) box->button(button)->click();
    });
}

}  // namespace

class KeysScreenTest : public WindowsTest {
    Q_OBJECT

    // The player's window: the keyboard speaks to it. (Offscreen, every window
    // that shows takes the keyboard, so a test gives it back first.)
    static void activate(QWidget* w) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qFatal("the window did not take the keyboard");
    }

    Screen* open(const char* button, const char* screen) {
        QTest::mouseClick(child<QPushButton>(app_->windows().main, button), Qt::LeftButton);
        Screen* s = app_->windows().screens.named(QString::fromUtf8(screen));
        if (!s || !s->isVisible()) qFatal("the screen %s did not open", screen);
        activate(s);
        return s;
    }

    GameState& state() { return app_->game().state; }

    // Each Alt key opens its screen from the main window, and Escape closes it.
    void altKeysOpenTheirScreens(QWidget* main,
                                 std::span<const std::pair<Qt::Key, const char*>> keys) {
        for (const auto& [key, name] : keys) {
            activate(main);
            QTest::keyClick(main, key, Qt::AltModifier);
            Screen* s = app_->windows().screens.named(QString::fromUtf8(name));
            QTRY_VERIFY2(s->isVisible(), name);
            QTest::keyClick(s, Qt::Key_Escape);
            QVERIFY2(!s->isVisible(), name);
        }
    }

  private slots:
    void cleanup() { stopApp(); }

    // Escape on the start screen ends the program as closing its window does,
    // from the name box, the career list or a button alike.
    void escapeOnTheStartScreenClosesIt_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("name box") << "Nimesi";
        QTest::newRow("career list") << "lista";
        QTest::newRow("button") << "Command1";
    }

    void escapeOnTheStartScreenClosesIt() {
        QFETCH(QString, focus);
        App& app = startApp();
        StartScreen* start = app.windows().start;
        activate(start);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        auto* w = child<QWidget>(start, focus.toUtf8().constData());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        const bool closed = !start->isVisible();
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QVERIFY(closed);
        QVERIFY(!app.windows().main->isVisible());
    }

    void enterInTheNameBoxStartsANewGame() {
        App& app = startApp();
        StartScreen* start = app.windows().start;
        activate(start);
        auto* box = child<QLineEdit>(start, "Nimesi");
        QCOMPARE(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        typeText(box, QStringLiteral("Keijo"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return app.windows().main->isVisible(); }, 3000));
        QCOMPARE(state().playerName, std::string("Keijo"));
        // Escape on the main window does nothing.
        MainWindow* main = app.windows().main;
        activate(main);
        QTest::keyClick(main, Qt::Key_Escape);
        QVERIFY(main->isVisible());
    }

    void enterConfirmsTheAmountAndEscapeClosesThePanelThenTheBank() {
        startNewGame();
        Screen* bank = open("Command6", "Pankki");
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        auto* panel = child<QWidget>(bank, "Lappu");
        auto* summa = child<QLineEdit>(bank, "Summa");
        // The opened panel's box takes the keyboard.
        QCOMPARE(QApplication::focusWidget(), summa);
        summa->selectAll();
        typeText(summa, QStringLiteral("6151"));
        QString text;
        keyInNextBox(Qt::Key_Return, &text);
        QTest::keyClick(summa, Qt::Key_Return);
        QCOMPARE(text, QStringLiteral("Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?"));
        QCOMPARE(summa->text(), QStringLiteral("6150"));
        QCOMPARE(state().loanBalance.get(), 0.0f);
        // The message gives the keyboard back to the bank.
        QTRY_VERIFY(bank->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), summa);
        QTest::keyClick(summa, Qt::Key_Return);
        QCOMPARE(state().loanBalance.get(), 6150.0f);
        QVERIFY(!child<QPushButton>(bank, "Command8")->isEnabled());

        QTest::keyClick(summa, Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QVERIFY(bank->isVisible());
        QTest::keyClick(bank, Qt::Key_Escape);
        QVERIFY(!bank->isVisible());
        QVERIFY(app_->windows().main->isVisible());
    }

    void enterInTheSaveBoxSaves() {
        startNewGame();
        Screen* tilanne = open("Command7", "Tilanne");
        QTest::mouseClick(child<QPushButton>(tilanne, "Command1"), Qt::LeftButton);
        auto* kohde = child<QLineEdit>(tilanne, "Kohde");
        QCOMPARE(QApplication::focusWidget(), kohde);
        typeText(kohde, QStringLiteral("peli"));
        QString text;
        answerNextBox(QMessageBox::Ok, &text);
        QTest::keyClick(kohde, Qt::Key_Return);
        QCOMPARE(text, QStringLiteral("Tilanne talletettu"));
        QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("Data/peli.sav"))));
        QTest::keyClick(kohde, Qt::Key_Escape);
        QVERIFY(!child<QWidget>(tilanne, "akkuna")->isVisible());
        QTest::keyClick(tilanne, Qt::Key_Escape);
        QVERIFY(!tilanne->isVisible());
    }

    // What the game puts into a box is chosen whenever the box takes the
    // keyboard, so that what the player types takes its place: when a panel
    // opens, after a message, after a click into the box, and in a box that
    // holds more than it lets the player type.
    void typingReplacesWhatTheGameFilledIn() {
        startNewGame();
        Screen* bank = open("Command6", "Pankki");
        QTest::mouseClick(child<QPushButton>(bank, "Command4"), Qt::LeftButton);
        auto* summa = child<QLineEdit>(bank, "Summa");
        QCOMPARE(QApplication::focusWidget(), summa);
        QVERIFY(!summa->text().isEmpty());
        QCOMPARE(summa->selectedText(), summa->text());
        typeText(summa, QStringLiteral("2000"));
        QCOMPARE(summa->text(), QStringLiteral("2000"));

        // A refusal puts the cash there; the keyboard comes back to it.
        typeText(summa, QStringLiteral("0"));
        keyInNextBox(Qt::Key_Return);
        QTest::keyClick(summa, Qt::Key_Return);
        QCOMPARE(summa->text(), QStringLiteral("10000"));
        QTRY_VERIFY(bank->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), summa);
        typeText(summa, QStringLiteral("300"));
        QCOMPARE(summa->text(), QStringLiteral("300"));

        // Away with Tab, back with a click anywhere in the box.
        QTest::keyClick(summa, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != summa);
        QTest::mouseClick(summa, Qt::LeftButton, Qt::NoModifier, QPoint(2, summa->height() / 2));
        QCOMPARE(QApplication::focusWidget(), summa);
        QTRY_COMPARE(summa->selectedText(), QStringLiteral("300"));
        typeText(summa, QStringLiteral("45"));
        QCOMPARE(summa->text(), QStringLiteral("45"));
        QTest::keyClick(summa, Qt::Key_Escape);
        QTest::keyClick(bank, Qt::Key_Escape);

        // The save box shows the saved game's file name, longer than the ten
        // characters it lets the player type.
        Screen* tilanne = open("Command7", "Tilanne");
        QTest::mouseClick(child<QPushButton>(tilanne, "Command1"), Qt::LeftButton);
        auto* kohde = child<QLineEdit>(tilanne, "Kohde");
        typeText(kohde, QStringLiteral("yhdeksänk"));
        answerNextBox(QMessageBox::Ok);
        QTest::keyClick(kohde, Qt::Key_Return);
        QCOMPARE(kohde->text(), QStringLiteral("yhdeksänk.sav"));
        QTRY_VERIFY(tilanne->isActiveWindow());
        QTest::keyClick(kohde, Qt::Key_Escape);
        QTest::mouseClick(child<QPushButton>(tilanne, "Command1"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), kohde);
        typeText(kohde, QStringLiteral("uusi"));
        QCOMPARE(kohde->text(), QStringLiteral("uusi"));
        QCOMPARE(app_->screens().situation.Kohde.text, std::string("uusi"));
    }

    // The price list over the bank's open panel closes first, then the panel,
    // then the bank; the monthly report and the event window close the same way.
    void escapeClosesTheFrontWindowFirstAndTheReportAndEventWindows() {
        MainWindow* main = startNewGame();
        Screen* bank = open("Command6", "Pankki");
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(bank, "Command6"), Qt::LeftButton);
        ReportWindow* report = app_->windows().report;
        QVERIFY(report->isVisible());
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(!report->isVisible());
        QVERIFY(child<QWidget>(bank, "Lappu")->isVisible());
        QTRY_VERIFY(bank->isActiveWindow());
        QTest::keyClick(child<QWidget>(bank, "Summa"), Qt::Key_Escape);
        QVERIFY(!child<QWidget>(bank, "Lappu")->isVisible());
        QTest::keyClick(bank, Qt::Key_Escape);
        QVERIFY(!bank->isVisible());

        for (int i = 0; i < 40 && !report->isVisible(); ++i)
            QTest::mouseClick(child<QPushButton>(main, "Command4"), Qt::LeftButton);
        QVERIFY(report->isVisible());
        QVERIFY(!main->isEnabled());
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(!report->isVisible());
        QVERIFY(main->isEnabled());
        QTRY_VERIFY(main->isActiveWindow());

        app_->game().host.showEvent("\\Kuvat\\sattumat\\joulu.jpg", "Hyvää joulua");
        EventWindow* event = app_->windows().event;
        QVERIFY(event->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(event));
        QTest::keyClick(event, Qt::Key_Escape);
        QVERIFY(!event->isVisible());
        // The keyboard goes back to the main window and its "Seuraava päivä".
        QTRY_VERIFY(main->isActiveWindow());
        QCOMPARE(focusName(), QStringLiteral("Command4"));
    }

    // A Yes/No question is answered by its buttons only: Escape (or the window
    // manager's close) answers nothing, so a stray key never ends a career or
    // the program.
    void escapeInAQuestionAnswersNothing() {
        for (const Preselected preselected : {Preselected::Yes, Preselected::No}) {
            for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
                bool stayed = false;
                escapeThenAnswer(button, &stayed);
                const bool yes =
                    ui::askYesNo(nullptr, QStringLiteral("VikaTila"), QStringLiteral("Varmasti?"),
                                 Icon::Critical, preselected);
                QVERIFY(stayed);
                QCOMPARE(yes, button == QMessageBox::Yes);
            }
        }
        startNewGame();
        Screen* tilanne = open("Command7", "Tilanne");
        QString asked;
        bool stayed = false;
        escapeThenAnswer(QMessageBox::No, &stayed, &asked);
        QTest::mouseClick(child<QPushButton>(tilanne, "Command4"), Qt::LeftButton);
        QVERIFY(!asked.isEmpty());
        QVERIFY(stayed);
        QVERIFY(!child<QWidget>(tilanne, "Tarina")->isVisible());
        QVERIFY(tilanne->isVisible());
    }

    // An item's panel has no close button: the first Escape hides it, the
    // second closes the screen, wherever the focus is in it.
    void escapeHidesAnItemsPanelBeforeTheScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("item");
        QTest::newRow("an animal") << "Command1"
                                   << "Eläimet"
                                   << "Image1";
        QTest::newRow("a building") << "Command2"
                                    << "Rakennukset"
                                    << "Picture4";
        QTest::newRow("a good") << "Command3"
                                << "Tuotteet"
                                << "Picture1";
        QTest::newRow("a kind of help") << "Command8"
                                        << "Työvoima"
                                        << "";
    }
    void escapeHidesAnItemsPanelBeforeTheScreen() {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, item);
        startNewGame();
        Screen* s = open(qPrintable(button), qPrintable(screen));
        if (item.isEmpty()) {
            child<QListWidget>(s, "Lista")->setCurrentRow(1);
        } else {
            QWidget* picture = child<QWidget>(s, qPrintable(item));
            picture->setFocus();
            QTest::keyClick(picture, Qt::Key_Space);
        }
        QWidget* panel = child<QWidget>(s, "akkuna");
        QVERIFY(panel->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s,
                        Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        QVERIFY(s->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s,
                        Qt::Key_Escape);
        QVERIFY(!s->isVisible());
    }

    void tabGoesThroughTheAnimalsInReadingOrderAndSpaceBuysOne() {
        startNewGame();
        Screen* animals = open("Command1", "Eläimet");
        child<QWidget>(animals, "Image1")->setFocus();
        QStringList visited;
        for (int i = 0; i < 8; ++i) {
            visited << focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                       "Command1", "Image1"}));
        // Space on a picture chooses the animal as a click does.
        QCOMPARE(focusName(), QStringLiteral("Image2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("Image1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(label(animals, "Otsikko"), QStringLiteral("Lehmä"));
        QVERIFY(child<QWidget>(animals, "akkuna")->isVisible());
        // The panel's buttons follow the pictures; Space and Enter on "Osta" buy.
        QCOMPARE(names(ui::readingOrder(*animals)),
                 (QStringList{"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "info",
                              "Command4", "Command3", "Command2", "Command1"}));
        for (int i = 0; i < 7; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Command4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(state().animals.cows.get(), 1);
        QCOMPARE(state().cash.get(), 5000.0f);
        // The cash sign that the purchase shows leaves the keyboard here.
        activate(animals);
        QCOMPARE(focusName(), QStringLiteral("Command4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(state().animals.cows.get(), 2);
    }

    // Each screen's goods are reached from their pictures by Tab alone.
    void buildingAndBuyingGoodsNeedNoMouse_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("action");
        QTest::addColumn<float>("cash");
        QTest::newRow("a barn extension") << "Command2"
                                          << "Rakennukset"
                                          << "Picture1"
                                          << "Command2" << 8000.0f;
        QTest::newRow("feed for the silo") << "Command3"
                                           << "Tuotteet"
                                           << "Picture6"
                                           << "Command3" << 9910.0f;
    }
    void buildingAndBuyingGoodsNeedNoMouse() {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, picture);
        QFETCH(QString, action);
        QFETCH(float, cash);
        startNewGame();
        Screen* s = open(qPrintable(button), qPrintable(screen));
        child<QWidget>(s, qPrintable(picture))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        const int stops = static_cast<int>(ui::readingOrder(*s).size());
        for (int i = 0; i < stops && focusName() != action; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), action);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(state().cash.get(), cash);
    }

    void theBuildingsAreReadRowByRowBeforeTheirPanel() {
        startNewGame();
        Screen* buildings = open("Command2", "Rakennukset");
        QTest::mouseClick(child<QWidget>(buildings, "Picture4"), Qt::LeftButton);
        QCOMPARE(names(ui::readingOrder(*buildings)),
                 (QStringList{"Picture1", "Picture9", "Picture2", "Picture10", "Picture4",
                              "Picture11", "Picture5", "Picture12", "Picture6", "Picture13",
                              "Picture7", "Picture8", "info", "Command2", "Command1"}));
    }

    void theDayKeyAndTheMainWindowsKeysPressItsButtons() {
        MainWindow* main = startNewGame();
        activate(main);
        // The day key works wherever the focus is in the window.
        child<QWidget>(main, "Command1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(static_cast<int>(state().day.get()), 2);
        // Each press is a day, however quickly they come.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(static_cast<int>(state().day.get()), 4);
        QCOMPARE(child<QPushButton>(main, "Command4")->text(), QStringLiteral("Seuraava päivä"));

        state().animals.horses = 1;
        state().buildings.stable = 1;
        main->refreshDisplay();
        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_E, "Eläimet"},  {Qt::Key_R, "Rakennukset"}, {Qt::Key_T, "Tuotteet"},
            {Qt::Key_M, "Pellot"},   {Qt::Key_P, "Pankki"},      {Qt::Key_I, "Tilanne"},
            {Qt::Key_Y, "Työvoima"}, {Qt::Key_H, "Hevostalli"}};
        altKeysOpenTheirScreens(main, keys);
        if (QTest::currentTestFailed()) return;
        activate(main);
        QTest::keyClick(main, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!main->isVisible());
        QVERIFY(app_->screens().statistics.visible);
        // Alt+L asks before it quits; the answer here is "Ei".
        QTest::mouseClick(
            child<QPushButton>(app_->windows().screens.named(QStringLiteral("Käyrät")), "Command2"),
            Qt::LeftButton);
        activate(main);
        QString asked;
        bool stayed = false;
        escapeThenAnswer(QMessageBox::No, &stayed, &asked);
        QTest::keyClick(main, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY(stayed);
        QVERIFY(main->isVisible());
        // The keys change no caption and no tip.
        QCOMPARE(child<QPushButton>(main, "Command6")->text(), QStringLiteral("Pankkiasiat"));
        QCOMPARE(child<QPushButton>(main, "Command6")->toolTip(),
                 QStringLiteral("Laina ja talletus"));
    }

    // In English the keys follow the English captions, a screen reader names
    // them, and holding Alt underlines each caption's letter.
    void inEnglishTheKeysFollowTheEnglishCaptions() {
        QVERIFY(setLanguage("en"));
        struct Restore {
            ~Restore() { setLanguage("fi"); }
        } restore;
        MainWindow* main = startNewGame();
        state().animals.horses = 1;
        state().buildings.stable = 1;
        main->refreshDisplay();
        auto* animals = child<PictureButton>(main, "Command1");
        QCOMPARE(animals->text(), QStringLiteral("Animals"));
        QCOMPARE(
            QAccessible::queryAccessibleInterface(animals)->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction()),
            QStringList{QStringLiteral("Alt+A")});
        QCOMPARE(child<PictureButton>(main, "Command6")->keyLetter(), 2);  // "Ba_n_k"

        activate(main);
        const QImage plain = animals->grab().toImage();
        QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(PictureButton::altHeld());
        QVERIFY(animals->grab().toImage() != plain);
        QTest::keyRelease(main, Qt::Key_Alt);
        QVERIFY(!PictureButton::altHeld());
        QCOMPARE(animals->grab().toImage(), plain);

        const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_A, "Eläimet"},  {Qt::Key_B, "Rakennukset"}, {Qt::Key_G, "Tuotteet"},
            {Qt::Key_L, "Pellot"},   {Qt::Key_N, "Pankki"},      {Qt::Key_I, "Tilanne"},
            {Qt::Key_W, "Työvoima"}, {Qt::Key_H, "Hevostalli"}};
        altKeysOpenTheirScreens(main, keys);
        if (QTest::currentTestFailed()) return;
        // The Finnish keys press nothing of the English game's.
        activate(main);
        QTest::keyClick(main, Qt::Key_E, Qt::AltModifier);
        QVERIFY(!app_->windows().screens.named(QStringLiteral("Eläimet"))->isVisible());
    }

    void screenReadersReadTheCaptionsTipsAndKeys() {
        MainWindow* main = startNewGame();
        auto* day = child<QPushButton>(main, "Command4");
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(day);
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Seuraava päivä"));
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Päivän kulutus"));
        QCOMPARE(button->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("F5")});
        // A gauge is a progress bar called what it measures, with its tip and its fill.
        QAccessibleInterface* silo =
            QAccessible::queryAccessibleInterface(child<QWidget>(main, "mit1"));
        QCOMPARE(silo->role(), QAccessible::ProgressBar);
        QCOMPARE(silo->text(QAccessible::Name), QStringLiteral("Siilo"));
        QCOMPARE(silo->text(QAccessible::Description), QStringLiteral("Siilon koko"));
        QVERIFY(silo->valueInterface());
        QCOMPARE(silo->valueInterface()->currentValue().toDouble(),
                 static_cast<double>(app_->screens().main.mittari1.value));
        // Its fill is said as "57 %", as the browser's page says it too.
        QCOMPARE(silo->text(QAccessible::Value),
                 QStringLiteral("%1 %").arg(app_->screens().main.mittari1.value));
        QCOMPARE(silo->childCount(), 0);
        // The window is a window with its title.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(main);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Kontio"));
        // A picture is a push button called what it shows, and a screen
        // reader's press chooses it as a click does.
        Screen* animals = open("Command1", "Eläimet");
        QAccessibleInterface* cow =
            QAccessible::queryAccessibleInterface(child<QWidget>(animals, "Image1"));
        QCOMPARE(cow->role(), QAccessible::Button);
        QCOMPARE(cow->text(QAccessible::Name), QStringLiteral("Lehmä"));
        QVERIFY(cow->actionInterface());
        cow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(label(animals, "Otsikko"), QStringLiteral("Lehmä"));
        QTest::keyClick(animals, Qt::Key_Escape);
        QTest::keyClick(animals, Qt::Key_Escape);
        // A caption the game changes is read as it is now.
        Screen* bank = open("Command6", "Pankki");
        auto* otsikko = child<QLabel>(bank, "otsikko");
        QCOMPARE(otsikko->accessibleName(), QStringLiteral("Lainaa vai talletus?"));
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        QCOMPARE(otsikko->accessibleName(), otsikko->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(otsikko)->text(QAccessible::Name),
                 otsikko->text());
        QCOMPARE(child<QWidget>(bank, "Summa")->accessibleName(), QStringLiteral("Rahasumma"));
        // Of its two "Sulje" buttons, each says what it closes.
        QCOMPARE(child<QWidget>(bank, "Command7")->accessibleName(),
                 QStringLiteral("Sulje summan valinta"));
        QCOMPARE(child<QWidget>(bank, "Command1")->accessibleName(),
                 QStringLiteral("Sulje pankki"));
    }
};

int main(int argc, char** argv) {
    return runWindowTest<KeysScreenTest>(argc, argv);
}
#include "keys_screen_test.moc"
