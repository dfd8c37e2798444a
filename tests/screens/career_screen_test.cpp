// The situation screen and the top-ten window in their windows: the summary
// printed on the screen, the story panel over its lower part, the million
// retiring by itself, and the top ten as a small window over the game.
#include <QInputDialog>

#include "career/situation_screen.h"
#include "career/top_ten.h"
#include "tests/screens/screen_support.h"

class CareerScreenTest : public WindowsTest {
    Q_OBJECT

    Screen* openSituation() {
        MainWindow* main = startNewGame();
        QTest::mouseClick(child<QPushButton>(main, "Command7"), Qt::LeftButton);
        Screen* tilanne = app_->windows().screens.named(QStringLiteral("Tilanne"));
        if (!tilanne || !tilanne->isVisible()) qFatal("the situation screen did not open");
        return tilanne;
    }

    // Opens the situation screen over fresh top-ten tables and retires with
    // the score given, answering "Yes" to the question; null when the tables
    // could not be made.
    Screen* retireWithScore(float score) {
        Screen* tilanne = openSituation();
        const Installation install(pathFromUtf8(ui::fromQ(dir_->path())));
        if (!ensureTopTenTables(install)) return nullptr;
        app_->game().state.score = score;
        answerNextBox(QMessageBox::Yes);
        QTest::mouseClick(child<QPushButton>(tilanne, "Command4"), Qt::LeftButton);
        return tilanne;
    }

