// The ending program's window: its lines and shadow, its picture and how it ends.
#include "ending/ending_window.h"
#include "state/translation.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ending/ending_sequence.h"

using loppu::EndingWindow;

namespace {

QString line(int tick) {
    // kLines counts from zero, so tick 1 reads kLines[0]; the text is decoded as UTF-8 because the
    // lines hold letters such as ä.
    const std::string_view text = loppu::kLines[static_cast<std::size_t>(tick - 1)];
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* label(EndingWindow& window, const char* name) {
    auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
    // qFatal stops the whole run at once on a missing object name, rather than handing a null
    // pointer to the check that follows.
    if (!found) qFatal("no label %s", name);
    return found;
}

QTimer* timer1(EndingWindow& window) {
    auto* found = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!found) qFatal("no Timer1");
    return found;
}

// Keys that type a character, keys that type nothing, both mouse buttons, and a click that lands
// on the text label rather than on the window.
enum class Input {
    KeyA,
    KeySpace,
    KeyReturn,
    KeyEscape,
    KeyShift,
    KeyLeft,
    LeftClick,
    RightClick,
    ClickOnLine
};

void send(EndingWindow& window, Input input) {
    // A window point for the plain clicks; ClickOnLine instead clicks the label's centre, so that
    // event goes to the label.
    const QPoint corner(10, 10);
    switch (input) {
        case Input::KeyA:
            QTest::keyClick(&window, Qt::Key_A);
            break;
        case Input::KeySpace:
            QTest::keyClick(&window, Qt::Key_Space);
            break;
        case Input::KeyReturn:
            QTest::keyClick(&window, Qt::Key_Return);
            break;
        case Input::KeyEscape:
            QTest::keyClick(&window, Qt::Key_Escape);
            break;
        case Input::KeyShift:
            QTest::keyClick(&window, Qt::Key_Shift);
            break;
        case Input::KeyLeft:
            QTest::keyClick(&window, Qt::Key_Left);
            break;
        case Input::LeftClick:
            QTest::mouseClick(&window, Qt::LeftButton, {}, corner);
            break;
        case Input::RightClick:
            QTest::mouseClick(&window, Qt::RightButton, {}, corner);
            break;
        case Input::ClickOnLine: {
            QLabel* text1 = label(window, "text1");
            QTest::mouseClick(text1, Qt::LeftButton, {}, text1->rect().center());
            break;
        }
    }
}

}  // namespace

// Registering Input as a metatype lets QTest data columns and QFETCH carry it.
Q_DECLARE_METATYPE(Input)

class EndingWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startsBlankWithTheCounterAtZeroAndTheTimerAtOneSecond() {
        QTemporaryDir dir;
        // The empty temporary folder gives the window a place to look for its picture that holds
        // none.
        EndingWindow window(dir.path());
        QVERIFY(label(window, "text1")->text().isEmpty());
        QVERIFY(label(window, "text2")->text().isEmpty());
        // The "aika" label counts ticks; it starts at "0" and stays hidden.
        QCOMPARE(label(window, "aika")->text(), QStringLiteral("0"));
        QVERIFY(label(window, "aika")->isHidden());
        QVERIFY(timer1(window)->isActive());
        QCOMPARE(timer1(window)->interval(), 1000);
    }

    void eachTickShowsItsLineWithTheShadowAndTheEighthEnds() {
        QTemporaryDir dir;
        EndingWindow window(dir.path());
        QSignalSpy ended(&window, &EndingWindow::ended);
        for (int tick = 1; tick <= 7; ++tick) {
            // tick() is called directly, so the test does not wait for the timer.
            window.tick();
            QCOMPARE(label(window, "aika")->text(), QString::number(tick));
            QCOMPARE(label(window, "text1")->text(), line(tick));
            // text2 is the shadow and always holds the same text as text1.
            QCOMPARE(label(window, "text2")->text(), label(window, "text1")->text());
            QVERIFY(timer1(window)->isActive());
            QCOMPARE(timer1(window)->interval(), 2500);
            QCOMPARE(ended.count(), 0);
        }
        // The eighth tick emits ended once, stops Timer1 and hides the window.
        window.tick();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!timer1(window)->isActive());
        QVERIFY(!window.isVisible());

        // Nothing more happens once it has ended.
        window.tick();
        // A later tick or end() after ending neither emits ended again nor changes the last line
        // shown.
        window.end();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(label(window, "text1")->text(), line(7));
    }

    // In English the window is titled "Thank you" (in Finnish "Form1", as it
    // always was) and thanks in English.
    void theWindowSpeaksTheLanguagePlayed() {
        QTemporaryDir dir;
        {
            // The Finnish window lives in its own scope, so it is gone before the language
            // changes.
            EndingWindow window(dir.path());
            QCOMPARE(window.windowTitle(), QStringLiteral("Form1"));
        }
        // setLanguage affects every window made afterwards, so the test sets Finnish back at its
        // end for the tests that follow.
        kontio::setLanguage("en");
        EndingWindow window(dir.path());
        QCOMPARE(window.windowTitle(), QStringLiteral("Thank you"));
        for (int tick = 1; tick <= 7; ++tick) {
            window.tick();
            const QString shown = label(window, "text1")->text();
            // Every English line must differ from the Finnish line of the same tick.
            QVERIFY2(shown != line(tick), qPrintable(shown));
        }
        QCOMPARE(label(window, "text1")->text(),
                 QStringLiteral("Many more good evenings of play..."));
        kontio::setLanguage("fi");
    }

    void theTimerShowsTheFirstLineByItself() {
        QTemporaryDir dir;
        EndingWindow window(dir.path());
        // Here the real timer runs: the first tick comes after 1000 ms, well inside the 5000 ms
        // wait, and switches the interval to 2500.
        QTRY_COMPARE_WITH_TIMEOUT(label(window, "text1")->text(), line(1), 5000);
        QCOMPARE(label(window, "text2")->text(), line(1));
        QCOMPARE(timer1(window)->interval(), 2500);
    }

    void inputEndsTheProgramAtOnce_data() {
        // ticksBefore ticks run before the input; ends tells whether that input must finish the
        // program.
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<Input>("input");
        QTest::addColumn<bool>("ends");

        QTest::newRow("a letter in the first second") << 0 << Input::KeyA << true;
        QTest::newRow("space in the first second") << 0 << Input::KeySpace << true;
        QTest::newRow("enter after the third line") << 3 << Input::KeyReturn << true;
        QTest::newRow("escape after the last line") << 7 << Input::KeyEscape << true;
        QTest::newRow("shift types nothing") << 0 << Input::KeyShift << false;
        QTest::newRow("an arrow types nothing") << 2 << Input::KeyLeft << false;
        QTest::newRow("a click in the first second") << 0 << Input::LeftClick << true;
        QTest::newRow("a click after the fifth line") << 5 << Input::LeftClick << true;
        QTest::newRow("the right button is no click") << 1 << Input::RightClick << false;
        QTest::newRow("a click on the line belongs to the line")
            << 1 << Input::ClickOnLine << false;
    }

    void inputEndsTheProgramAtOnce() {
        QFETCH(int, ticksBefore);
        QFETCH(Input, input);
        QFETCH(bool, ends);

        QTemporaryDir dir;
        EndingWindow window(dir.path());
        window.resize(800, 600);
        // The window is shown and exposed so that key and mouse events reach it.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < ticksBefore; ++i) window.tick();
        // The text is captured before the input to prove the input ends the program without moving
        // on to another line.
        const QString shown = label(window, "text1")->text();
        // The spy is made after the ticks, so it counts only an ended caused by the input.
        QSignalSpy ended(&window, &EndingWindow::ended);

        send(window, input);

        QCOMPARE(ended.count(), ends ? 1 : 0);
        QCOMPARE(window.isVisible(), !ends);
        QCOMPARE(timer1(window)->isActive(), !ends);
        QCOMPARE(label(window, "text1")->text(), shown);
    }

    void findsThePictureWithoutRegardToLetterCase_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("found");

        QTest::newRow("exact") << QStringList{"Loppu.jpg"} << "Loppu.jpg";
        QTest::newRow("other case") << QStringList{"LOPPU.JPG"} << "LOPPU.JPG";
        // When names differ only in letter case, the exact spelling is preferred.
        QTest::newRow("exact spelling wins")
            << QStringList{"loppu.jpg", "Loppu.jpg"} << "Loppu.jpg";
        // A different extension or an extra suffix is no match, and the result is a null QString.
        QTest::newRow("missing") << QStringList{"Loppu.png", "Loppu.jpg.bak"} << QString();
    }

    void findsThePictureWithoutRegardToLetterCase() {
        QFETCH(QStringList, files);
        QFETCH(QString, found);

        QTemporaryDir dir;
        for (const QString& name : files) {
            // Opening for writing creates an empty file; only the names matter to the search.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString path = loppu::findFileIgnoringCase(dir.path(), "Loppu.jpg");
        // A match is returned as a full path inside the folder searched.
        QCOMPARE(path, found.isEmpty() ? QString() : dir.filePath(found));
    }

    // The program's own folder first (a folder installation), then the
    // installed shared data.
    void thePictureIsTakenFromTheFirstFolderThatHoldsIt_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("beside the program")
            << QStringList{"own/Loppu.jpg", "shared/Loppu.jpg"} << "own";
        QTest::newRow("installed") << QStringList{"shared/Loppu.jpg"} << "shared";
        QTest::newRow("installed, other case") << QStringList{"shared/LOPPU.JPG"} << "shared";
        // When no folder holds the picture, the first folder is still returned.
        QTest::newRow("nowhere") << QStringList{"own/Loppu.png"} << "own";
    }

    void thePictureIsTakenFromTheFirstFolderThatHoldsIt() {
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);

        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath("own") && root.mkpath("shared"));
        for (const QString& name : files) {
            QFile file(root.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The candidate folders are given in order of preference, the program's own folder first.
        QCOMPARE(loppu::pictureFolder({root.filePath("own"), root.filePath("shared")}),
                 root.filePath(chosen));
    }

    void thePictureFillsTheWindowAndAMissingOneLeavesItBlack_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QColor>("corner");

        // The lower-case name with an upper-case extension must still be found ignoring case.
        QTest::newRow("picture") << "loppu.JPG" << QColor(200, 30, 30);
        QTest::newRow("no picture") << QString() << QColor(Qt::black);
    }

    void thePictureFillsTheWindowAndAMissingOneLeavesItBlack() {
        QFETCH(QString, fileName);
        QFETCH(QColor, corner);

        QTemporaryDir dir;
        if (!fileName.isEmpty()) {
            // A tall picture must still cover the window's corners.
            QImage picture(40, 60, QImage::Format_RGB32);
            picture.fill(QColor(200, 30, 30));
            // JPG is lossy, which is why the colour check allows a difference of up to 11 per
            // channel.
            QVERIFY(picture.save(dir.filePath(fileName), "JPG"));
        }
        EndingWindow window(dir.path());
        QCOMPARE(window.hasPicture(), !fileName.isEmpty());
        window.resize(320, 200);
        // grab() renders the window without showing it.
        const QImage shot = window.grab().toImage();
        // Two opposite corners and the centre: all must be the picture's red, or black without a
        // picture.
        for (const QPoint& p : {QPoint(1, 1), QPoint(318, 198), QPoint(160, 100)}) {
            const QColor seen = shot.pixelColor(p);
            QVERIFY2(
                qAbs(seen.red() - corner.red()) < 12 && qAbs(seen.green() - corner.green()) < 12 &&
                    qAbs(seen.blue() - corner.blue()) < 12,
                qPrintable(QStringLiteral("%1,%2 is %3").arg(p.x()).arg(p.y()).arg(seen.name())));
        }
    }

    // A FIFO where the picture belongs (nothing ever writes to it) must not
    // hold the screen up: it is no picture.
    void aFifoInPlaceOfThePictureIsNoPicture() {
        QTemporaryDir dir;
        // mkfifo returns 0 when it has made the named pipe in the picture's place.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("Loppu.jpg")).constData(), 0644) == 0);
        EndingWindow window(dir.path());
        QVERIFY(!window.hasPicture());
    }

    void theShadowLiesLeftAndBelowAndEveryLineFitsAFullHdScreen() {
        QTemporaryDir dir;
        EndingWindow window(dir.path());
        window.resize(1920, 1080);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel* text1 = label(window, "text1");
        QLabel* text2 = label(window, "text2");
        // text2's offset from text1, e.g. (-3, 3): left by as much as it is down.
        const QPoint shift = text2->geometry().topLeft() - text1->geometry().topLeft();
        QVERIFY(shift.x() <= -2);
        QCOMPARE(shift.y(), -shift.x());
        QCOMPARE(text2->size(), text1->size());
        // The font is larger than 21 pixels, and the text sits in the lower half of the screen.
        QVERIFY(text1->font().pixelSize() > 21);
        QVERIFY(text1->geometry().center().y() > 1080 / 2);
        QVERIFY(window.rect().contains(text1->geometry().united(text2->geometry())));

        const QFontMetrics metrics(text1->font());
        for (int tick = 1; tick <= 7; ++tick) {
            // Each of the seven lines, measured in the label's own font, fits within the label's
            // width.
            QVERIFY2(metrics.horizontalAdvance(line(tick)) <= text1->width(),
                     qPrintable(line(tick)));
        }
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(EndingWindowTest)
#include "ending_window_test.moc"
