// Pictures decoded ahead: a loader that comes to a picture gets what the file
// holds then, whatever was decoded before.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "state/installation.h"
#include "state/picture_file.h"
#include "ui/picture_prefetch.h"
#include "ui/ui_support.h"

using namespace kontio;

class PicturePrefetchTest : public QObject {
    Q_OBJECT

    static void save(const QString& file, const QColor& colour) {
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(file, "JPG")) qFatal("cannot write %s", qPrintable(file));
    }

    // The nice values of the program's threads now.
    static QList<int> threadNiceValues() {
        QList<int> values;
        // Each thread of this process has its own directory under /proc/self/task.
        QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (tasks.hasNext()) {
            QFile stat(tasks.next() + QStringLiteral("/stat"));
            // A thread can end between being listed and being opened; it is skipped.
            if (!stat.open(QIODevice::ReadOnly)) continue;
            // After the name in brackets: the state, then the nice value 17th.
            const QByteArray line = stat.readAll();
            // The last ")" is searched for because a thread's name may itself hold ")" or spaces;
            // skipping two characters passes ") ", so the state is field 0 and the nice value
            // field 16.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            // A line too short to hold the nice value is skipped instead of read out of range.
            if (fields.size() > 16) values << fields[16].toInt();
        }
        return values;
    }

  private slots:
    // "since" names what happens to the file after it has been decoded ahead; the colour is
    // checked only for the rows that load.
    void theLoaderGetsWhatTheFileHoldsWhenItComesToIt_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<int>("result");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("unchanged") << "" << int(PictureResult::Loaded) << QColor(Qt::red);
        QTest::newRow("replaced") << "replaced" << int(PictureResult::Loaded) << QColor(Qt::blue);
        QTest::newRow("removed") << "removed" << int(PictureResult::Missing) << QColor();
        QTest::newRow("cut short") << "cut" << int(PictureResult::Damaged) << QColor();
        QTest::newRow("claims 65500 x 65500") << "huge" << int(PictureResult::Damaged) << QColor();
    }
    void theLoaderGetsWhatTheFileHoldsWhenItComesToIt() {
        QFETCH(QString, since);
        QFETCH(int, result);
        QFETCH(QColor, colour);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Kuvat"));
        const QString file = dir.filePath(QStringLiteral("Kuvat/Kesä.jpg"));
        save(file, Qt::red);
        const Installation install(pathFromUtf8(ui::fromQ(dir.path())));
        PicturePrefetch prefetch(install);
        // The prefetch is given the name in a different letter case from the file on disk and from
        // the load below, and every path is in backslash form.
        prefetch.start({"\\Kuvat\\kesä.jpg"});
        // The file is changed only after finish() returns, so any picture decoded ahead was
        // decoded from the red original.
        prefetch.finish();

        if (since == QStringLiteral("replaced")) {
            save(file, Qt::blue);
        } else if (since == QStringLiteral("removed")) {
            QFile::remove(file);
        } else if (since == QStringLiteral("cut")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Halving the size keeps the JPEG's start but cuts off its end.
            QVERIFY(f.resize(f.size() / 2));
        } else if (since == QStringLiteral("huge")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
            QVERIFY(frame > 0);
            // The four bytes five past the first two-byte marker are overwritten, so the header
            // makes the claim the row is named for while the file stays its full length.
            bytes.replace(frame + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4));
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        QPixmap picture;
        // The load goes through the prefetch, yet must return the verdict for the file as it is
        // now, not the red picture decoded before.
        QCOMPARE(int(ui::loadPicture(install, "\\Kuvat\\Kesä.jpg", picture, &prefetch)), result);
        // The headless player's verdict is the game's.
        QCOMPARE(int(readPictureFile(install.resolve("\\Kuvat\\Kesä.jpg")).result), result);
        if (result != int(PictureResult::Loaded)) return;
        // (8, 6) is the middle of the 16 x 12 picture; the tolerance of 8 allows for JPEG's lossy
        // colours, and only red and blue tell red from blue.
        const QColor got = picture.toImage().pixelColor(8, 6);
        QVERIFY2(qAbs(got.red() - colour.red()) < 8 && qAbs(got.blue() - colour.blue()) < 8,
                 qPrintable(got.name()));
        // Handed over once: the next load decodes the file again.
        QPixmap again;
        QCOMPARE(ui::loadPicture(install, "\\Kuvat\\Kesä.jpg", again, &prefetch),
                 PictureResult::Loaded);
        // A different cache key shows the second pixmap was made anew, not the one handed over
        // before.
        QVERIFY(again.cacheKey() != picture.cacheKey());
    }

    // The start screen's pictures are asked for first and the loaders' later,
    // once the thread has gone through the first ones: both are decoded ahead.
    void picturesAskedLaterAreDecodedAheadToo() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Kuvat"));
        save(dir.filePath(QStringLiteral("Kuvat/Kesä.jpg")), Qt::red);
        save(dir.filePath(QStringLiteral("Kuvat/Talvi.jpg")), Qt::blue);
        const Installation install(pathFromUtf8(ui::fromQ(dir.path())));
        PicturePrefetch prefetch(install);
        prefetch.start({"\\Kuvat\\Kesä.jpg"});
        prefetch.finish();
        // The second list names Talvi first and repeats Kesä, which the first pass has already
        // gone through.
        prefetch.start({"\\Kuvat\\Talvi.jpg", "\\Kuvat\\Kesä.jpg"});
        prefetch.finish();
        for (const char* name : {"\\Kuvat\\Kesä.jpg", "\\Kuvat\\Talvi.jpg"}) {
            const auto file = install.resolvePicture(name, "fi");
            const PictureFile read = readPictureFile(file);
            QCOMPARE(int(read.result), int(PictureResult::Loaded));
            // take is given the resolved file and its current bytes; both pictures must come back
            // decoded.
            const auto image = prefetch.take(file, read.bytes);
            QVERIFY2(image && !image->isNull(), name);
        }
    }