    static QStringList printed(QWidget* w, const char* name) {
        QStringList lines;
        auto* list = child<QListWidget>(w, name);
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

    // Types a name into the next text prompt and accepts it; notes the
    // window the prompt stood over and whether it could be answered.
    static void answerNextPrompt(const QString& name, QString* over, bool* answerable) {
        QTimer::singleShot(0, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QInputDialog*>(w);
                if (dialog && dialog->isVisible()) {
                    *over = dialog->parentWidget() ? dialog->parentWidget()->objectName() : "";
                    *answerable = dialog->isEnabled();
                    dialog->setTextValue(name);
                    dialog->accept();
                    return;
                }
            }
        });
    }

  private slots:
    void cleanup() { stopApp(); }

    void summaryIsPrintedInTheScreensFontAndTheStoryReplacesIt() {
        Screen* tilanne = openSituation();
        const QFont font = tilanne->font();
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QVERIFY(font.bold() && font.italic());
        QCOMPARE(child<QListWidget>(tilanne, "Lines")->font(), font);
        const QStringList summary = printed(tilanne, "Lines");
        QCOMPARE(summary.size(), 10);
        QCOMPARE(summary[8], QStringLiteral("      Tämänhetkiset pisteesi : 0"));
        QCOMPARE(child<QPushButton>(tilanne, "Command4")->text(), QStringLiteral("Jää eläkkeelle"));
        auto* tarina = child<QWidget>(tilanne, "Tarina");
        QVERIFY(!tarina->isVisible());

        answerNextBox(QMessageBox::Yes);
        QTest::mouseClick(child<QPushButton>(tilanne, "Command4"), Qt::LeftButton);
        QVERIFY(tarina->isVisible());
        QVERIFY(printed(tilanne, "Lines").isEmpty());
        QCOMPARE(printed(tilanne, "TarinaLines").size(), 16);
        QCOMPARE(child<QListWidget>(tilanne, "TarinaLines")->font().family(),
                 QStringLiteral("Tahoma"));
        // About three quarters of the width, over the lower two thirds.
        const QRect r = tarina->geometry();
        QVERIFY(qAbs(r.width() - tilanne->width() * 3 / 4) <= 2);
        QVERIFY(qAbs(r.top() - tilanne->height() / 3) <= 2);
        QVERIFY(r.bottom() <= tilanne->height());
        // Every story line fits the panel.
        auto* story = child<QListWidget>(tilanne, "TarinaLines");
        const QFontMetrics fm(story->font());
        for (const QString& line : printed(tilanne, "TarinaLines"))
            QVERIFY2(fm.horizontalAdvance(line) < story->width(), qPrintable(line));
        QVERIFY(story->count() * fm.height() <= story->height());
        QVERIFY(child<QPushButton>(tilanne, "Command7")->isVisible());

        // The screen's "Sulje" does nothing while the story shows.
        QTest::mouseClick(child<QPushButton>(tilanne, "Command3"), Qt::LeftButton);
        QVERIFY(tilanne->isVisible());
    }

    void storyClosesOntoTheTopTenWindow() {
        Screen* tilanne = retireWithScore(250000);
        QVERIFY(tilanne);
        QString over;
        bool answerable = false;
        answerNextPrompt(QStringLiteral("Jussi"), &over, &answerable);
        QTest::mouseClick(child<QPushButton>(tilanne, "Command7"), Qt::LeftButton);
        // The name is asked over the table, not over the disabled situation screen.
        QCOMPARE(over, QStringLiteral("Topten"));
        QVERIFY(answerable);

        QWidget* topten = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Topten")) topten = w;
        QVERIFY(topten && topten->isVisible());
        QVERIFY(!tilanne->isEnabled());
        QVERIFY(!child<QWidget>(tilanne, "Tarina")->isVisible());
        // A small window in the middle of the screen.
        QVERIFY(topten->width() < tilanne->width() && topten->height() < tilanne->height());
        QCOMPARE(topten->windowTitle(), QStringLiteral("Vapaan uran parhaat 10 maajussia"));
        QCOMPARE(label(topten, "n3"), QStringLiteral("Jussi"));
        QCOMPARE(label(topten, "p3"), QStringLiteral("250000"));
        QCOMPARE(label(topten, "Label10"), QStringLiteral("10"));
        QCOMPARE(child<QLabel>(topten, "n1")->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(child<QLabel>(topten, "n1")->alignment() & Qt::AlignHCenter);
        QVERIFY(!child<QLineEdit>(topten, "n0")->isVisible());
        QVERIFY(child<QPushButton>(topten, "Command1")->isVisible());
    }

    // The name the game offers in the top-ten prompt is chosen: a name typed
    // takes its place.
    void aNameTypedIntoTheTopTenPromptReplacesTheOfferedOne() {
        Screen* tilanne = retireWithScore(250000);
        QVERIFY(tilanne);
        QString offered, chosen;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QInputDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                auto* box = dialog->findChild<QLineEdit*>();
                offered = box->text();
                chosen = box->selectedText();
                typeText(box, QStringLiteral("Jussi"));
                dialog->accept();
                return;
            }
        });
        QTest::mouseClick(child<QPushButton>(tilanne, "Command7"), Qt::LeftButton);
        QCOMPARE(offered, ui::toQ(app_->game().state.playerName));
        QCOMPARE(chosen, offered);
        QWidget* topten = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Topten")) topten = w;
        QVERIFY(topten);
        QCOMPARE(label(topten, "n3"), QStringLiteral("Jussi"));
    }

    void millionRetiresByItselfWithTheStory() {
        MainWindow* main = startNewGame();
        GameState& s = app_->game().state;
        s.gameMode = "Miljoona";
        s.cash = 2000000;
        QTest::mouseClick(child<QPushButton>(main, "Command4"), Qt::LeftButton);
        Screen* tilanne = app_->windows().screens.named(QStringLiteral("Tilanne"));
        QVERIFY(tilanne->isVisible());
        QVERIFY(child<QWidget>(tilanne, "Tarina")->isVisible());
        QVERIFY(printed(tilanne, "Lines").isEmpty());
        QCOMPARE(s.score.get(), 1990000.0f);
    }
};

int main(int argc, char** argv) {
    GameApplication app(argc, argv);
    gameApplication = &app;
    CareerScreenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "career_screen_test.moc"
