// Paints every picture of the installation into the installation folder:
// the screens' backgrounds, animals, buildings, the hired help, the pictures
// of the day's events and the ending picture.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <cstdio>

#include "artwork/pictures.h"

int main(int argc, char** argv) {
    // Painting needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <installation folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    // The game finds its pictures without regard to letter case, so two names
    // that differ only in case would be one file.
    QSet<QString> names;
    for (const artwork::Picture& picture : artwork::allPictures()) {
        const QString folded = picture.path.toCaseFolded();
        if (names.contains(folded)) {
            std::fprintf(stderr, "%s: painted twice\n", qPrintable(picture.path));
            ++failures;
            continue;
        }
        names.insert(folded);
        const QString file = root.filePath(picture.path);
        QDir().mkpath(QFileInfo(file).path());
        QImageWriter writer(file, "jpg");
        writer.setQuality(88);
        writer.setOptimizedWrite(true);
        if (!writer.write(artwork::render(picture))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
