// F1 opens the player's guide in the game's language, from every window of the
// game: the start screen, the main window, each screen, the news and report
// windows, a message and a question.
#include <QDir>
#include <QFile>
#include <QUrl>
#include <memory>

#include "state/translation.h"
#include "tests/screens/screen_support.h"
#include "ui/guide.h"

namespace {

// Presses F1 in the next message box that opens, then answers it with Escape
// (OK for a message, "Ei" for a question). `opened` counts the guides opened
// meanwhile.
void f1InNextBox(const std::vector<QUrl>& opened, std::size_t* openedByBox) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto looks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=, &opened] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                timer->stop();
                timer->deleteLater();
                const std::size_t before = opened.size();
                QTest::keyClick(box->windowHandle(), Qt::Key_F1);
                *openedByBox = opened.size() - before;
                // A question is answered by its buttons only; a message closes
                // with Escape.
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
                return;
            }
        }
        if (++*looks > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace

class GuideScreenTest : public WindowsTest {
    Q_OBJECT

    std::vector<QUrl> opened_;

    // Writes the guides named ("ohjeita.htm", "guide.htm") into the installation.
    void writeGuides(const QStringList& files) {
        for (const QString& name : files) {
            QFile f(dir_->filePath(name));
            if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the guide");
            f.write("<!DOCTYPE html><title>Kontio</title>");
        }
    }

    QUrl guide(const QString& name) const { return QUrl::fromLocalFile(dir_->filePath(name)); }

    // Presses F1 in a window as the player's keyboard does, and tells what it opened.
    std::vector<QUrl> pressF1(QWidget* w) {
        const std::size_t before = opened_.size();
        QTest::keyClick(w->window()->windowHandle(), Qt::Key_F1);
        return {opened_.begin() + static_cast<std::ptrdiff_t>(before), opened_.end()};
    }

  private slots:
    void init() {
        opened_.clear();
        ui::urlOpener() = [this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        };
    }

    void cleanup() {
        stopApp();
        kontio::setLanguage("fi");
    }

    void f1OpensTheGuideInTheGamesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("guides");
        QTest::addColumn<QString>("opens");
        const QString fi = QStringLiteral("ohjeita.htm"), en = QStringLiteral("guide.htm");
        const QStringList both{fi, en};
        QTest::newRow("Finnish") << QStringLiteral("fi") << both << fi;
        QTest::newRow("English") << QStringLiteral("en") << both << en;
        QTest::newRow("English missing: the Finnish guide")
            << QStringLiteral("en") << QStringList{fi} << fi;
        QTest::newRow("no guide at all") << QStringLiteral("fi") << QStringList{} << QString();
    }

    void f1OpensTheGuideInTheGamesLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, guides);
        QFETCH(QString, opens);
        QVERIFY(kontio::setLanguage(language.toStdString()));
        App& app = startApp();
        writeGuides(guides);
        StartScreen* start = app.windows().start;
        QVERIFY(QTest::qWaitForWindowExposed(start));
        const std::vector<QUrl> urls = pressF1(start);
        if (opens.isEmpty()) {
            QVERIFY(urls.empty());
        } else {
            QCOMPARE(urls.size(), std::size_t(1));
            QCOMPARE(urls.front(), guide(opens));
        }
        // The key goes no further: the name box holds what it held.
        QCOMPARE(child<QLineEdit>(start, "Nimesi")->text(), QStringLiteral("Piippolan Vaari"));
    }

    void f1OpensTheGuideFromEveryWindow() {
        QVERIFY(kontio::setLanguage("en"));
        MainWindow* main = startNewGame();
        writeGuides({QStringLiteral("ohjeita.htm"), QStringLiteral("guide.htm")});
        const std::vector<QUrl> once{guide(QStringLiteral("guide.htm"))};
        QCOMPARE(pressF1(main), once);

        // Each screen the main window opens, and back with Escape.
        const std::pair<const char*, const char*> screens[] = {
            {"Command1", "Eläimet"},  {"Command2", "Rakennukset"}, {"Command3", "Tuotteet"},
            {"Command5", "Pellot"},   {"Command6", "Pankki"},      {"Command7", "Tilanne"},
            {"Command8", "Työvoima"}, {"Stat", "Käyrät"}};
        for (const auto& [button, name] : screens) {
            QTest::mouseClick(child<QPushButton>(main, button), Qt::LeftButton);
            Screen* screen = app_->windows().screens.named(QString::fromUtf8(name));
            QVERIFY2(screen && screen->isVisible(), name);
            QVERIFY2(pressF1(screen) == once, name);
            QTest::keyClick(screen->windowHandle(), Qt::Key_Escape);
            QVERIFY2(!screen->isVisible(), name);
        }

        // The news window and the report.
        Host& host = app_->game().host;
        host.showEvent("\\Kuvat\\sattumat\\joulu.jpg", "Joulu");
        QWidget* event = app_->windows().event;
        QVERIFY(event->isVisible());
        QCOMPARE(pressF1(event), once);
        QTest::keyClick(event->windowHandle(), Qt::Key_Escape);
        host.showReport("Kuukausiraportti", {"  Sähkö ja vesilasku :110"});
        QWidget* report = app_->windows().report;
        QVERIFY(report->isVisible());
        QCOMPARE(pressF1(report), once);
        QTest::keyClick(report->windowHandle(), Qt::Key_Escape);
        QVERIFY(!report->isVisible());

        // A message, and a question that F1 does not answer.
        std::size_t byBox = 0;
        f1InNextBox(opened_, &byBox);
        host.message("Tilanne talletettu");
        QCOMPARE(byBox, std::size_t(1));
        byBox = 0;
        f1InNextBox(opened_, &byBox);
        QTest::mouseClick(child<QPushButton>(main, "Lopetus"), Qt::LeftButton);
        QCOMPARE(byBox, std::size_t(1));
        QVERIFY(main->isVisible());
        QCOMPARE(opened_.size(), std::size_t(13));
    }

    // With no browser on the desktop the player is told in the game's language
    // where the guide is, and the keyboard stays where it was.
    void withoutABrowserTheGuidesFileIsNamed_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("told");
        QTest::newRow("Finnish") << QStringLiteral("fi") << QStringLiteral("ohjeita.htm")
                                 << QStringLiteral(
                                        "Ohjetta ei voitu avata selaimessa. Ohje on "
                                        "tiedostossa ");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("guide.htm")
                                 << QStringLiteral(
                                        "The guide could not be opened in a browser. "
                                        "The guide is in the file ");
    }
    void withoutABrowserTheGuidesFileIsNamed() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, told);
        QVERIFY(kontio::setLanguage(language.toStdString()));
        MainWindow* main = startNewGame();
        writeGuides({QStringLiteral("ohjeita.htm"), QStringLiteral("guide.htm")});
        ui::urlOpener() = [](const QUrl&) { return false; };
        QTRY_VERIFY(main->isActiveWindow());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QString text;
        answerNextBox(QMessageBox::Ok, &text);
        QTest::keyClick(main->windowHandle(), Qt::Key_F1);
        QCOMPARE(text, told + QDir::toNativeSeparators(dir_->filePath(file)));
        QTRY_VERIFY(main->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focused);
    }
};

int main(int argc, char** argv) {
    return runWindowTest<GuideScreenTest>(argc, argv);
}
#include "guide_screen_test.moc"
