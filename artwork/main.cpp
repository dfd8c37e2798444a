// Paints every picture of the installation into the installation folder:
// the screens' backgrounds, animals, buildings, the hired help, the pictures
// of the day's events and the ending picture, and in English those that have
// words painted on them (Kuvat/en/). With --icons it paints the
// game's icon instead, as PNG files in the sizes of a desktop icon theme.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <cstdio>

#include "artwork/pictures.h"

namespace {

// <folder>/<size>x<size>/apps/<name>.png for each size of the theme.
int paintIcons(const QDir& folder, const QString& name) {
    int failures = 0;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString file =
            folder.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(file).path());
        QImageWriter writer(file, "png");
        if (!writer.write(artwork::paintIcon(size))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// Writes a picture as a JPEG file, making its folder; 1 when it failed.
int write(const QString& file, const QImage& image, int quality) {
    QDir().mkpath(QFileInfo(file).path());
    QImageWriter writer(file, "jpg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (writer.write(image)) return 0;
    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Painting needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--icons") == 0)
        return paintIcons(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]));
    // The desktop's pictures are kept fine; a web page's are sent over the
    // network, so they are stored smaller at a lower quality.
    int quality = 88;
    if (argc == 4 && qstrcmp(argv[2], "--quality") == 0) {
        bool ok = false;
        quality = QString::fromLocal8Bit(argv[3]).toInt(&ok);
        if (!ok || quality < 1 || quality > 100) {
            std::fprintf(stderr, "the quality is a whole number from 1 to 100\n");
            return 2;
        }
        argc = 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <installation folder> [--quality 1-100]\n", argv[0]);
        std::fprintf(stderr, "       %s --icons <icon theme folder> <icon name>\n", argv[0]);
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
        // A picture with words on it is painted again in English, under
        // Kuvat/en/ with the same name, for the English game.
        artwork::paintInLanguage(QStringLiteral("fi"));
        failures += write(root.filePath(picture.path), artwork::render(picture), quality);
        if (artwork::tookWords() && picture.path.startsWith(QStringLiteral("Kuvat/"))) {
            artwork::paintInLanguage(QStringLiteral("en"));
            const QString english =
                QStringLiteral("Kuvat/en/") + picture.path.mid(QStringLiteral("Kuvat/").size());
            failures += write(root.filePath(english), artwork::render(picture), quality);
            artwork::tookWords();
        }
    }
    return failures == 0 ? 0 : 1;
}
