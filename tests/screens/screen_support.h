// What the window tests share: a small installation with every picture the
// game opens with, a game started on it, and a player's keys and clicks.
#pragma once

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/game_application.h"
#include "assets/buildings.h"
#include "state/fault.h"
#include "state/new_game.h"
#include "trade/catalogue.h"
#include "ui/cash_sign.h"
#include "ui/event_window.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/screen.h"
#include "ui/start_screen.h"
#include "ui/ui_support.h"

using namespace kontio;

inline GameApplication* gameApplication = nullptr;

// Every draw is one half: no wage unrest, no event day, no crash in a month.
class HalfRandom final : public RandomSource {
  public:
    double rnd() override {
        ++draws;
        return 0.5;
    }
    long draws = 0;
};

// A small installation with every picture the game opens with.
inline void makeInstallation(const QString& root, const char* lastGame) {
    QDir dir(root);
    dir.mkpath(QStringLiteral("Data"));
    dir.mkpath(QStringLiteral("Kuvat/Eläimet"));
    dir.mkpath(QStringLiteral("Kuvat/sattumat"));
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 40));
    std::vector<std::string> pictures{"\\Kuvat\\OhraPelto2.jpg", "\\Kuvat\\mökki.jpg",
                                      "\\Kuvat\\nappi.jpg",      "\\Kuvat\\rahakyltti.jpg",
                                      "\\Kuvat\\Kevät.jpg",      "\\Kuvat\\Syksy.jpg",
                                      "\\Kuvat\\Talvi.jpg",      "\\Kuvat\\sattumat\\joulu.jpg"};
    for (const PictureLoad& p : kNewGamePictures) pictures.emplace_back(p.picture);
    // The windows load as the loader reaches them: their title strips, the
    // panels' backgrounds and the buildings' pictures are there from the start.
    for (int n = 1; n <= 5; ++n) {
        if (n <= 3) pictures.push_back("\\Kuvat\\otsikko" + std::to_string(n) + ".jpg");
        pictures.push_back("\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg");
    }
    dir.mkpath(QStringLiteral("Kuvat/Rakennukset"));
    for (const BuildingInfo& b : kBuildings) pictures.emplace_back(b.picture);
    // The goods on the products screen.
    dir.mkpath(QStringLiteral("Kuvat/Tuotteet"));
    for (const CatalogueEntry& good : kCatalogue) pictures.emplace_back(good.pictureFile);
    for (std::string p : pictures) {
        std::replace(p.begin(), p.end(), '\\', '/');
        image.save(root + ui::toQ(p), "JPG");
    }
    if (lastGame) {
        std::ofstream out((root + QStringLiteral("/Data/Savetus.dat")).toStdString(),
                          std::ios::binary);
        out << lastGame;
    }
}

// Presses a button of the next message box that opens, and records its text.
inline void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr) {
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                if (text) *text = box->text();
                box->button(button)->click();
                return;
            }
        }
    });
}

// Types the text as a player would, one key at a time.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

inline void moveMouseOver(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 3.0);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

template <class T>
inline T* child(QWidget* parent, const char* name) {
    T* w = parent->findChild<T*>(QString::fromUtf8(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// A test of the windows: starts the game on a small installation of its own.
class WindowsTest : public QObject {
  protected:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<HalfRandom> random_;
    std::unique_ptr<App> app_;

    App& startApp(const char* lastGame = nullptr) {
        dir_ = std::make_unique<QTemporaryDir>();
        makeInstallation(dir_->path(), lastGame);
        random_ = std::make_unique<HalfRandom>();
        app_ = std::make_unique<App>(Installation(pathFromUtf8(ui::fromQ(dir_->path()))),
                                     random_.get());
        gameApplication->setGame(&app_->game());
        app_->start();
        return *app_;
    }

    MainWindow* startNewGame(const QString& name = QStringLiteral("Piippolan Vaari")) {
        App& app = startApp();
        StartScreen* start = app.windows().start;
        auto* box = child<QLineEdit>(start, "Nimesi");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        typeText(box, name);
        if (app.screens().start.Nimesi.text != ui::fromQ(name)) qFatal("the name was not typed");
        QTest::mouseClick(child<QPushButton>(start, "Command1"), Qt::LeftButton);
        MainWindow* main = app.windows().main;
        if (!QTest::qWaitFor([&] { return main->isVisible(); }, 3000)) qFatal("no main window");
        return main;
    }

    static QString label(QWidget* w, const char* name) { return child<QLabel>(w, name)->text(); }

    void stopApp() {
        gameApplication->setGame(nullptr);
        app_.reset();
        dir_.reset();
    }
};

// Takes "-screen WxH" out of the arguments: the screen's size (1920x1080 when
// none is given); the other arguments stay in `args`.
inline QSize takeScreenSize(int argc, char** argv, std::vector<char*>& args) {
    QSize size(1920, 1080);
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-screen" && i + 1 < argc) {
            const QStringList wh = QString::fromUtf8(argv[++i]).split(QLatin1Char('x'));
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            args.push_back(argv[i]);
        }
    }
    return size;
}

// Makes the offscreen platform show one screen of the given size, its settings
// written into `configDir`; false when they cannot be written.
inline bool useOffscreenScreen(QSize size, const QTemporaryDir& configDir) {
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QJsonObject screen{{"name", "Kuvaruutu"},
                       {"x", 0},
                       {"y", 0},
                       {"width", size.width()},
                       {"height", size.height()},
                       {"logicalDpi", 96},
                       {"logicalBaseDpi", 96},
                       {"dpr", 1}};
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    return true;
}

// Runs a window test on an offscreen screen of the size given with "-screen WxH"
// among the arguments (1920x1080 when none is given).
template <class Test>
int runWindowTest(int argc, char** argv) {
    std::vector<char*> args;
    const QSize size = takeScreenSize(argc, argv, args);
    QTemporaryDir configDir;
    if (!useOffscreenScreen(size, configDir)) qFatal("cannot write the screen's settings");

    int count = static_cast<int>(args.size());
    GameApplication app(count, args.data());
    gameApplication = &app;
    if (QGuiApplication::primaryScreen()->size() != size) qFatal("the screen's size was not set");
    Test test;
    return QTest::qExec(&test, count, args.data());
}
