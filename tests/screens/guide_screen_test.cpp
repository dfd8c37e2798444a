// F1 opens the player's guide in the game's language, from every window of the
// game: the start screen, the main window, each screen, the news and report
// windows, a message and a question.
#include <QFile>
#include <QUrl>
#include <memory>

#include "tests/screens/screen_support.h"
#include "ui/guide.h"

namespace {

// The language variables of the desktop, as the test found them.
constexpr const char* kLanguageVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

void setVariable(const char* name, const QByteArray& value) {
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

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
    QByteArray found_[std::size(kLanguageVariables)];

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

    void speak(const QByteArray& lang, const QByteArray& language) {
        for (const char* name : kLanguageVariables) qunsetenv(name);
        setVariable("LANG", lang);
        setVariable("LANGUAGE", language);
    }

  private slots:
    void initTestCase() {
        for (std::size_t i = 0; i < std::size(kLanguageVariables); ++i)
            found_[i] = qgetenv(kLanguageVariables[i]);
    }

    void init() {
        opened_.clear();
        ui::urlOpener() = [this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        };
    }

    void cleanup() {
        stopApp();
        for (std::size_t i = 0; i < std::size(kLanguageVariables); ++i)
            setVariable(kLanguageVariables[i], found_[i]);
    }

    void f1OpensTheGuideInTheDesktopsLanguage_data() {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("guides");
        QTest::addColumn<QString>("opens");
        const QStringList both{QStringLiteral("ohjeita.htm"), QStringLiteral("guide.htm")};
        const QString fi = QStringLiteral("ohjeita.htm"), en = QStringLiteral("guide.htm");
        QTest::newRow("Finnish desktop") << QByteArray("fi_FI.UTF-8") << QByteArray() << both << fi;
        QTest::newRow("English desktop") << QByteArray("en_GB.UTF-8") << QByteArray() << both << en;
        QTest::newRow("no language set") << QByteArray() << QByteArray() << both << fi;
        QTest::newRow("C locale") << QByteArray("C.UTF-8") << QByteArray("en") << both << fi;
        QTest::newRow("another language")
            << QByteArray("de_DE.UTF-8") << QByteArray() << both << fi;
        QTest::newRow("English before Finnish in LANGUAGE")
            << QByteArray("de_DE.UTF-8") << QByteArray("de:en:fi") << both << en;
        QTest::newRow("Filipino is not Finnish")
            << QByteArray("fil_PH.UTF-8") << QByteArray("fil:en") << both << en;
        QTest::newRow("English missing: the Finnish guide")
            << QByteArray("en_US.UTF-8") << QByteArray() << QStringList{fi} << fi;
        QTest::newRow("no guide at all")
            << QByteArray("fi_FI.UTF-8") << QByteArray() << QStringList{} << QString();
    }

    void f1OpensTheGuideInTheDesktopsLanguage() {
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(QStringList, guides);
        QFETCH(QString, opens);
        speak(lang, language);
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
        speak("en_US.UTF-8", {});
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
};

int main(int argc, char** argv) {
    return runWindowTest<GuideScreenTest>(argc, argv);
}
#include "guide_screen_test.moc"