#if defined(__linux__)
    // The day's pictures are decoded by a thread that runs only on what the
    // game's own thread and the display leave over; the start-up's are not,
    // and the game's thread keeps its priority either way.
    void aBackgroundThreadGivesWayAndTheGameKeepsItsPriority_data() {
        QTest::addColumn<int>("pace");
        QTest::addColumn<bool>("givesWay");
        QTest::newRow("the start-up's pictures") << int(PicturePrefetch::Pace::Soon) << false;
        QTest::newRow("the day's pictures") << int(PicturePrefetch::Pace::Background) << true;
    }
    void aBackgroundThreadGivesWayAndTheGameKeepsItsPriority() {
        QFETCH(int, pace);
        QFETCH(bool, givesWay);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Kuvat"));
        // Thirty 800 x 600 pictures keep the decoding thread busy long enough for the polling
        // below to see it.
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        std::vector<std::string> names;
        for (int n = 0; n < 30; ++n) {
            const QString name = QStringLiteral("Kuva%1.jpg").arg(n);
            QVERIFY(image.save(dir.filePath(QStringLiteral("Kuvat/") + name), "JPG"));
            names.push_back("\\Kuvat\\" + ui::fromQ(name));
        }
        const Installation install(pathFromUtf8(ui::fromQ(dir.path())));
        // The calling thread's own nice value is kept, to show that starting the prefetch leaves
        // it unchanged.
        const int before = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        // No thread may be at 19 before the start, or the check below would see it whether or not
        // the prefetch lowered a thread.
        QVERIFY(!threadNiceValues().contains(19));
        PicturePrefetch prefetch(install);
        prefetch.start(names, static_cast<PicturePrefetch::Pace>(pace));
        bool seen = false;
        QElapsedTimer clock;
        clock.start();
        while (!seen && clock.elapsed() < 1000) seen = threadNiceValues().contains(19);
        // finish() comes before the comparisons, so the thread has stopped whichever way the check
        // goes.
        prefetch.finish();
        QCOMPARE(seen, givesWay);
        QCOMPARE(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), before);
        // The last picture in the list is taken, so a lowered thread must still have gone through
        // all thirty.
        const auto file = install.resolvePicture(names.back(), "fi");
        const PictureFile read = readPictureFile(file);
        const auto decoded = prefetch.take(file, read.bytes);
        QVERIFY(decoded && decoded->size() == image.size());
    }
#endif
};

int main(int argc, char** argv) {
    // A plain QApplication is enough here: no game windows are opened, but QPixmap needs a GUI
    // application.
    QApplication app(argc, argv);
    PicturePrefetchTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "picture_prefetch_test.moc"
