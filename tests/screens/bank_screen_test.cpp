// The bank screen in its window: the amount panel over the screen, the
// amount typed into its box, and the price list over the bank.
#include <QPlainTextEdit>

#include "bank/bank_screen.h"
#include "tests/screens/screen_support.h"

class BankScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openBank() {
        MainWindow* main = startNewGame();
        // The main window's sixth button opens the bank.
        QTest::mouseClick(child<QPushButton>(main, "Command6"), Qt::LeftButton);
        Screen* bank = app_->windows().screens.named(QStringLiteral("Pankki"));
        if (!bank || !bank->isVisible()) qFatal("the bank did not open");
        return bank;
    }

  private slots:
    void cleanup() { stopApp(); }

    void loanPanelOpensOverTheScreenAndLends() {
        Screen* bank = openBank();
        auto* panel = child<QWidget>(bank, "Lappu");
        QVERIFY(!panel->isVisible());
        QCOMPARE(child<QPushButton>(bank, "Command2")->text(), QStringLiteral("Ota lainaa"));
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QCOMPARE(label(bank, "otsikko"), QStringLiteral("Ota lainaa"));
        auto* summa = child<QLineEdit>(bank, "Summa");
        // The box starts at 1000 and takes at most seven typed characters.
        QCOMPARE(summa->text(), QStringLiteral("1000"));
        QCOMPARE(summa->maxLength(), 7);
        summa->selectAll();
        typeText(summa, QStringLiteral("5000"));
        // Typing reaches the screen model's Summa text at once, before any button is pressed.
        QCOMPARE(app_->screens().bank.Summa.text, std::string("5000"));
        QTest::mouseClick(child<QPushButton>(bank, "Command8"), Qt::LeftButton);
        QCOMPARE(app_->game().state.loanBalance.get(), 5000.0f);
        QCOMPARE(child<QPlainTextEdit>(bank, "info")->toPlainText(),
                 QStringLiteral("Pankki lainasi sinulle juuri 5000 rahaa."));
        // Once a loan is granted, Command8 stays disabled until the panel is closed with Command7.
        QVERIFY(!child<QPushButton>(bank, "Command8")->isEnabled());
        // The display timer writes the balance.
        app_->windows().main->refreshDisplay();
        QCOMPARE(label(bank, "lainaz"), QStringLiteral("5000"));
        QCOMPARE(label(bank, "Maksuaikaz"), QStringLiteral("6"));
        QTest::mouseClick(child<QPushButton>(bank, "Command7"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QVERIFY(child<QPushButton>(bank, "Command8")->isEnabled());
    }

    // However long the figures grow, the buttons and the amount panel stay
    // where they are.
    void aLongLoanMovesNoButtonAndNoPanel() {
        Screen* bank = openBank();
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        QApplication::processEvents();
        const QStringList names{QStringLiteral("Command1"), QStringLiteral("Command2"),
                                QStringLiteral("Command6"), QStringLiteral("Lappu")};
        // Geometry is recorded before the large numbers are written, so any move can be detected.
        std::vector<QRect> before;
        for (const QString& n : names)
            before.push_back(child<QWidget>(bank, qPrintable(n))->geometry());
        app_->game().state.loanBalance = 123456789.0f;
        app_->game().state.depositBalance = 98765432.0f;
        app_->windows().main->refreshDisplay();
        QApplication::processEvents();
        // At least nine characters proves the large balance was really written before the
        // positions are compared.
        QVERIFY(label(bank, "lainaz").size() >= 9);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(child<QWidget>(bank, qPrintable(names[i]))->geometry(),
                     before[static_cast<std::size_t>(i)]);
        for (const char* figure : {"lainaz", "tiliz"}) {
            auto* l = child<QLabel>(bank, figure);
            QVERIFY2(l->sizeHint().width() <= l->width(), figure);
        }
    }

    void aRefusalIsAMessageBoxAndTheSuggestionStandsInTheBox() {
        Screen* bank = openBank();
        QTest::mouseClick(child<QPushButton>(bank, "Command2"), Qt::LeftButton);
        auto* summa = child<QLineEdit>(bank, "Summa");
        summa->selectAll();
        // 6151 is one over what the bank will lend here, and the refusal suggests 6150.
        typeText(summa, QStringLiteral("6151"));
        QString text;
        answerNextBox(QMessageBox::Ok, &text);
        QTest::mouseClick(child<QPushButton>(bank, "Command8"), Qt::LeftButton);
        QCOMPARE(text, QStringLiteral("Pankki ei lainaa sinulle noin paljoa, Miten olisi :6150 ?"));
        QCOMPARE(summa->text(), QStringLiteral("6150"));
        // The refused loan leaves the balance at zero.
        QCOMPARE(app_->game().state.loanBalance.get(), 0.0f);
    }

    // The box's limit is for typing: a text the bank puts there is shown whole,
    // and "Valmis" deposits what the box shows.
    void aSuggestionLongerThanTheLimitIsShownWholeAndDeposited() {
        Screen* bank = openBank();
        app_->game().state.cash = 123456.5f;
        QTest::mouseClick(child<QPushButton>(bank, "Command4"), Qt::LeftButton);
        auto* summa = child<QLineEdit>(bank, "Summa");
        summa->selectAll();
        // Seven characters, the box's limit, and more than the 123456.5 in cash, so the deposit is
        // refused.
        typeText(summa, QStringLiteral("2000000"));
        answerNextBox(QMessageBox::Ok);
        QTest::mouseClick(child<QPushButton>(bank, "Command8"), Qt::LeftButton);
        // The suggestion is the cash, "123456.5", eight characters, written past the
        // seven-character typing limit.
        QCOMPARE(summa->text(), QStringLiteral("123456.5"));
        QCOMPARE(app_->screens().bank.Summa.text, std::string("123456.5"));
        // Nothing more can be typed past it.
        summa->end(false);
        typeText(summa, QStringLiteral("9"));
        QCOMPARE(summa->text(), QStringLiteral("123456.5"));
        QTest::mouseClick(child<QPushButton>(bank, "Command8"), Qt::LeftButton);
        QCOMPARE(app_->game().state.depositBalance.get(), 123456.0f);
        QCOMPARE(child<QPlainTextEdit>(bank, "info")->toPlainText(),
                 QStringLiteral("Talletit tilillesi juuri 123456.5 rahaa."));
        // Typed again, the box takes seven characters.
        summa->selectAll();
        // Of eight typed characters, only the first seven are kept.
        typeText(summa, QStringLiteral("12345678"));
        QCOMPARE(summa->text(), QStringLiteral("1234567"));
    }

    void priceListOpensOverTheBankAndClosesWithIt() {
        Screen* bank = openBank();
        app_->game().state.monthTurnover = 700;
        QTest::mouseClick(child<QPushButton>(bank, "Command6"), Qt::LeftButton);
        ReportWindow* report = app_->windows().report;
        QVERIFY(report->isVisible());
        // The price list opens without disabling the bank beneath it.
        QVERIFY(bank->isVisible() && bank->isEnabled());
        QTest::mouseClick(child<QPushButton>(report, "Command1"), Qt::LeftButton);
        QVERIFY(!report->isVisible());
        QVERIFY(bank->isVisible());
        // Opening and closing the price list leaves the month's turnover as it was.
        QCOMPARE(app_->game().state.monthTurnover.get(), 700);
        // Closing the bank also closes a price list left open.
        QTest::mouseClick(child<QPushButton>(bank, "Command6"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(bank, "Command1"), Qt::LeftButton);
        QVERIFY(!report->isVisible());
        QVERIFY(!bank->isVisible());
        QVERIFY(app_->windows().main->isVisible());
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    // The global is set before the test object is built and run.
    gameApplication = &app;
    BankScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "bank_screen_test.moc"
